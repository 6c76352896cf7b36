// Serves one folder (the installed game) over HTTP, and nothing outside it: no listing, no
// hidden files, GET and HEAD only. A file that has a precompressed twin beside it (`.br`,
// `.gz`) is sent as that twin to a browser that accepts the encoding. Localhost only unless
// asked for the local network.
//
// Usage: node web/tools/serve.mjs DIR [--port N] [--lan]
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.webm': 'video/webm',
  '.woff2': 'font/woff2',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};
// Best first.
const ENCODINGS = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

// The served file for a request path inside `root` (a resolved folder), or null.
export function resolveFile(root, urlPath) {
  let name;
  try {
    name = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (name.includes('\0') || name.split('/').some((part) => part.startsWith('.'))) return null;
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(root, `.${name}`);
  if (!file.startsWith(root + path.sep)) return null;
  try {
    return fs.statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

function accepted(header) {
  const offered = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().split(';');
    const q = params.find((p) => p.trim().startsWith('q='));
    if (!q || Number(q.trim().slice(2)) > 0) offered.add(name.trim());
  }
  return offered;
}

// The body to send for `file`: its precompressed twin when the browser takes one.
function chooseBody(file, acceptEncoding) {
  const offered = accepted(acceptEncoding);
  for (const e of ENCODINGS) {
    const twin = file + e.suffix;
    if (offered.has(e.name) && fs.existsSync(twin)) return { body: twin, encoding: e.name };
  }
  return { body: file, encoding: null };
}

export function createServer(dir) {
  const root = path.resolve(dir);
  return http.createServer((req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = resolveFile(root, new URL(req.url, 'http://localhost').pathname);
    const type = file && TYPES[path.extname(file)];
    if (!type) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const { body, encoding } = chooseBody(file, req.headers['accept-encoding']);
    const stat = fs.statSync(body);
    const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}"`;
    const headers = {
      'Content-Type': type,
      // Always asked again, so a new build is seen at once; unchanged files cost a 304.
      'Cache-Control': 'no-cache',
      ETag: tag,
      Vary: 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = stat.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else fs.createReadStream(body).pipe(res);
  });
}

// Starts serving `dir` on `host`:`port` (0: any free port); resolves to the listening server.
export function serve(dir, { host = '127.0.0.1', port = 0 } = {}) {
  const server = createServer(dir);
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function usage(message) {
  console.error(`${message}\nusage: node web/tools/serve.mjs DIR [--port N] [--lan]`);
  process.exit(2);
}

async function main(args) {
  let dir = null;
  let port = 8080;
  let host = '127.0.0.1';
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--lan') host = '0.0.0.0';
    else if (args[i] === '--port') port = Number(args[++i]);
    else if (!args[i].startsWith('-') && dir === null) dir = args[i];
    else usage(`unknown option ${args[i]}`);
  }
  if (dir === null) usage('no folder given');
  if (!Number.isInteger(port) || port < 0 || port > 65535) usage('bad port');
  if (!fs.existsSync(path.join(dir, 'index.html'))) usage(`${dir} has no index.html`);
  const server = await serve(dir, { host, port });
  const at = server.address().port;
  console.log(`Serving ${path.resolve(dir)} (Ctrl-C stops) at http://localhost:${at}/`);
  if (host === '0.0.0.0') {
    for (const address of Object.values(os.networkInterfaces()).flat()) {
      if (address.family === 'IPv4' && !address.internal) {
        console.log(`  and on the local network at http://${address.address}:${at}/`);
      }
    }
  }
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  main(process.argv.slice(2)).catch((e) => {
    console.error(e.message);
    process.exit(1);
  });
}
