// Writes the web game's art in two packs. The first, OUT, holds the picture index and the
// pictures of the start-up, the title and the first room (FIRST): all the page draws before the
// player's first touch. The second, beside it as rest.json, holds every other picture, fetched
// after that touch (or when a frame first asks for one of its pictures). Each pack is
// {"index": the picture index (first pack only), "files": {path: SVG text}}, paths relative to
// ART_DIR. Fails when the index and the folder do not name the same pictures.
//
// Usage: node web/tools/art-pack.mjs ART_DIR INDEX OUT
import fs from 'node:fs';
import path from 'node:path';
import { filesOf } from './files.mjs';

// Folders of the pictures in the first pack: the shell's screens, the items (whose views the
// shell's bar holds in every room from the first) and the first room.
export const FIRST = ['shell/', 'items/', 'rooms/1/'];
export const REST = 'rest.json';

export function pack(artDir, index) {
  const first = {};
  const rest = {};
  for (const file of filesOf(artDir).filter((f) => f.endsWith('.svg'))) {
    const name = path.relative(artDir, file).split(path.sep).join('/');
    (FIRST.some((p) => name.startsWith(p)) ? first : rest)[name] = fs.readFileSync(file, 'utf8');
  }
  const named = Object.keys(index).sort().join('\n');
  if (named !== Object.keys({ ...first, ...rest }).sort().join('\n')) {
    throw new Error(`the picture index and ${artDir} name different pictures`);
  }
  return { first: { index, files: first }, rest: { files: rest } };
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [artDir, indexFile, out] = process.argv.slice(2);
  if (!artDir || !indexFile || !out) {
    console.error('usage: node web/tools/art-pack.mjs ART_DIR INDEX OUT');
    process.exit(2);
  }
  const index = JSON.parse(fs.readFileSync(indexFile, 'utf8'));
  const { first, rest } = pack(artDir, index);
  fs.writeFileSync(out, JSON.stringify(first));
  fs.writeFileSync(path.join(path.dirname(out), REST), JSON.stringify(rest));
}
