// Serves one folder (the installed game) over HTTP, and nothing outside it: no listing, no
// hidden files, no link that leads out of it, GET and HEAD only; byte ranges of plain files
// (for seeking in the walkthrough video); a file that fails while it is sent ends only its
// own response. A file that has a precompressed twin beside it (`.br`,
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

// What the pages may load and do: only the site's own files (the module compiles from its own
// file; pictures are drawn from blobs the page makes), in no frame of another site.
const POLICY = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self' blob: data:",
  "media-src 'self'",
  "connect-src 'self'",
  "worker-src 'self'",
  "font-src 'self'",
  "object-src 'none'",
  "base-uri 'self'",
  "form-action 'self'",
];
// The policy of the pages in a `<meta>`, for hosts that serve them plainly (a `<meta>` cannot
// carry frame-ancestors), and as this server sends it.
export const PAGE_META_POLICY = POLICY.join('; ');
export const CONTENT_SECURITY_POLICY = [...POLICY, "frame-ancestors 'none'"].join('; ');
// The device features the game never asks for.
const PERMISSIONS_POLICY = [
  'camera', 'microphone', 'geolocation', 'payment', 'usb', 'serial', 'bluetooth', 'midi',
  'magnetometer', 'gyroscope', 'accelerometer', 'display-capture',
].map((f) => `${f}=()`).join(', ');
const PAGE_HEADERS = {
  'Content-Security-Policy': CONTENT_SECURITY_POLICY,
  'Referrer-Policy': 'no-referrer',
  'Permissions-Policy': PERMISSIONS_POLICY,
  'X-Content-Type-Options': 'nosniff',
};

// Whether `file` (a real path) lies inside `root` (a real path).
function inside(root, file) {
  return file.startsWith(root + path.sep);
}

// The real path of a regular file inside `root` (a real folder), or null: a link that leads
// out of the folder, a folder and anything missing are not served.
function realFileInside(root, file) {
  try {
    const real = fs.realpathSync(file);
    return inside(root, real) && fs.statSync(real).isFile() ? real : null;
  } catch {
    return null;
  }
}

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
  if (!inside(root, file)) return null;
  let realRoot;
  try {
    realRoot = fs.realpathSync(root);
  } catch {
    return null;
  }
  return realFileInside(realRoot, file) ? file : null;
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

// The body to send for `file`: its precompressed twin when the browser takes one and the twin
// is a file inside the folder (a folder or a link named like a twin is passed over).
function chooseBody(root, file, acceptEncoding) {
  const offered = accepted(acceptEncoding);
  for (const e of ENCODINGS) {
    if (!offered.has(e.name)) continue;
    const twin = realFileInside(root, file + e.suffix);
    if (twin) return { body: twin, encoding: e.name };
  }
  return { body: file, encoding: null };
}

// The one byte range asked for by a Range header, as {start, end} (inclusive), 'unsatisfiable',
// or null to send the whole file (no header, several ranges, or a form not understood).
export function byteRange(header, size) {
  const m = /^bytes=(\d*)-(\d*)$/.exec(String(header || '').trim());
  if (!m || (m[1] === '' && m[2] === '')) return null;
  let start;
  let end;
  if (m[1] === '') {
    const last = Number(m[2]);
    if (last === 0) return 'unsatisfiable';
    start = Math.max(0, size - last);
    end = size - 1;
  } else {
    start = Number(m[1]);
    end = m[2] === '' ? size - 1 : Math.min(Number(m[2]), size - 1);
    if (m[2] !== '' && Number(m[2]) < start) return null;
  }
  if (start >= size) return 'unsatisfiable';
  return { start, end };
}

function plain(res, status, text, headers = {}) {
  if (res.headersSent) {
    res.destroy();
    return;
  }
  res.writeHead(status, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' }).end(text);
}

// Opens `body` and sends it; a file that is gone, turned into a folder, or fails while it is
// read ends this response only (404 or 500, or a cut connection once bytes were sent).
function sendFile(req, res, body, headers) {
  let fd;
  let stat;
  try {
    fd = fs.openSync(body, fs.constants.O_RDONLY | fs.constants.O_NOFOLLOW);
    stat = fs.fstatSync(fd);
  } catch (e) {
    if (fd !== undefined) fs.closeSync(fd);
    plain(res, e.code === 'ENOENT' ? 404 : 500, e.code === 'ENOENT' ? 'not found' : 'read error');
    return;
  }
  if (!stat.isFile()) {
    fs.closeSync(fd);
    plain(res, 404, 'not found');
    return;
  }
  const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}"`;
  const out = { ...headers, ETag: tag };
  if (req.headers['if-none-match'] === tag) {
    fs.closeSync(fd);
    res.writeHead(304, out).end();
    return;
  }
  // Ranges of the file as it is, never of a compressed twin.
  let range = null;
  if (!out['Content-Encoding']) {
    out['Accept-Ranges'] = 'bytes';
    const ifRange = req.headers['if-range'];
    if (!ifRange || ifRange === tag) range = byteRange(req.headers.range, stat.size);
  }
  if (range === 'unsatisfiable') {
    fs.closeSync(fd);
    plain(res, 416, 'range not satisfiable', { 'Content-Range': `bytes */${stat.size}` });
    return;
  }
  let status = 200;
  const read = { fd, autoClose: true };
  if (range) {
    status = 206;
    out['Content-Range'] = `bytes ${range.start}-${range.end}/${stat.size}`;
    out['Content-Length'] = range.end - range.start + 1;
    Object.assign(read, range);
  } else {
    out['Content-Length'] = stat.size;
  }
  res.writeHead(status, out);
  if (req.method === 'HEAD') {
    fs.closeSync(fd);
    res.end();
    return;
  }
  const stream = fs.createReadStream(null, read);
  stream.on('error', (e) => {
    console.warn(`serve: reading ${body} failed: ${e.message}`);
    res.destroy();
  });
  res.on('close', () => stream.destroy());
  stream.pipe(res);
}

export function createServer(dir) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    try {
      if (req.method !== 'GET' && req.method !== 'HEAD') {
        res.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
      }
      const file = resolveFile(root, new URL(req.url, 'http://localhost').pathname);
      const type = file && TYPES[path.extname(file)];
      if (!type) {
        plain(res, 404, 'not found');
        return;
      }
      const { body, encoding } = chooseBody(fs.realpathSync(root), file, req.headers['accept-encoding']);
      const headers = {
        ...PAGE_HEADERS,
        'Content-Type': type,
        // Always asked again, so a new build is seen at once; unchanged files cost a 304.
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      sendFile(req, res, body, headers);
    } catch (e) {
      console.warn(`serve: ${req.url}: ${e.message}`);
      plain(res, 500, 'server error');
    }
  });
  // A client that sends garbage or goes away mid-request costs its own connection only.
  server.on('clientError', (e, socket) => socket.destroy());
  return server;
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
