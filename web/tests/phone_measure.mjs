// Measures what a player on a mid-range phone feels, in headless Chromium as a landscape phone
// (844 x 390 CSS px at 3x, touch, software drawing), the processor slowed 4x through the DevTools
// protocol unless a line says otherwise. Prints one line a moment:
//   start: the first painted game frame of the players' copy (dist/) from a cold start on a
//     slow link (1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips), as it is and with the slow
//     processor; the bytes it fetched by the title, as brotli (what a phone is sent); the longest
//     task from navigation until the title shows and, after a first touch there (which fetches
//     the sound worker and the rest of the art), the music is ready.
//   room: main-thread time a second and the longest task while standing in room 1 (the clock
//     ticks every second), beside a plain Canvas2D page that draws the same room's pictures once
//     a frame.
//   zoom: the longest task from the tap that opens a zoom view until its pictures are drawn.
//   rooms: the longest task of each first visit to a room, walking right through the house;
//     then the picture bitmaps held and the pictures rasterised again walking back.
//   Continue: the page loaded again on the saved game, how soon after the tap on Continue the
//     room shows, and the longest task until its pictures are drawn.
// A benchmark: it reports figures and fails only when the game cannot be played through them.
//
// Usage: node tests/phone_measure.mjs [SERVED_DIR] [--smoke] [--room]   (CHROMIUM=path overrides the browser)
import fs from 'node:fs';
import path from 'node:path';
import { serve } from '../tools/serve.mjs';
import {
  check, defaultServed, firstTouch, reachScreen, setVisible, shippedServed, root, state, tap, tapElement, timeout, view, waitFor, waitForEngine,
  walkBy, watchFrames, withBrowser,
} from './browser.mjs';

const args = process.argv.slice(2);
// --smoke: once through every measurement, briefly (for CI, which checks that it runs).
const SMOKE = args.includes('--smoke');
// --room: only the standing in room 1 (a few quick runs of the one figure).
const ROOM_ONLY = args.includes('--room');
const served = path.resolve(args.find((a) => !a.startsWith('--')) || defaultServed);
const SPAN_MS = SMOKE ? 1000 : 5000;
const CPU = 4;
const slowLink = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };

// Collects the page's long tasks (50 ms and over) and when the engine's first frame came.
function instrument() {
  window.srMeasure = { long: [], firstFrame: undefined };
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.srMeasure.long.push({ at: e.startTime, ms: e.duration });
  }).observe({ type: 'longtask', buffered: true });
  window.srOnFrame.push((commands, strings, came) => {
    if (window.srMeasure.firstFrame === undefined) window.srMeasure.firstFrame = came;
  });
}

async function profiledPage(context, { cpu = CPU, network = null } = {}) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.setBypassServiceWorker', { bypass: true });
  if (network) await cdp.send('Network.emulateNetworkConditions', { offline: false, ...network });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  await page.addInitScript(watchFrames);
  await page.addInitScript(instrument);
  return { page, cdp };
}

// The longest task that began at or after `since` (page time), 0 when none reached 50 ms.
async function longestSince(page, since) {
  return page.evaluate((t) => Math.max(0, ...window.srMeasure.long.filter((e) => e.at >= t).map((e) => e.ms)), since);
}

const now = (page) => page.evaluate(() => performance.now());
const longText = (ms) => (ms > 0 ? `${ms.toFixed(0)} ms` : 'none over 50 ms');

// The page's main-thread tasks over `ms` milliseconds, from a DevTools trace: their time a
// second and the longest of them.
async function mainThreadTasks(page, cdp, ms) {
  const events = [];
  const collect = (e) => events.push(...e.value);
  cdp.on('Tracing.dataCollected', collect);
  await cdp.send('Tracing.start', {
    categories: 'devtools.timeline,disabled-by-default-devtools.timeline', transferMode: 'ReportEvents',
  });
  await page.waitForTimeout(ms);
  const done = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
  await cdp.send('Tracing.end');
  await done;
  cdp.off('Tracing.dataCollected', collect);
  // The renderer's main thread that ran the most (the page's; other renderers idle).
  let tasks = [];
  for (const thread of events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain')) {
    const mine = events.filter((e) => e.pid === thread.pid && e.tid === thread.tid &&
      e.name === 'RunTask' && e.ph === 'X').map((e) => e.dur / 1000);
    if (mine.reduce((a, b) => a + b, 0) > tasks.reduce((a, b) => a + b, 0)) tasks = mine;
  }
  return { perSecond: tasks.reduce((a, b) => a + b, 0) / (ms / 1000), longest: Math.max(0, ...tasks) };
}

async function settle(page) {
  await page.waitForFunction(() => SrPictures.pending() === 0, null, { timeout, polling: 50 });
  await page.waitForTimeout(1500);
}

