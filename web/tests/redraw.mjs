// Browser test of drawing only what changed, on a landscape phone at 3x: standing in room 1
// once the room's notice has gone, each clock tick redraws a rectangle about the clock's size
// around the clock (and one around the countdown beside it), and the canvas it leaves is the
// picture a full redraw of the same frame makes, but for a few edge pixels shaded a little
// otherwise by anti-aliasing under a clip.
// Also what the first frame and a resize redraw: all of it.
//
// Usage: node tests/redraw.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, reachScreen, state, tap, view, waitFor, waitForEngine, watchErrors,
  watchFrames, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);

// Keeps, for every frame the engine hands over, a copy of it and what the page redrew.
function recordRedraws() {
  window.srRedraws = [];
  window.srOnFrame.push((commands, strings) => {
    window.srLastFrame = { commands: commands.slice(), strings };
    const clock = strings.find((t) => /^\d\d:\d\d$/.test(t));
    window.srRedraws.push({ ...window.SrPresenter.lastRedraw, clock });
  });
}

withBrowser('web redraw', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);
  await page.addInitScript(watchFrames);
  await page.addInitScript(recordRedraws);
  await page.goto(url);
  await waitForEngine(page);
  check(await page.evaluate(() => window.srRedraws[0].full), 'the first frame was not drawn whole');
  await reachScreen(page, 'playpage', 30000);
  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  await reachScreen(page, 'main');
  await page.waitForFunction(() => SrPictures.pending() === 0);

  // The room's notice played out, then still but for the clock: at most two frames in 1.5 s.
  await waitFor(page, 'the room notice to end', () => {
    const notice = JSON.parse(Module.debugState()).views.find((v) => v.path === 'Ads/ntxt');
    return !notice || notice.label === 'end';
  });
  await waitFor(page, 'room 1 to stand still', () => new Promise((resolve) => {
    const before = window.srRedraws.length;
    setTimeout(() => resolve(window.srRedraws.length - before <= 2), 1500);
  }));
  const clock = view(await state(page), 'tmt');
  check(clock, 'no clock view');
  const before = await page.evaluate(() => window.srRedraws.length);
  await page.waitForTimeout(2600);
  const { redraws, width, height } = await page.evaluate((n) => ({
    redraws: window.srRedraws.slice(n).filter((r, i, all) =>
      r.clock !== (i > 0 ? all[i - 1] : window.srRedraws[n - 1]).clock),
    width: document.getElementById('stage').width,
    height: document.getElementById('stage').height,
  }), before);
  check(redraws.length >= 2, `${redraws.length} ticks in 2.6 s`);
  const cx = (clock.x * width) / 800;
  const cy = (clock.y * height) / 480;
  // A tick changes the clock and the countdown to the break beside it, and nothing else.
  for (const r of redraws) {
    check(!r.full && r.rects.length <= 2, `a tick redrew ${JSON.stringify(r)}`);
    const box = r.rects.find((b) => b.x <= cx && cx <= b.x + b.w && b.y <= cy && cy <= b.y + b.h);
    check(box, `a tick redrew ${JSON.stringify(r.rects)}, away from the clock at ${cx}, ${cy}`);
    check(box.w <= 0.12 * width && box.h <= 0.1 * height,
      `a tick redrew ${JSON.stringify(box)} of ${width} x ${height} for the clock`);
    const area = r.rects.reduce((sum, b) => sum + b.w * b.h, 0);
    check(area < 0.03 * width * height, `a tick redrew ${area} pixels of ${width * height}`);
  }

  // What the ticks left on the canvas is what a full redraw of the last frame makes.
  const differing = await page.evaluate((SLIGHT) => {
    const canvas = document.getElementById('stage');
    const ctx = canvas.getContext('2d');
    const pixels = () => ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    const ticked = pixels();
    const { commands, strings } = window.srLastFrame;
    window.SrPresenter.invalidate();
    window.SrPresenter.present(commands, strings, canvas.width / 800, canvas.height / 480);
    const whole = pixels();
    // Anti-aliasing under a clip shades a few edge pixels a little otherwise; anything an
    // earlier frame left behind differs in many pixels, and by far more.
    const off = [];
    let slight = 0;
    for (let i = 0; i < whole.length; ++i) {
      const d = Math.abs(whole[i] - ticked[i]);
      if (d > SLIGHT) off.push([(i >> 2) % canvas.width, Math.floor((i >> 2) / canvas.width), whole[i], ticked[i]]);
      else if (d > 0) ++slight;
    }
    return { off: off.slice(0, 8), slight, pixels: whole.length / 4 };
  }, 32);
  check(differing.off.length === 0, 'pixels (x, y, whole, ticked) differ from a full redraw of the ' +
    `same frame: ${JSON.stringify(differing.off)}`);
  check(differing.slight < differing.pixels * 1e-4,
    `${differing.slight} channels differ a little from a full redraw of the same frame`);

  // A resize draws the whole canvas again.
  await page.setViewportSize({ width: 800, height: 390 });
  await waitFor(page, 'a frame after the resize', () => window.SrPresenter.lastRedraw.full);
  await checkErrors();
  const rects = redraws[0].rects.map((b) => `${b.w} x ${b.h}`).join(' and ');
  return `${redraws.length} ticks, each redrawing ${rects} of ${width} x ${height}; ` +
    'the canvas matches a full redraw';
});
