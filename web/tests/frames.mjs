// Browser test of the engine's frame loop on a landscape phone: standing still in room 1, the
// loop sleeps between the timers' seconds, so the stage is recorded only on frames that show a
// change (the clock and the countdown beside it), and the clock keeps the page's time; a touch
// wakes the loop and what it opens is shown.
//
// Usage: node tests/frames.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, playToFirstRoom, reachScreen, state, tap, waitFor, waitForEngine,
  watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const SPAN_MS = 4000;

// The page's own animation frames and the loop's counters over `ms` milliseconds.
function standStill(page, ms) {
  return page.evaluate((span) => new Promise((resolve) => {
    const read = () => {
      const s = JSON.parse(Module.debugState());
      return { recorded: s.recorded, loopFrames: s.loopFrames, presented: s.presented, timeMs: s.timeMs };
    };
    const first = read();
    const start = performance.now();
    let pageFrames = 0;
    const step = () => {
      ++pageFrames;
      if (performance.now() - start < span) {
        requestAnimationFrame(step);
        return;
      }
      const last = read();
      const delta = Object.fromEntries(Object.keys(last).map((k) => [k, last[k] - first[k]]));
      resolve({ ...delta, pageFrames, pageMs: performance.now() - start });
    };
    requestAnimationFrame(step);
  }), ms);
}

withBrowser('web frames', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);
  await page.goto(url);
  await waitForEngine(page);
  await reachScreen(page, 'playpage', 30000);
  await playToFirstRoom(page);
  await page.waitForFunction(() => SrPictures.pending() === 0);
  await waitFor(page, 'the room notice to end', () => {
    const notice = JSON.parse(Module.debugState()).views.find((v) => v.path === 'Ads/ntxt');
    return !notice || notice.label === 'end';
  });
  await waitFor(page, 'room 1 to stand still', () => new Promise((resolve) => {
    const before = JSON.parse(Module.debugState()).presented;
    setTimeout(() => resolve(JSON.parse(Module.debugState()).presented - before <= 2), 1500);
  }));

  const still = await standStill(page, SPAN_MS);
  const seconds = SPAN_MS / 1000;
  const told = JSON.stringify(still);
  // The clock goes on: a new picture each second, and the clock's time kept with the page's.
  check(still.presented >= seconds - 1, `${still.presented} pictures in ${seconds} s of the clock: ${told}`);
  check(Math.abs(still.timeMs - still.pageMs) <= 1100, `the clock moved ${still.timeMs} ms in ${still.pageMs} ms`);
  // The stage is recorded only when a timer ran, and (the play clock and the countdown being
  // one-second timers) each such frame showed a change.
  check(still.recorded - still.presented <= 2, `frames recorded without a change: ${told}`);
  check(still.recorded <= 2 * seconds + 2, `the stage was recorded ${still.recorded} times: ${told}`);
  // Between the seconds the loop sleeps: a few frames around each timer, not every frame.
  check(still.loopFrames <= still.pageFrames / 3,
    `the loop ran ${still.loopFrames} of the page's ${still.pageFrames} frames: ${told}`);

  // A touch while the loop sleeps: the zoom view opens and is drawn.
  const before = await state(page);
  await tap(page, 'dor/d2');
  await waitFor(page, 'the zoom view', () => JSON.parse(Module.debugState()).views
    .some((v) => v.path.endsWith('/zoom') && v.visible));
  await page.waitForTimeout(300);
  const after = await state(page);
  check(after.presented > before.presented && after.loopFrames > before.loopFrames,
    `the touch was not drawn: ${after.presented - before.presented} pictures, ` +
    `${after.loopFrames - before.loopFrames} frames of the loop`);
  await checkErrors();
  return `standing ${seconds} s: the loop ran ${still.loopFrames} of ${still.pageFrames} frames, ` +
    `recorded the stage ${still.recorded} times for ${still.presented} pictures; a touch woke it`;
});
