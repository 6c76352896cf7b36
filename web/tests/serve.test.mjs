// The game's server under what a real folder does to it: files replaced or removed while they
// are sent, folders and links where files should be, ranges of the video, and the headers that
// keep its pages to the site's own files.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { resolveFile, serve } from '../tools/serve.mjs';

function scratch() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-serve-'));
  const dir = path.join(root, 'dist');
  fs.mkdirSync(path.join(dir, 'walkthrough'), { recursive: true });
  fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html><title>game</title>');
  fs.writeFileSync(path.join(dir, 'walkthrough', 'walkthrough.webm'), Buffer.from([...Array(100).keys()]));
  fs.mkdirSync(path.join(root, 'secrets'));
  fs.writeFileSync(path.join(root, 'secrets', 'key.txt'), 'outside');
  fs.writeFileSync(path.join(root, 'outside.html'), 'outside');
  return { root, dir };
}

function get(port, urlPath, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: urlPath, headers }, (res) => {
      const chunks = [];
      res.on('data', (d) => chunks.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      res.on('error', () => resolve({ status: res.statusCode, headers: res.headers, body: null }));
    });
    req.on('error', (e) => resolve({ status: 0, error: e }));
    // A server that died or hangs answers nothing: that is a status of 0, not a stuck test.
    req.setTimeout(5000, () => req.destroy(new Error('no answer')));
    req.end();
  });
}

async function withServer(dir, body) {
  const server = await serve(dir);
  try {
    await body(server.address().port);
  } finally {
    server.close();
  }
}

test('links that lead out of the folder are not followed; links inside it are', () => {
  const { root, dir } = scratch();
  fs.symlinkSync(path.join(root, 'outside.html'), path.join(dir, 'out.html'));
  fs.symlinkSync(path.join(root, 'secrets'), path.join(dir, 'secrets'));
  fs.symlinkSync(path.join(dir, 'index.html'), path.join(dir, 'again.html'));
  const real = path.resolve(dir);
  assert.equal(resolveFile(real, '/out.html'), null);
  assert.equal(resolveFile(real, '/secrets/key.txt'), null);
  assert.equal(resolveFile(real, '/again.html'), path.join(real, 'again.html'));
});

test('a folder or an outside link named like a compressed twin is passed over', async () => {
  const { root, dir } = scratch();
  fs.mkdirSync(path.join(dir, 'index.html.br'));
  fs.symlinkSync(path.join(root, 'outside.html'), path.join(dir, 'index.html.gz'));
  await withServer(dir, async (port) => {
    const r = await get(port, '/', { 'Accept-Encoding': 'br, gzip' });
    assert.equal(r.status, 200);
    assert.equal(r.headers['content-encoding'], undefined);
    assert.equal(r.body.toString(), '<!doctype html><title>game</title>');
  });
});

// SR_SERVE_ROUNDS sets the rounds of a longer campaign (docs/reliability.md).
const rounds = Number(process.env.SR_SERVE_ROUNDS || 40);

test('files replaced and removed during requests end those requests only', { timeout: 600000 }, async () => {
  const { dir } = scratch();
  const big = path.join(dir, 'big.js');
  const payload = Buffer.alloc(4 << 20, 'x');
  fs.writeFileSync(big, payload);
  await withServer(dir, async (port) => {
    let answered = 0;
    const statuses = {};
    for (let round = 0; round < rounds; ++round) {
      const pending = [get(port, '/big.js'), get(port, '/big.js', { 'Accept-Encoding': 'gzip' })];
      // What a rebuild does, at moments that fall before, while and after the file is sent:
      // the file goes, a folder of its twin's name appears, the file is back.
      const pause = () => new Promise((resolve) => setTimeout(resolve, round % 4));
      await pause();
      fs.rmSync(big);
      await pause();
      fs.mkdirSync(`${big}.gz`);
      await pause();
      fs.writeFileSync(`${big}.tmp`, payload);
      fs.renameSync(`${big}.tmp`, big);
      for (const r of await Promise.all(pending)) {
        assert.ok([0, 200, 404, 500].includes(r.status), `status ${r.status}`);
        statuses[r.status] = (statuses[r.status] || 0) + 1;
        if (r.status === 200 && r.body) answered += 1;
      }
      fs.rmdirSync(`${big}.gz`);
    }
    assert.ok(answered > 0);
    const after = await get(port, '/index.html');
    assert.equal(after.status, 200);
    console.log(`${2 * rounds} requests during ${rounds} rebuilds of the file: ${JSON.stringify(statuses)}; the server answers after them`);
  });
});

test('the video is sent in byte ranges', async () => {
  const { dir } = scratch();
  await withServer(dir, async (port) => {
    const cases = [
      { range: 'bytes=0-9', status: 206, first: 0, length: 10, content: 'bytes 0-9/100' },
      { range: 'bytes=90-', status: 206, first: 90, length: 10, content: 'bytes 90-99/100' },
      { range: 'bytes=-5', status: 206, first: 95, length: 5, content: 'bytes 95-99/100' },
      { range: 'bytes=50-500', status: 206, first: 50, length: 50, content: 'bytes 50-99/100' },
      { range: 'bytes=100-', status: 416, content: 'bytes */100' },
      { range: 'bytes=0-1,5-6', status: 200, first: 0, length: 100 },
      { range: 'pages=1-2', status: 200, first: 0, length: 100 },
    ];
    for (const c of cases) {
      const r = await get(port, '/walkthrough/walkthrough.webm', { Range: c.range });
      assert.equal(r.status, c.status, c.range);
      assert.equal(r.headers['content-range'], c.content, c.range);
      if (c.length !== undefined) {
        assert.equal(r.body.length, c.length, c.range);
        assert.equal(r.body[0], c.first, c.range);
        assert.equal(Number(r.headers['content-length']), c.length, c.range);
      }
    }
    const plain = await get(port, '/walkthrough/walkthrough.webm');
    assert.equal(plain.headers['accept-ranges'], 'bytes');
    const stale = await get(port, '/walkthrough/walkthrough.webm', { Range: 'bytes=0-9', 'If-Range': '"old"' });
    assert.equal(stale.status, 200);
  });
});

test('every answer keeps the page to the site and tells other sites nothing', async () => {
  const { dir } = scratch();
  await withServer(dir, async (port) => {
    const r = await get(port, '/');
    const csp = r.headers['content-security-policy'];
    for (const part of ["default-src 'self'", "script-src 'self'", "style-src 'self'", "media-src 'self'",
      "connect-src 'self'", "worker-src 'self'", "frame-ancestors 'none'"]) {
      assert.ok(csp.includes(part), part);
    }
    assert.ok(!/unsafe-inline|\*/.test(csp), csp);
    assert.equal(r.headers['referrer-policy'], 'no-referrer');
    assert.match(r.headers['permissions-policy'], /camera=\(\)/);
    assert.match(r.headers['permissions-policy'], /microphone=\(\)/);
  });
});
