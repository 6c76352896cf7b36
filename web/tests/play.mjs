// Browser test of play by touch beyond room 1, on a landscape phone: in room 1, hotspot 2's
// zoom view, its lid, item 1 taken into the bar, the zoom view closed by the room's back
// button, a walk to room 2 and back, the options menu opened and closed; then the tab goes to
// the background, the page is reloaded, and Continue on the title brings back room 1 with
// item 1 in the bar. On the way: a turn to portrait and back (the page shows its "turn your
// device" picture meanwhile), and the pace of animation frames during the start-up sequence,
// logged (not checked). Leaves screenshots of the zoom view and of the portrait screen in
// build/web/play.png and play-portrait.png.
//
// Usage: node tests/play.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, reachScreen, root, setVisible, stageBox, state, tap, view, viewport,
  waitFor, waitForEngine, waitForView, watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const STORE = 'qmtvbr83sk27';
const startupMs = 30000;
const portrait = { width: viewport.height, height: viewport.width };

// Whether a finger could touch the view at `path` now (an icon in the bar: shown in a slot).
async function reachable(page, path) {
  return !JSON.parse(await page.evaluate((p) => Module.viewPoint(p), path)).error;
}

// Times every animation-frame callback of the page (the engine's frame: its clock, its
// drawing and the page's replay of it) into `window.srFrameWork`, from the page's start.
function timeFrameWork(page) {
  return page.addInitScript(() => {
    const request = window.requestAnimationFrame.bind(window);
    window.srFrameWork = [];
    window.requestAnimationFrame = (callback) => request((t) => {
      const start = performance.now();
      callback(t);
      window.srFrameWork.push(performance.now() - start);
    });
  });
}

// Animation-frame times in the page over `ms` milliseconds: the mean, 95th percentile and
// longest interval, the mean and longest work of a frame, the pictures the engine handed over
// and the clock time it gave.
function framePace(page, ms) {
  return page.evaluate((span) => new Promise((resolve) => {
    const times = [];
    const first = JSON.parse(Module.debugState());
    window.srFrameWork = [];
    function step(t) {
      times.push(t);
      if (t - times[0] < span) {
        requestAnimationFrame(step);
        return;
      }
      const last = JSON.parse(Module.debugState());
      const gaps = times.slice(1).map((x, i) => x - times[i]).sort((a, b) => a - b);
      const work = window.srFrameWork;
      resolve({
        frames: gaps.length,
        meanMs: (times[times.length - 1] - times[0]) / gaps.length,
        p95Ms: gaps[Math.floor(gaps.length * 0.95)],
        maxMs: gaps[gaps.length - 1],
        workMs: work.reduce((a, b) => a + b, 0) / work.length,
        workMaxMs: Math.max(...work),
        drawn: last.presented - first.presented,
        clockMs: last.timeMs - first.timeMs,
      });
    }
    requestAnimationFrame(step);
  }), ms);
}

const paceText = (p) => `${p.frames} frames, interval mean ${p.meanMs.toFixed(2)} ms, ` +
  `p95 ${p.p95Ms.toFixed(2)} ms, max ${p.maxMs.toFixed(2)} ms; work per frame mean ` +
  `${p.workMs.toFixed(2)} ms, max ${p.workMaxMs.toFixed(2)} ms; ${p.drawn} pictures drawn, ` +
  `clock +${p.clockMs.toFixed(0)} ms`;

// The display's own pace: animation-frame intervals on a page with nothing to draw.
async function displayPace(context, ms) {
  const blank = await context.newPage();
  const times = await blank.evaluate((span) => new Promise((resolve) => {
    const seen = [];
    const step = (t) => {
      seen.push(t);
      if (t - seen[0] < span) requestAnimationFrame(step);
      else resolve(seen);
    };
    requestAnimationFrame(step);
  }), ms);
  await blank.close();
  return `${times.length - 1} frames, mean ${((times[times.length - 1] - times[0]) / (times.length - 1)).toFixed(2)} ms`;
}

// Logs the frame pace while the start-up sequence plays its animation, as the test machine
// runs it and with the processor slowed four times, as on a modest phone.
async function logStartupPace(context, page) {
  await waitFor(page, 'the start-up animation to play', () =>
    JSON.parse(Module.debugState()).views.some((v) => v.path === 'Ads/startup' && v.frame > 1));
  const cdp = await context.newCDPSession(page);
  const full = await framePace(page, 2000);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const slowed = await framePace(page, 2000);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await cdp.detach();
  const playing = (await state(page)).views.some((v) => v.path === 'Ads/startup');
  console.log(`frame pace, display: ${await displayPace(context, 2000)}`);
  console.log(`frame pace, start-up sequence: ${paceText(full)}`);
  console.log(`frame pace, start-up sequence, processor 4x slower: ${paceText(slowed)}` +
    (playing ? '' : ' (the sequence ended during the measurement)'));
}

