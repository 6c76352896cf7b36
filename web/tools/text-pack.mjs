// The game's texts as one pack for the page: every language file of the text folder
// (text/<code>.json) as one JSON object of code -> that file's object, written compactly,
// less the texts of the pages made at install (the walkthrough's, the privacy and rating
// pages'), which the game never shows.
// Usage: node web/tools/text-pack.mjs TEXT_DIR OUT_FILE
import fs from 'node:fs';
import path from 'node:path';

const PAGE_TEXT = /^(walkthrough|step|privacy(?!\.link$)|rate|page\.back$)/;

// Every language of the folder, by its code: its texts, or with `gameOnly` the game's.
export function textPack(dir, gameOnly = false) {
  const pack = {};
  for (const file of fs.readdirSync(dir).filter((f) => f.endsWith('.json')).sort()) {
    const texts = JSON.parse(fs.readFileSync(path.join(dir, file), 'utf8'));
    pack[path.basename(file, '.json')] = gameOnly
      ? Object.fromEntries(Object.entries(texts).filter(([id]) => !PAGE_TEXT.test(id)))
      : texts;
  }
  return pack;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dir, out] = process.argv.slice(2);
  if (!dir || !out) {
    console.error('usage: node web/tools/text-pack.mjs TEXT_DIR OUT_FILE');
    process.exit(2);
  }
  fs.mkdirSync(path.dirname(out), { recursive: true });
  fs.writeFileSync(out, JSON.stringify(textPack(dir, true)));
}
