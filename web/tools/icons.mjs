// Makes the game's icons from the house's art: the front-door key (item 41) on a Night tile,
// as PNG files of the sizes asked for (rsvg-convert draws them).
//
// Usage: node web/tools/icons.mjs ITEM_SVG OUT_DIR SIZE...
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const NIGHT = '#232842';
const AMBER = '#f0b04a';

// The tile: the item's drawing (view box 128) inside the middle of a rounded square, far
// enough from the edges to survive the masks that launchers cut icons with.
export function iconSvg(itemSvg) {
  const inner = itemSvg.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
<rect width="128" height="128" fill="${NIGHT}"/>
<circle cx="64" cy="64" r="50" fill="${AMBER}" fill-opacity="0.16"/>
<g transform="translate(22 22) scale(0.66)">${inner}</g>
</svg>
`;
}

function main([item, out, ...sizes]) {
  if (!item || !out || sizes.length === 0) {
    console.error('usage: node web/tools/icons.mjs ITEM_SVG OUT_DIR SIZE...');
    process.exit(2);
  }
  fs.mkdirSync(out, { recursive: true });
  const svg = path.join(out, 'icon.svg');
  fs.writeFileSync(svg, iconSvg(fs.readFileSync(item, 'utf8')));
  for (const size of sizes) {
    const png = path.join(out, `icon-${size}.png`);
    const r = spawnSync('rsvg-convert', ['-w', size, '-h', size, '-o', png, svg], { encoding: 'utf8' });
    if (r.status !== 0) {
      console.error(`rsvg-convert failed: ${r.error ? r.error.message : r.stderr}`);
      process.exit(1);
    }
  }
  fs.rmSync(svg);
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  main(process.argv.slice(2));
}
