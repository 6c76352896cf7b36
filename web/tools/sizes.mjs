// Prints the size of every file the web game ships (raw, and gzip and brotli as sent: the
// file's precompressed twin, or else what zlib makes of it), the total of the game's
// code (page, scripts, WebAssembly), and the art, the sound (the sound worker), the pages beside the game (pages/)
// and the walkthrough on lines of their own. With --budget KB, fails when the code's gzip total is over KB (1 KB = 1000 bytes).
//
// Usage: node web/tools/sizes.mjs DIR [--budget KB]
import fs from 'node:fs';
import path from 'node:path';
import { filesOf } from './files.mjs';
import { brotli, compressible, gzip } from './precompress.mjs';

const KINDS = {
  code: ['.html', '.js', '.mjs', '.wasm', '.css', '.json', '.webmanifest'],
  art: ['.svg', '.png', '.webp', '.woff2', '.ttf'],
  sound: ['.wav', '.ogg', '.mp3', '.opus'],
};
const ORDER = ['code', 'art', 'sound', 'pages', 'walkthrough', 'other'];
const FOLDERS = ['art', 'pages', 'walkthrough'];  // folders whose files are of their own kind

// The sound worker's module and glue: the synthesizer, fetched once the game has started.
const SOUND_WORKER = /^sevenrooms-sound\.(js|wasm)$/;

// What a file is, by its folder (the pages beside the game, the walkthrough), its name (the
// sound worker) or its format.
export function kindOf(relative) {
  if (SOUND_WORKER.test(relative)) return 'sound';
  const folder = relative.split(path.sep)[0];
  if (FOLDERS.includes(folder) && folder !== relative) return folder;
  const ext = path.extname(relative);
  return Object.keys(KINDS).find((k) => KINDS[k].includes(ext)) || 'other';
}

export function measure(dir) {
  const rows = [];
  for (const file of filesOf(dir)) {
    if (file.endsWith('.gz') || file.endsWith('.br')) continue;
    const data = fs.readFileSync(file);
    const squeeze = compressible(file);
    // What the server sends: the file's twin where there is one.
    const twin = (suffix, make) => {
      if (!squeeze) return data.length;
      return fs.existsSync(file + suffix) ? fs.statSync(file + suffix).size : make(data).length;
    };
    rows.push({
      name: path.relative(dir, file),
      kind: kindOf(path.relative(dir, file)),
      raw: data.length,
      gzip: twin('.gz', gzip),
      brotli: twin('.br', brotli),
    });
  }
  return rows;
}

export function totals(rows) {
  const out = {};
  for (const kind of ORDER) {
    const of = rows.filter((r) => r.kind === kind);
    out[kind] = {
      files: of.length,
      raw: of.reduce((n, r) => n + r.raw, 0),
      gzip: of.reduce((n, r) => n + r.gzip, 0),
      brotli: of.reduce((n, r) => n + r.brotli, 0),
    };
  }
  return out;
}

const kb = (n) => (n / 1000).toFixed(1).padStart(8);

function line(name, r) {
  return `${name.padEnd(44)}${kb(r.raw)}${kb(r.gzip)}${kb(r.brotli)}`;
}

function main(args) {
  const dir = args[0];
  let budget = null;
  if (args[1] === '--budget') budget = Number(args[2]);
  if (!dir || !fs.existsSync(dir) || (args.length > 1 && !(budget > 0)) || args.length > 3) {
    console.error('usage: node web/tools/sizes.mjs DIR [--budget KB]');
    process.exit(2);
  }
  const rows = measure(dir);
  console.log(`${'file (KB)'.padEnd(44)}${'raw'.padStart(8)}${'gzip'.padStart(8)}${'brotli'.padStart(8)}`);
  for (const kind of ORDER) {
    for (const r of rows.filter((x) => x.kind === kind)) console.log(line(`${kind}: ${r.name}`, r));
  }
  const sums = totals(rows);
  console.log('-'.repeat(68));
  for (const kind of ORDER) {
    if (sums[kind].files > 0) console.log(line(`${kind} total (${sums[kind].files} files)`, sums[kind]));
  }
  if (budget !== null) {
    const code = sums.code.gzip / 1000;
    if (code > budget) {
      console.error(`the game's code is ${code.toFixed(1)} KB gzipped, over its budget of ${budget} KB`);
      process.exit(1);
    }
    console.log(`the game's code is ${code.toFixed(1)} KB gzipped, within its budget of ${budget} KB`);
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  main(process.argv.slice(2));
}
