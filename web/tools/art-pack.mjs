// Writes the web game's art pack: {"index": the picture index, "files": {path: SVG text}} for
// every .svg under ART_DIR, paths relative to it. Fails when the index and the folder do not
// name the same pictures.
//
// Usage: node web/tools/art-pack.mjs ART_DIR INDEX OUT
import fs from 'node:fs';
import path from 'node:path';
import { filesOf } from './files.mjs';

export function pack(artDir, index) {
  const files = {};
  for (const file of filesOf(artDir).filter((f) => f.endsWith('.svg'))) {
    files[path.relative(artDir, file).split(path.sep).join('/')] = fs.readFileSync(file, 'utf8');
  }
  const named = Object.keys(index).sort().join('\n');
  if (named !== Object.keys(files).sort().join('\n')) {
    throw new Error(`the picture index and ${artDir} name different pictures`);
  }
  return { index, files };
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [artDir, indexFile, out] = process.argv.slice(2);
  if (!artDir || !indexFile || !out) {
    console.error('usage: node web/tools/art-pack.mjs ART_DIR INDEX OUT');
    process.exit(2);
  }
  const index = JSON.parse(fs.readFileSync(indexFile, 'utf8'));
  fs.writeFileSync(out, JSON.stringify(pack(artDir, index)));
}
