// Measures, in headless Chromium as a landscape phone on the local server, how fast the game
// starts and how dear its busiest screen is to draw. For each profile (as it is, the processor
// 4x slower, a slow network of 1.6 Mbit/s with 150 ms round trips, and both), from a cold start
// with no cache and no service worker: navigation to the page's first paint, to the engine's
// first frame on the canvas and to the first frame of the start-up sequence's animation, and
// the pictures still decoding when the title shows. Then room 1, the busiest screen: the time
// from the tap on Next until its pictures are decoded, and the time one frame of it takes to
// replay onto the canvas. Prints the figures; the goal (first paint within 300 ms as it is) is
// reported, not enforced.
//
// Usage: node tests/start_measure.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  defaultServed, reachScreen, tap, tapElement, timeout, waitFor, waitForEngine, watchFrames,
  withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const FIRST_PAINT_GOAL_MS = 300;
const profiles = [
  { name: 'as it is', cpu: 1, network: null },
  { name: 'processor 4x slower', cpu: 4, network: null },
  { name: 'slow network', cpu: 1, network: { latency: 150, bitsPerSecond: 1.6e6 } },
  { name: 'both', cpu: 4, network: { latency: 150, bitsPerSecond: 1.6e6 } },
];

// Notes, in page time, when the engine hands over its first frame and when the start-up
// sequence's animation first moves; and times every replay of a frame onto the canvas.
function instrument() {
  window.srTimes = { replays: [] };
  window.srOnFrame.push((commands, strings, came) => {
    if (!window.srTimes.firstFrame) window.srTimes.firstFrame = came;
    window.srTimes.replays.push(performance.now() - came);
  });
  // Looked at ten times a second: reading the whole debug state at every frame would slow the
  // very start it measures.
  const watch = setInterval(() => {
    const M = window.Module;
    if (M.calledRun && M.debugState &&
        JSON.parse(M.debugState()).views.some((v) => v.path === 'Ads/startup' && v.frame > 1)) {
      window.srTimes.startupMoves = performance.now();
      clearInterval(watch);
    }
  }, 100);
}

async function coldPage(context, profile) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.setBypassServiceWorker', { bypass: true });
  if (profile.network) {
    const bytes = profile.network.bitsPerSecond / 8;
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: profile.network.latency,
      downloadThroughput: bytes, uploadThroughput: bytes,
    });
  }
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
  await page.addInitScript(watchFrames);
  await page.addInitScript(instrument);
  return page;
}

const ms = (x) => (x === undefined ? 'never' : `${x.toFixed(0)} ms`);

async function measureStart(context, url, profile) {
  const page = await coldPage(context, profile);
  await page.goto(url);
  await waitForEngine(page);
  await waitFor(page, 'the start-up animation', () => !!window.srTimes.startupMoves);
  const t = await page.evaluate(() => ({
    firstPaint: performance.getEntriesByName('first-paint')[0]?.startTime,
    firstFrame: window.srTimes.firstFrame,
    startupMoves: window.srTimes.startupMoves,
  }));
  await reachScreen(page, 'playpage', 60000);
  const waiting = await page.evaluate(() => SrPictures.pending());
  await page.close();
  const goal = profile.cpu === 1 && !profile.network
    ? (t.firstPaint <= FIRST_PAINT_GOAL_MS ? ' (within the goal)' : ` (over the ${FIRST_PAINT_GOAL_MS} ms goal)`)
    : '';
  return `${profile.name}: first paint ${ms(t.firstPaint)}${goal}, engine's first frame ` +
    `${ms(t.firstFrame)}, start-up animation ${ms(t.startupMoves)}; ${waiting} pictures still ` +
    'decoding at the title';
}

async function measureBusiestScreen(context, url) {
  const page = await coldPage(context, profiles[0]);
  await page.goto(url);
  await waitForEngine(page);
  await reachScreen(page, 'playpage', 60000);
  // The starts before counted as launches: the rating prompt may ask now.
  if (await page.isVisible('#sr-rating')) await tapElement(page, '#sr-rating .sr-later');
  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');
  const start = await page.evaluate(() => performance.now());
  await tap(page, 'next_btn');
  await reachScreen(page, 'main');
  await page.waitForFunction(() => SrPictures.pending() === 0, null, { timeout, polling: 10 });
  const decoded = (await page.evaluate(() => performance.now())) - start;
  // Replays of room 1 once everything is decoded: the clock ticks redraw it every second.
  await page.evaluate(() => { window.srTimes.replays = []; });
  await page.waitForTimeout(3000);
  const replays = await page.evaluate(() => window.srTimes.replays);
  await page.close();
  const mean = replays.reduce((a, b) => a + b, 0) / Math.max(1, replays.length);
  return `room 1 (the busiest screen): pictures decoded ${decoded.toFixed(0)} ms after the tap on ` +
    `Next; a frame replays in ${mean.toFixed(2)} ms on average, ${Math.max(0, ...replays).toFixed(2)} ms ` +
    `at most (${replays.length} frames)`;
}

withBrowser('web start', served, async (context, url) => {
  for (const profile of profiles) console.log(await measureStart(context, url, profile));
  console.log(await measureBusiestScreen(context, url));
  return 'measured';
});
