// Browser test of the picture cache, on a landscape phone at 3x played by finger:
// - a large picture rasterised a strip at a time ends up as the picture drawn whole (room 1's
//   large pictures: but for a few anti-aliased pixels, which Skia shades by the clip);
// - walking through the house twice keeps the decoded bitmaps within 48 MiB and rasterises
//   nothing again on the second round: what was evicted comes back from its blob.
//
// Usage: node tests/pictures.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, playToFirstRoom, root, startOnTitle, state, tap, timeout, walkBy, watchErrors,
  watchFrames, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const BOUND = 48 * 1048576;

const settled = (page) => page.waitForFunction(() => SrPictures.pending() === 0, null,
  { timeout, polling: 50 });

// Room 1 reached by finger on a fresh page; its pictures all drawn.
async function inRoom1(context, url) {
  const page = await context.newPage();
  await page.addInitScript(watchFrames);
  await startOnTitle(page, url);
  await playToFirstRoom(page);
  await settled(page);
  return page;
}

// Every finished bitmap of more than `least` pixels (rasterised in strips) against the same
// picture drawn whole: { key: [pixels differing, largest channel difference, pixels] }.
function againstWhole(page, least) {
  return page.evaluate((least) => {
    const pixels = (source, width, height, whole) => {
      const c = document.createElement('canvas');
      c.width = width;
      c.height = height;
      const ctx = c.getContext('2d');
      if (whole) ctx.drawImage(source, 0, 0, width, height);
      else ctx.drawImage(source, 0, 0);
      return ctx.getImageData(0, 0, width, height).data;
    };
    const out = {};
    for (const { file, width, height, bitmap, image } of SrPictures.held()) {
      if (width * height <= least) continue;
      const strips = pixels(bitmap, width, height, false);
      const whole = pixels(image, width, height, true);
      let differing = 0;
      let most = 0;
      for (let i = 0; i < strips.length; i += 4) {
        let d = 0;
        for (let k = 0; k < 4; ++k) d = Math.max(d, Math.abs(strips[i + k] - whole[i + k]));
        if (d) ++differing;
        most = Math.max(most, d);
      }
      out[`${file}@${width}x${height}`] = [differing, most, width * height];
    }
    return out;
  }, least);
}

// Walks by the arrow `arrow` until the walk is stopped (a wall or a locked door); the labels
// of the rooms passed through.
async function walk(page, arrow) {
  const passed = [];
  for (let step = 0; step < 8; ++step) {
    if (!(await walkBy(page, arrow))) break;
    await settled(page);
    passed.push(root(await state(page)).label);
  }
  return passed;
}

withBrowser('web pictures', served, async (context, url) => {
  const page = await inRoom1(context, url);
  const checkErrors = watchErrors(page);
  const compared = await againstWhole(page, 256e3);
  check(Object.keys(compared).length > 0, 'no strip-rasterised picture to compare');
  // Skia's anti-aliasing of a few edges depends on the clip: some pixels in a thousand.
  const differing = Object.entries(compared).filter(([, [n, most, all]]) => n > all / 200 || most > 64);
  check(differing.length === 0, `rasterised in strips otherwise than whole: ${JSON.stringify(differing)}`);

  const rounds = [];
  for (let round = 0; round < 2; ++round) {
    const rooms = [...await walk(page, 'Right_btn'), ...await walk(page, 'Left_btn')];
    await page.waitForTimeout(500);  // blobs being encoded give their pixels up
    await settled(page);
    rounds.push({ rooms, ...(await page.evaluate(() => SrPictures.stats())) });
  }
  const [first, second] = rounds;
  check(first.rooms.length >= 2, `the walk went through too few rooms: ${first.rooms}`);
  check(second.rooms.join() === first.rooms.join(), `the second round walked otherwise: ${second.rooms}`);
  for (const r of rounds) {
    check(r.bitmapBytes <= BOUND, `${(r.bitmapBytes / 1048576).toFixed(1)} MiB of bitmaps held`);
  }
  check(second.rasterised === first.rasterised,
    `${second.rasterised - first.rasterised} pictures rasterised again on the second round`);
  check(first.evicted === 0 || second.restored > 0, 'evicted pictures never came back from their blobs');
  await checkErrors();
  return `${Object.keys(compared).length} strip-rasterised pictures as drawn whole; ${first.rooms.length} rooms ` +
    `walked twice, ${(second.bitmapBytes / 1048576).toFixed(1)} MiB held, ${second.evicted} evicted, ` +
    `${second.restored} brought back, none rasterised again`;
});
