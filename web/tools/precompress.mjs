// Writes a gzip (`.gz`) and a brotli (`.br`) twin beside every file of a folder whose format
// is not compressed already, for the server to send as they are. Twins of files that are
// gone are removed.
//
// Usage: node web/tools/precompress.mjs DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { filesOf } from './files.mjs';

// Formats that gain nothing from a second compression.
const COMPRESSED = new Set(['.png', '.webp', '.jpg', '.webm', '.woff2', '.gz', '.br']);

export function gzip(data) {
  return zlib.gzipSync(data, { level: 9 });
}

export function brotli(data) {
  return zlib.brotliCompressSync(data, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
    },
  });
}

export function compressible(file) {
  return !COMPRESSED.has(path.extname(file));
}

function precompress(dir) {
  for (const file of filesOf(dir)) {
    const ext = path.extname(file);
    if (ext === '.gz' || ext === '.br') {
      if (!fs.existsSync(file.slice(0, -ext.length))) fs.rmSync(file);
      continue;
    }
    if (!compressible(file)) continue;
    const data = fs.readFileSync(file);
    fs.writeFileSync(`${file}.gz`, gzip(data));
    fs.writeFileSync(`${file}.br`, brotli(data));
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  if (process.argv.length !== 3) {
    console.error('usage: node web/tools/precompress.mjs DIR');
    process.exit(2);
  }
  precompress(process.argv[2]);
}
