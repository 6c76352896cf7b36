// The web build's tools: the server sends only the served folder's files, precompressed when
// the browser takes it; the twins are made afresh unless they already unpack to their file;
// the size report sorts files into code, art, sound and walkthrough.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { precompress } from '../tools/precompress.mjs';
import { resolveFile, serve } from '../tools/serve.mjs';
import { kindOf, measure, totals } from '../tools/sizes.mjs';

function scratch() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-tools-'));
  const dir = path.join(root, 'dist');
  fs.mkdirSync(path.join(dir, 'walkthrough'), { recursive: true });
  fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html><title>game</title>');
  fs.writeFileSync(path.join(dir, 'index.html.gz'), 'GZ');
  fs.writeFileSync(path.join(dir, 'index.html.br'), 'BR');
  fs.writeFileSync(path.join(dir, '.hidden.js'), 'secret');
  fs.writeFileSync(path.join(dir, 'walkthrough', 'step-1.png'), 'PNG');
  fs.writeFileSync(path.join(root, 'outside.html'), 'outside');
  return { root, dir };
}

function get(port, urlPath, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: urlPath, headers }, (res) => {
      let body = '';
      res.on('data', (d) => { body += d; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('only files inside the served folder are found', () => {
  const { dir } = scratch();
  const root = path.resolve(dir);
  assert.equal(resolveFile(root, '/'), path.join(root, 'index.html'));
  assert.equal(resolveFile(root, '/walkthrough/step-1.png'), path.join(root, 'walkthrough/step-1.png'));
  for (const bad of ['/../outside.html', '/%2e%2e/outside.html', '/walkthrough/../../outside.html',
    '/.hidden.js', '/missing.js', '/walkthrough', '/%zz', '/index.html%00.png']) {
    assert.equal(resolveFile(root, bad), null, bad);
  }
});

test('the server sends the best precompressed twin the browser accepts', async () => {
  const { dir } = scratch();
  const server = await serve(dir);
  const { port } = server.address();
  try {
    const cases = [
      { accept: 'gzip, deflate, br', body: 'BR', encoding: 'br' },
      { accept: 'gzip', body: 'GZ', encoding: 'gzip' },
      { accept: 'br;q=0, gzip', body: 'GZ', encoding: 'gzip' },
      { accept: '', body: '<!doctype html><title>game</title>', encoding: undefined },
    ];
    for (const c of cases) {
      const r = await get(port, '/index.html', { 'Accept-Encoding': c.accept });
      assert.equal(r.status, 200, c.accept);
      assert.equal(r.body, c.body, c.accept);
      assert.equal(r.headers['content-encoding'], c.encoding, c.accept);
      assert.equal(r.headers['content-type'], 'text/html; charset=utf-8');
      assert.equal(r.headers.vary, 'Accept-Encoding');
    }
    const again = await get(port, '/', { 'Accept-Encoding': 'br' });
    const unchanged = await get(port, '/', { 'Accept-Encoding': 'br', 'If-None-Match': again.headers.etag });
    assert.equal(unchanged.status, 304);
    assert.equal((await get(port, '/../outside.html')).status, 404);
    assert.equal((await get(port, '/.hidden.js')).status, 404);
  } finally {
    server.close();
  }
});

test('precompressing keeps the twins that unpack to their file and makes the others', async () => {
  const { dir } = scratch();
  const text = 'the same line again and again\n'.repeat(200);
  const kept = { gz: zlib.gzipSync(text, { level: 1 }), br: zlib.brotliCompressSync(text) };
  const cases = [
    // file, twins before (null: none), whether the twins before must be kept
    { file: 'kept.js', twins: kept, keep: true },
    { file: 'none.js', twins: null, keep: false },
    { file: 'stale.js', twins: { gz: zlib.gzipSync('older text'), br: zlib.brotliCompressSync('older') }, keep: false },
    { file: 'garbage.js', twins: { gz: Buffer.from('GZ'), br: Buffer.from('BR') }, keep: false },
  ];
  for (const c of cases) {
    fs.writeFileSync(path.join(dir, c.file), text);
    if (!c.twins) continue;
    fs.writeFileSync(path.join(dir, `${c.file}.gz`), c.twins.gz);
    fs.writeFileSync(path.join(dir, `${c.file}.br`), c.twins.br);
  }
  fs.writeFileSync(path.join(dir, 'gone.js.gz'), 'GZ');
  await precompress(dir);
  for (const c of cases) {
    const gz = fs.readFileSync(path.join(dir, `${c.file}.gz`));
    const br = fs.readFileSync(path.join(dir, `${c.file}.br`));
    assert.equal(zlib.gunzipSync(gz).toString(), text, c.file);
    assert.equal(zlib.brotliDecompressSync(br).toString(), text, c.file);
    assert.equal(gz.equals(kept.gz) && br.equals(kept.br), c.keep, c.file);
  }
  assert.equal(fs.existsSync(path.join(dir, 'gone.js.gz')), false);
  assert.equal(fs.existsSync(path.join(dir, 'walkthrough', 'step-1.png.gz')), false);
});

test('sizes sort the files by kind and leave the twins out', () => {
  const { dir } = scratch();
  assert.equal(kindOf('sevenrooms.wasm'), 'code');
  assert.equal(kindOf('sevenrooms-sound.wasm'), 'sound');
  assert.equal(kindOf('sevenrooms-sound.js'), 'sound');
  assert.equal(kindOf('art/room1.svg'), 'art');
  assert.equal(kindOf('art/pack.json'), 'art');
  assert.equal(kindOf('text/pack.json'), 'text');
  assert.equal(kindOf('walkthrough/walkthrough.webm'), 'walkthrough');
  assert.equal(kindOf('walkthrough/index.html'), 'walkthrough');
  assert.equal(kindOf('pages/privacy.html'), 'pages');
  const rows = measure(dir);
  assert.deepEqual(rows.map((r) => r.name).sort(), ['.hidden.js', 'index.html', path.join('walkthrough', 'step-1.png')]);
  const sums = totals(rows);
  assert.equal(sums.code.files, 2);
  assert.equal(sums.walkthrough.files, 1);
  assert.equal(sums.walkthrough.gzip, 3);  // a PNG is sent as it is
});

test('the art packs hold every picture of the index, those up to the first room in the first, and refuse an index of other pictures', async () => {
  const { pack } = await import('../tools/art-pack.mjs');
  const { root } = scratch();
  const art = path.join(root, 'art');
  for (const dir of ['items', 'rooms/1', 'rooms/12', 'clues']) fs.mkdirSync(path.join(art, dir), { recursive: true });
  const svg = '<svg viewBox="0 0 1 1"/>';
  for (const f of ['items/key.svg', 'rooms/1/desk.svg', 'rooms/12/desk.svg', 'clues/note.svg']) {
    fs.writeFileSync(path.join(art, f), svg);
  }
  fs.writeFileSync(path.join(art, 'notes.txt'), 'not art');
  const box = [0, 0, 1000, 1000];
  const index = { 'items/key.svg': box, 'rooms/1/desk.svg': box, 'rooms/12/desk.svg': box, 'clues/note.svg': box };
  assert.deepEqual(pack(art, index), {
    first: { index, files: { 'items/key.svg': svg, 'rooms/1/desk.svg': svg } },
    rest: { files: { 'clues/note.svg': svg, 'rooms/12/desk.svg': svg } },
  });
  assert.throws(() => pack(art, { ...index, 'items/gone.svg': box }), /different pictures/);
  assert.throws(() => pack(art, { 'rooms/1/desk.svg': box }), /different pictures/);
});
