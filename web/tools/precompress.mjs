// Writes a gzip (`.gz`, made by zopfli: the smallest a gzip reader takes) and a brotli (`.br`)
// twin beside every file of a folder whose format is not compressed already, for the server to
// send as they are. A twin that already unpacks to its file's bytes is kept (the art pack comes
// with its twins, made once); twins of files that are gone are removed.
//
// Usage: node web/tools/precompress.mjs DIR
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import { filesOf } from './files.mjs';

// Formats that gain nothing from a second compression.
const COMPRESSED = new Set(['.png', '.webp', '.jpg', '.webm', '.woff2', '.gz', '.br']);

// The quick gzip of the size report; the twins are made by zopfli.
export function gzip(data) {
  return zlib.gzipSync(data, { level: 9 });
}

function zopfli(file) {
  return new Promise((resolve, reject) => {
    execFile('zopfli', ['--i15', '-c', file], { encoding: 'buffer', maxBuffer: 1 << 28 },
      (error, stdout, stderr) => {
        if (error) reject(new Error(`zopfli failed on ${file}: ${error.message} ${stderr}`));
        else resolve(stdout);
      });
  });
}

function brotliOptions(data) {
  return {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
    },
  };
}

export function brotli(data) {
  return zlib.brotliCompressSync(data, brotliOptions(data));
}

const brotliAsync = (data) => promisify(zlib.brotliCompress)(data, brotliOptions(data));

export function compressible(file) {
  return !COMPRESSED.has(path.extname(file));
}

// Whether `twin` exists and unpacks to `data`.
function twinOf(twin, data, unpack) {
  if (!fs.existsSync(twin)) return false;
  try {
    return unpack(fs.readFileSync(twin)).equals(data);
  } catch {
    return false;  // not a twin at all: made again
  }
}

// Every file's twins at once (zopfli in processes of its own, brotli on Node's thread pool).
export async function precompress(dir) {
  const work = [];
  for (const file of filesOf(dir)) {
    const ext = path.extname(file);
    if (ext === '.gz' || ext === '.br') {
      if (!fs.existsSync(file.slice(0, -ext.length))) fs.rmSync(file);
      continue;
    }
    if (!compressible(file)) continue;
    const data = fs.readFileSync(file);
    if (!twinOf(`${file}.gz`, data, zlib.gunzipSync)) {
      work.push(zopfli(file).then((gz) => fs.writeFileSync(`${file}.gz`, gz)));
    }
    if (!twinOf(`${file}.br`, data, zlib.brotliDecompressSync)) {
      work.push(brotliAsync(data).then((br) => fs.writeFileSync(`${file}.br`, br)));
    }
  }
  await Promise.all(work);
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  if (process.argv.length !== 3) {
    console.error('usage: node web/tools/precompress.mjs DIR');
    process.exit(2);
  }
  precompress(process.argv[2]).catch((e) => {
    console.error(e.message);
    process.exit(1);
  });
}