// Waits until the screen stands still but for the clock: at most two frames in 1.5 s.
async function quiet(page) {
  const until = Date.now() + 30000;
  for (;;) {
    const before = (await state(page)).presented;
    await page.waitForTimeout(1500);
    if ((await state(page)).presented - before <= 2) return;
    check(Date.now() < until, 'the room never stands still');
  }
}

async function toRoom1(page) {
  await reachScreen(page, 'playpage', 90000);
  if (await page.isVisible('#sr-rating')) await tapElement(page, '#sr-rating .sr-later');
  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  await reachScreen(page, 'main');
  await settle(page);
}

// The brotli size of what the page fetched, as the players' copy (dist/) has it: each file's
// .br twin where there is one.
function brotliBytes(urls) {
  const parts = { code: 0, art: 0, fonts: 0, other: 0 };
  for (const u of new Set(urls)) {
    const file = path.join(shippedServed, decodeURIComponent(new URL(u).pathname));
    if (!fs.existsSync(file) || fs.statSync(file).isDirectory()) continue;
    const br = fs.existsSync(`${file}.br`) ? `${file}.br` : file;
    const size = fs.statSync(br).size;
    const kind = /\.(js|wasm|html)$/.test(file) ? 'code' : /\/art\//.test(file) ? 'art'
      : /\/fonts\//.test(file) ? 'fonts' : 'other';
    parts[kind] += size;
  }
  const kb = (b) => (b / 1000).toFixed(1);
  const total = parts.code + parts.art + parts.fonts + parts.other;
  return `${kb(total)} KB (code ${kb(parts.code)}, art ${kb(parts.art)}, fonts ${kb(parts.fonts)}, ` +
    `other ${kb(parts.other)})`;
}

// Cold starts on the slow link of the players' copy (dist/, the module without debug hooks,
// served as a phone gets it): the first game frame, and the bytes fetched by the time the
// title has stood for a while, untouched (all the first room needs). Then, on the tests'
// copy, the longest task until the title shows and, touched, the music is ready.
async function measureStart(context) {
  const lines = [];
  const server = await serve(shippedServed);
  const shipped = `http://127.0.0.1:${server.address().port}/`;
  try {
    for (const cpu of SMOKE ? [1] : [1, CPU]) {
      const { page } = await profiledPage(context, { cpu, network: slowLink });
      const urls = [];
      page.on('request', (r) => urls.push(r.url()));
      await page.goto(shipped);
      await page.waitForFunction(() => window.srMeasure.firstFrame !== undefined, null, { timeout: 60000 });
      const first = await page.evaluate(() => window.srMeasure.firstFrame);
      let bytes = '';
      if (cpu === 1) {
        await page.waitForTimeout(SMOKE ? 1000 : 10000);
        bytes = `; fetched by the title ${brotliBytes(urls)}`;
      }
      lines.push(`start, slow link, processor ${cpu}x: first game frame ${first.toFixed(0)} ms${bytes}`);
      await page.close();
    }
  } finally {
    server.close();
  }
  const { page } = await profiledPage(context);
  await page.goto(context.srUrl);
  await waitForEngine(page);
  await reachScreen(page, 'playpage', 90000);
  await firstTouch(page);
  await waitFor(page, 'the music to be ready', () => SrSound.state().defined > 0 &&
    !(SrSound.state().pendingRenders > 0));
  lines.push(`start, processor ${CPU}x: longest task from navigation to the title with the music ` +
    `ready ${longText(await longestSince(page, 0))}`);
  await page.close();
  return lines;
}

