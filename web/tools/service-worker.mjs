// Writes the installed game's service worker (DIR/sw.js) from web/worker/sw.js: the list of
// the files it keeps (every file of DIR but the walkthrough, which stays online, and the
// precompressed twins, which the server chooses) and a version that changes with any of them.
//
// Usage: node web/tools/service-worker.mjs TEMPLATE DIR
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { filesOf } from './files.mjs';

// The files the worker keeps, as addresses relative to DIR ("./" for the page).
export function cachedFiles(dir) {
  const names = filesOf(dir).map((f) => path.relative(dir, f).split(path.sep).join('/'))
    .filter((n) => !n.startsWith('walkthrough/') && !n.endsWith('.gz') && !n.endsWith('.br') && n !== 'sw.js');
  return ['./', ...names];
}

export function worker(template, dir) {
  const files = cachedFiles(dir);
  const digest = crypto.createHash('sha256');
  for (const f of files.slice(1)) digest.update(f).update(fs.readFileSync(path.join(dir, f)));
  const version = digest.digest('hex').slice(0, 16);
  const out = template
    .replace(/^const VERSION = .*$/m, `const VERSION = '${version}';`)
    .replace(/^const FILES = .*$/m, `const FILES = ${JSON.stringify(files)};`);
  if (!out.includes(version) || out.includes('const FILES = [];')) {
    throw new Error('the worker template has no VERSION and FILES lines to fill');
  }
  return out;
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [template, dir] = process.argv.slice(2);
  if (!template || !dir) {
    console.error('usage: node web/tools/service-worker.mjs TEMPLATE DIR');
    process.exit(2);
  }
  fs.writeFileSync(path.join(dir, 'sw.js'), worker(fs.readFileSync(template, 'utf8'), dir));
}
