// The house font as the web build ships it (cut down to the characters the game draws) holds
// every character of every text the game draws: the whole walkthrough played by the headless
// runner, the texts on the screen read after each step, checked against both faces' character
// maps (read by fonttools' ttx). Also the tool that lists the characters, on a small fixture.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { glyphs, literalCharacters } from '../tools/font-glyphs.mjs';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '../..');
const fonts = ['Regular', 'Bold'].map((face) => path.join(root, `build/web/fonts/Quicksand-${face}.woff2`));

function runner() {
  if (process.env.SR_RUNNER) return process.env.SR_RUNNER;
  return ['ci', 'release'].map((p) => path.join(root, `build/${p}/sevenrooms-play`)).find(fs.existsSync);
}

// The code points of a font's character map, as fonttools' ttx dumps it.
function characterMap(font) {
  const xml = execFileSync('ttx', ['-q', '-t', 'cmap', '-o', '-', font], { encoding: 'utf8', maxBuffer: 16 << 20 });
  return new Set([...xml.matchAll(/<map code="(0x[0-9a-f]+)"/g)].map((m) => Number(m[1])));
}

test('every character the walkthrough shows is in both faces of the shipped font', (t) => {
  const play = runner();
  if (!play || !fonts.every(fs.existsSync)) {
    t.skip('needs the web build and a headless runner');
    return;
  }
  const steps = fs.readFileSync(path.join(root, 'tests/scripts/walkthrough.play'), 'utf8').split('\n')
    .map((line) => line.trim()).filter((line) => line && !line.startsWith('#'));
  const output = execFileSync(play, [], {
    input: ['texts', ...steps.flatMap((s) => [s, 'texts'])].join('\n'), encoding: 'utf8',
    maxBuffer: 64 << 20, stdio: ['pipe', 'pipe', 'ignore'],
  });
  const texts = new Set(output.split('\n').filter((l) => l.startsWith('[')).flatMap((l) => JSON.parse(l)));
  assert.ok(texts.size > 20, `only ${texts.size} texts seen on the walk`);
  for (const font of fonts) {
    const map = characterMap(font);
    const missing = new Set();
    for (const text of texts) {
      for (const ch of text) if (ch.codePointAt(0) >= 0x20 && !map.has(ch.codePointAt(0))) missing.add(ch);
    }
    assert.deepEqual([...missing], [], `${path.basename(font)} lacks characters the game draws`);
  }
});

test('the character list reads literals with their escapes, whole text files, and the languages', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-glyphs-'));
  try {
    const cpp = path.join(dir, 'texts.cpp');
    fs.writeFileSync(cpp, 'auto a = "Vous\\u00A0avez"; auto b = u8"Schlüssel\\n"; // ·\nint ǅ = 1;\n');
    const table = path.join(dir, 'texts.de.txt');
    fs.writeFileSync(table, 'Tür ☾\n');
    const points = (text) => [...new Set([...text].map((ch) => ch.codePointAt(0)))].sort((x, y) => x - y);
    assert.deepEqual([...literalCharacters(fs.readFileSync(cpp, 'utf8'))].sort((x, y) => x - y),
      points('Vous\u00a0avezSchlüssel'));
    const all = new Set(glyphs([cpp, table]));
    for (const ch of ['☾', 'ü', 'ñ', 'ß', 'ç', 'ã', 'œ', '’', '…', '0', '~']) {
      assert.ok(all.has(ch.codePointAt(0)), `${ch} is not listed`);
    }
    assert.ok(!all.has('ǅ'.codePointAt(0)), 'a character outside the literals is listed');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