// A plain Canvas2D page on the same server: room 1's pictures rasterised once at the canvas's
// scale, then drawn with drawImage once a frame over the whole canvas.
async function floorTasks(context) {
  const { page, cdp } = await profiledPage(context);
  await page.goto(`${context.srUrl}manifest.webmanifest`);
  await page.evaluate(async () => {
    const pack = await (await fetch('art/pack.json')).json();
    document.body.innerHTML = '';
    const canvas = document.createElement('canvas');
    canvas.width = 2532; canvas.height = 1170;
    document.body.appendChild(canvas);
    const ctx = canvas.getContext('2d');
    const files = Object.keys(pack.files).filter((f) => f.startsWith('rooms/1/'));
    const bitmaps = [];
    for (const f of files) {
      const img = new Image();
      img.src = URL.createObjectURL(new Blob([pack.files[f]], { type: 'image/svg+xml' }));
      await img.decode().catch(() => null);
      if (!img.width) continue;
      const b = document.createElement('canvas');
      b.width = Math.min(2532, Math.round(img.width * 3.165));
      b.height = Math.min(1170, Math.round(img.height * 2.4375));
      b.getContext('2d').drawImage(img, 0, 0, b.width, b.height);
      bitmaps.push(b);
    }
    const frame = () => {
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      for (const b of bitmaps) ctx.drawImage(b, 0, 0);
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
  await page.waitForTimeout(1000);
  const busy = await mainThreadTasks(page, cdp, SPAN_MS);
  await page.close();
  return busy;
}

async function measurePlay(context) {
  const lines = [];
  const { page, cdp } = await profiledPage(context);
  await page.goto(context.srUrl);
  await waitForEngine(page);
  await toRoom1(page);
  await quiet(page);
  await page.evaluate(() => {
    window.srMeasure.presents = [];
    window.srOnFrame.push((c, s, came) => window.srMeasure.presents.push(performance.now() - came));
  });
  const busy = await mainThreadTasks(page, cdp, SPAN_MS);
  const presents = await page.evaluate(() => window.srMeasure.presents);
  const frames = presents.length;
  const tick = presents.reduce((a, b) => a + b, 0) / Math.max(1, frames);
  const floor = await floorTasks(context);
  lines.push(`room 1, standing: a clock tick's redraw ${tick.toFixed(1)} ms on average (the page's ` +
    `replay of ${frames} frames in ${SPAN_MS / 1000} s); main thread ${busy.perSecond.toFixed(1)} ms a second, ` +
    `longest task ${busy.longest.toFixed(1)} ms; a plain Canvas2D page drawing its ` +
    `pictures every frame: ${floor.perSecond.toFixed(1)} ms a second, longest task ` +
    `${floor.longest.toFixed(1)} ms`);
  if (ROOM_ONLY) {
    await page.close();
    return lines;
  }

  let since = await now(page);
  await tap(page, 'dor/d2');
  await waitFor(page, 'the zoom view', () => JSON.parse(Module.debugState()).views
    .some((v) => v.path.endsWith('/zoom') && v.visible));
  await settle(page);
  lines.push(`zoom view of hotspot 2: longest task ${longText(await longestSince(page, since))}`);
  await tap(page, 'room/Down_btn');
  await settle(page);

  const visits = [];
  const seen = new Set(['main']);
  // Right through the house, then back to room 1 to the left.
  for (const [round, arrow] of [[0, 'Right_btn'], [1, 'Left_btn']]) {
    const stats = () => page.evaluate(() => (SrPictures.stats ? SrPictures.stats() : null));
    const rasterisedBefore = (await stats())?.rasterised;
    for (let step = 0; step < (SMOKE ? 1 : 7); ++step) {
      since = await now(page);
      // A locked door keeps the player in the room: the walk ends there.
      if (!(await walkBy(page, arrow))) break;
      await settle(page);
      const label = root(await state(page)).label;
      if (round === 0 && !seen.has(label)) {
        seen.add(label);
        visits.push(`${label} ${longText(await longestSince(page, since))}`);
      }
    }
    const held = await stats();
    if (round === 0) {
      lines.push(`first visits, longest task: ${visits.join(', ')}`);
    } else if (held) {
      lines.push(`after every room: picture bitmaps ${(held.bitmapBytes / 1048576).toFixed(1)} MiB ` +
        `(${held.bitmaps} held, ${held.evicted} evicted, ${held.blobs ?? 0} kept as PNG blobs, ` +
        `${held.restored ?? 0} brought back from them); rasterised again walking back: ` +
        `${held.rasterised - rasterisedBefore}`);
    }
  }
  check(visits.length > 0, 'no room reached by walking right');

  // Continue: the game saved on going to the background, the page loaded again (no bitmaps
  // kept), Continue tapped on the title; how soon the room shows, and the longest task until
  // its pictures are all drawn.
  const room = root(await state(page)).frame;
  await setVisible(page, false);
  await page.reload();
  await waitForEngine(page);
  await reachScreen(page, 'playpage', 90000);
  await page.waitForFunction(() => SrPictures.pending() === 0, null, { timeout, polling: 50 });
  if (await page.isVisible('#sr-rating')) await tapElement(page, '#sr-rating .sr-later');
  const load = view(await state(page), 'loadbtn');
  check(load && load.frame === 2, `the title does not offer Continue: ${JSON.stringify(load)}`);
  await page.evaluate(() => {
    window.srMeasure.shown = undefined;
    window.srOnFrame.push(() => {
      if (window.srMeasure.shown !== undefined) return;
      const s = JSON.parse(Module.debugState());
      if (s.views.find((v) => v.path === 'Ads').label === 'main') window.srMeasure.shown = performance.now();
    });
  });
  since = await now(page);
  await tap(page, 'loadbtn');
  await reachScreen(page, 'main');
  await settle(page);
  const shown = await page.evaluate(() => window.srMeasure.shown);
  lines.push(`Continue into room frame ${room}: shown ${(shown - since).toFixed(0)} ms after the tap; ` +
    `longest task until its pictures are drawn ${longText(await longestSince(page, since))}`);
  await page.close();
  return lines;
}

withBrowser('phone measure', served, async (context, url) => {
  context.srUrl = url;
  if (!ROOM_ONLY) for (const line of await measureStart(context)) console.log(line);
  for (const line of await measurePlay(context)) console.log(line);
  return 'measured';
});
