// The same screen drawn twice: the title screen as the headless runner shoots it (cairo and
// librsvg) and as Chromium shows the web build (Canvas2D and the browser's SVG), both at the
// stage's 800 x 480. They must agree within a tolerance, as anti-aliasing and text
// rasterisation differ a little between the two.
//
// Usage: node tests/headless_match.mjs [SERVED_DIR] [RUNNER]   (default build/ci's runner)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  check, defaultServed, shotsDir, stage, startOnTitle, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const runner = path.resolve(process.argv[3] ||
  path.join(path.dirname(fileURLToPath(import.meta.url)), '../../build/ci/sevenrooms-play'));
// A pixel differs when a channel is off by more than this; at most this share may differ.
const channelTolerance = 48;
const maxDifferingShare = 0.04;

withBrowser('web headless match', served, async (context, url) => {
  check(fs.existsSync(runner), `${runner} is missing: build the ci preset first`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-match-'));
  execFileSync(runner, ['--shots', dir], { input: 'settle\nshot title.png\n', stdio: ['pipe', 'ignore', 'ignore'] });
  const headless = fs.readFileSync(path.join(dir, 'title.png')).toString('base64');
  fs.rmSync(dir, { recursive: true, force: true });

  const page = context.pages()[0] || (await context.newPage());
  await page.setViewportSize(stage);
  await startOnTitle(page, url);
  await page.waitForFunction(() => SrPictures.pending() === 0);
  await page.waitForTimeout(300);
  const browser = (await page.screenshot({ scale: 'css' })).toString('base64');
  await page.screenshot({ path: path.join(shotsDir, 'match-chromium.png'), scale: 'css' });

  const share = await page.evaluate(async ({ a, b, tolerance }) => {
    const pixels = async (b64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${b64}`;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = 800;
      c.height = 480;
      const ctx = c.getContext('2d');
      ctx.drawImage(image, 0, 0, 800, 480);
      return ctx.getImageData(0, 0, 800, 480).data;
    };
    const p = await pixels(a);
    const q = await pixels(b);
    let differing = 0;
    for (let i = 0; i < p.length; i += 4) {
      if (Math.abs(p[i] - q[i]) > tolerance || Math.abs(p[i + 1] - q[i + 1]) > tolerance ||
        Math.abs(p[i + 2] - q[i + 2]) > tolerance) ++differing;
    }
    return differing / (p.length / 4);
  }, { a: headless, b: browser, tolerance: channelTolerance });
  check(share <= maxDifferingShare,
    `the title differs between headless and Chromium on ${(share * 100).toFixed(2)}% of its pixels ` +
    `(at most ${maxDifferingShare * 100}% may differ by more than ${channelTolerance} in a channel)`);
  return `title screen: ${(share * 100).toFixed(2)}% of the pixels differ by more than ` +
    `${channelTolerance} in a channel (at most ${maxDifferingShare * 100}%)`;
});