withBrowser('web play', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);
  await timeFrameWork(page);
  await page.goto(url);
  await waitForEngine(page);
  await logStartupPace(context, page);
  await reachScreen(page, 'playpage', startupMs);

  // Portrait: the page shows the "turn your device" picture in place of the game; turned back,
  // the title is there as it was and a finger reaches Play.
  await page.setViewportSize(portrait);
  await page.waitForTimeout(200);
  check(await page.isVisible('#sr-turn'), 'no "turn your device" picture on a portrait screen');
  check(await page.evaluate(() => document.getElementById('stage').style.visibility === 'hidden'),
    'the game is still shown on a portrait screen');
  await page.screenshot({ path: path.join(served, 'play-portrait.png') });
  await page.setViewportSize(viewport);
  await page.waitForTimeout(200);
  check(!(await page.isVisible('#sr-turn')), 'the turn picture stays after turning back');
  check(root(await state(page)).label === 'playpage', 'the title is gone after turning back');
  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');

  await tap(page, 'next_btn');
  let s = await reachScreen(page, 'main');
  check(root(s).frame === 4, `room 1 is frame ${root(s).frame}`);
  // The banner comes a moment later and takes its strip: from then on the stage is shorter.
  await page.waitForSelector('#sr-banner', { timeout: 5000 });

  // Hotspot 2: its zoom view, the lid opened, item 1 taken into the bar.
  await tap(page, 'dor/d2');
  await waitForView(page, 'the zoom view of hotspot 2', 'zoom', (v) => v && v.visible);
  await tap(page, 'zoom/mc1');
  s = await waitForView(page, 'the lid to open', 'zoom', (v) => v && v.frame === 2);
  await page.screenshot({ path: path.join(served, 'play.png') });
  check(!(await reachable(page, 'md1')), 'item 1 is in the bar before it is taken');
  await tap(page, 'zoom/pt2');
  await waitFor(page, 'item 1 in the bar', () =>
    !JSON.parse(Module.debugState()).locked && !JSON.parse(Module.viewPoint('md1')).error);
  // The page's live region says what was taken, for a screen reader.
  const said = await page.$eval('#sr-announce', (e) => [e.textContent, e.getAttribute('aria-live')]);
  check(said[0] === 'sewing tin taken' && said[1] === 'polite',
    `the live region says ${JSON.stringify(said)} after item 1 is taken`);

  // The room's back button closes the zoom view.
  await tap(page, 'room/Down_btn');
  await waitForView(page, 'the zoom view to close', 'zoom', (v) => !v || !v.visible);

  // Room 2 and back.
  await tap(page, 'Right_btn');
  await reachScreen(page, 'f1');
  await tap(page, 'Left_btn');
  await reachScreen(page, 'main');

  // The options menu slides in and out.
  await tap(page, 'menubtn');
  await waitForView(page, 'the options menu to open', 'menubg', (v) => v && v.y === 0);
  await tap(page, 'menuclose_btn');
  await waitForView(page, 'the options menu to close', 'menubg', (v) => v && v.y === -590);

  // The tab goes to the background: the game's save is written then, not only at unload.
  await setVisible(page, false);
  const saved = JSON.parse(await page.evaluate((k) => localStorage.getItem(k), STORE) || '{}');
  check(Array.isArray(saved.ObjArr) && saved.ObjArr[1] === 0,
    `the save written on going to the background does not hold item 1 as taken: ObjArr ${JSON.stringify(saved.ObjArr)}`);
  await page.reload();
  await waitForEngine(page);
  s = await reachScreen(page, 'playpage', startupMs);
  const load = view(s, 'loadbtn');
  check(load && load.frame === 2, `the title does not offer Continue: ${JSON.stringify(load)}`);
  await tap(page, 'loadbtn');
  s = await reachScreen(page, 'main');
  check(root(s).frame === 4, `Continue brought back frame ${root(s).frame}, not room 1`);
  check(await reachable(page, 'md1'), `item 1 is not in the bar after Continue: ${JSON.stringify(view(s, 'md1'))}`);

  await checkErrors();
  return `portrait and back, room 1 hotspot 2 lid and item 1, back, room 2 and back, menu, ` +
    `background, reload, Continue with item 1; screenshot ${path.join(served, 'play.png')}`;
});
