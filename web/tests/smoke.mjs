// Browser smoke test of the web target. Serves build/web on a free localhost port, opens it in
// headless Chromium as a landscape phone with a touch screen, and checks that the engine runs,
// draws the stretched stage over the whole window, and that finger taps and mouse clicks on the
// demo's button reach the engine at the right place. Leaves a screenshot in build/web/smoke.png.
//
// Usage: node tests/smoke.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const served = path.resolve(process.argv[2] || path.join(here, '../../build/web'));
const viewport = { width: 844, height: 390 };
const deviceScaleFactor = 2;
const stage = { width: 800, height: 480 };
// The demo's button: 200 x 80 centred at (400, 300) on the stage.
const button = { left: 300, right: 500, top: 260, bottom: 340, x: 400, y: 300 };
const timeout = 20000;

class Failure extends Error {}
function check(ok, message) {
  if (!ok) throw new Failure(message);
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
};

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end('not found');
      return;
    }
    res.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-store',
    });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Failure('no chromium on PATH (set CHROMIUM to the browser)');
}

async function state(page) {
  const text = await page.evaluate(() => Module.debugState());
  const parsed = JSON.parse(text);
  check(!parsed.error, `debug state: ${parsed.error}`);
  return parsed;
}

function view(s, name) {
  const v = s.views.find((entry) => entry.path === `demo/${name}`);
  check(v, `no view demo/${name} in the debug state`);
  return v;
}

// The client (CSS pixel) point of a stage point: the stage is stretched over the viewport.
function client(point, size) {
  return { x: (point.x * size.width) / stage.width, y: (point.y * size.height) / stage.height };
}

// The colour of the canvas at a stage point, read back from the canvas itself.
async function pixel(page, point) {
  return page.evaluate(({ x, y, w, h }) => {
    const canvas = document.getElementById('stage');
    const px = Math.min(canvas.width - 1, Math.floor((x * canvas.width) / w));
    const py = Math.min(canvas.height - 1, Math.floor((y * canvas.height) / h));
    const d = canvas.getContext('2d').getImageData(px, py, 1, 1).data;
    return { r: d[0], g: d[1], b: d[2] };
  }, { ...point, w: stage.width, h: stage.height });
}

async function waitFor(page, what, predicate, arg) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 50 });
  } catch (e) {
    const s = await page.evaluate(() => Module.debugState && Module.debugState()).catch(() => '');
    throw new Failure(`timed out waiting for ${what}; state: ${s}`);
  }
}

async function waitForTaps(page, n) {
  await waitFor(page, `counter "taps: ${n}"`, (want) => {
    const s = JSON.parse(Module.debugState());
    return s.views.some((v) => v.path === 'demo/counter' && v.text === want);
  }, `taps: ${n}`);
}

async function checkFillsWindow(page, size) {
  const layout = await page.evaluate(() => {
    const canvas = document.getElementById('stage');
    const box = canvas.getBoundingClientRect();
    return {
      left: box.left, top: box.top, width: box.width, height: box.height,
      pixelsWide: canvas.width, pixelsHigh: canvas.height, ratio: window.devicePixelRatio,
    };
  });
  check(layout.left === 0 && layout.top === 0 && layout.width === size.width &&
        layout.height === size.height,
        `canvas does not cover the ${size.width}x${size.height} window: ${JSON.stringify(layout)}`);
  check(layout.pixelsWide === Math.round(size.width * layout.ratio) &&
        layout.pixelsHigh === Math.round(size.height * layout.ratio),
        `canvas is not at device resolution: ${JSON.stringify(layout)}`);
  // The demo's background gradient reaches every corner (nothing letterboxed or left black).
  for (const corner of [{ x: 1, y: 1 }, { x: 799, y: 1 }, { x: 1, y: 479 }, { x: 799, y: 479 }]) {
    const c = await pixel(page, corner);
    check(c.b > c.r && c.b >= 20, `corner ${JSON.stringify(corner)} is not background: ${JSON.stringify(c)}`);
  }
}

async function run(browserContext, url) {
  const page = browserContext.pages()[0] || (await browserContext.newPage());
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') pageErrors.push(m.text());
  });

  await page.goto(url);
  await waitFor(page, 'the engine to draw its first frame', () =>
    typeof Module.debugState === 'function' && Module.calledRun &&
    JSON.parse(Module.debugState()).presented > 0);
  check(await page.evaluate(() => Module.replayerMatchesEngine()),
        'the JavaScript replayer reads drawing commands with other argument counts than the engine');

  let s = await state(page);
  check(view(s, 'lamp').frame === 1 && view(s, 'counter').text === 'taps: 0',
        `unexpected start state: ${JSON.stringify(s)}`);
  await checkFillsWindow(page, viewport);
  const lampOff = await pixel(page, { x: 400, y: 160 });
  check(Math.abs(lampOff.r - lampOff.b) < 40, `lamp should start grey: ${JSON.stringify(lampOff)}`);

  // The engine's own idea of where a finger reaches the button matches the demo's layout.
  const reach = JSON.parse(await page.evaluate(() => Module.viewPoint('button')));
  check(!reach.error, `button: ${reach.error}`);
  check(reach.x > button.left && reach.x < button.right && reach.y > button.top &&
        reach.y < button.bottom, `button reached at ${JSON.stringify(reach)}`);

  // A finger tap: the lamp lights, the counter counts, the slider tweens across as time runs.
  const centre = client(reach, viewport);
  await page.touchscreen.tap(centre.x, centre.y);
  await waitForTaps(page, 1);
  s = await state(page);
  check(view(s, 'lamp').frame === 2, `the tap did not switch the lamp on: ${JSON.stringify(s)}`);
  await waitFor(page, 'the slider to arrive at x 640', () => {
    const v = JSON.parse(Module.debugState()).views.find((e) => e.path === 'demo/slider');
    return Math.abs(v.x - 640) < 1e-6;
  });
  await waitFor(page, 'the lit lamp to be drawn', ({ w, h }) => {
    const canvas = document.getElementById('stage');
    const d = canvas.getContext('2d')
      .getImageData(Math.floor((400 * canvas.width) / w), Math.floor((160 * canvas.height) / h), 1, 1).data;
    return d[0] > 200 && d[1] > 180 && d[2] < d[0] - 40;
  }, { w: stage.width, h: stage.height });
  await page.screenshot({ path: path.join(served, 'smoke.png') });

  // Where touches land: the stretch (not uniform here) must be undone exactly.
  const cases = [
    { what: 'a mouse click on the button', input: 'click', at: { x: button.x, y: button.y }, counts: true },
    { what: 'a tap just inside the left edge', input: 'tap', at: { x: button.left + 6, y: button.y }, counts: true },
    { what: 'a tap just outside the left edge', input: 'tap', at: { x: button.left - 6, y: button.y }, counts: false },
    { what: 'a tap just inside the bottom edge', input: 'tap', at: { x: button.x, y: button.bottom - 6 }, counts: true },
    { what: 'a tap just outside the bottom edge', input: 'tap', at: { x: button.x, y: button.bottom + 6 }, counts: false },
    { what: 'a mouse press on the button released off it', input: 'drag-off', at: { x: button.x, y: button.y }, counts: false },
    { what: 'a right click on the button', input: 'right-click', at: { x: button.x, y: button.y }, counts: false },
  ];
  let taps = 1;
  for (const c of cases) {
    const p = client(c.at, viewport);
    if (c.input === 'tap') {
      await page.touchscreen.tap(p.x, p.y);
    } else if (c.input === 'click') {
      await page.mouse.click(p.x, p.y);
    } else if (c.input === 'right-click') {
      await page.mouse.click(p.x, p.y, { button: 'right' });
    } else {
      const away = client({ x: 100, y: 100 }, viewport);
      await page.mouse.move(p.x, p.y);
      await page.mouse.down();
      await page.mouse.move(away.x, away.y, { steps: 4 });
      await page.mouse.up();
    }
    // A marker tap on the button after each case shows the case's own effect once it is done.
    if (c.counts) taps += 1;
    await page.mouse.click(centre.x, centre.y);
    taps += 1;
    try {
      await waitForTaps(page, taps);
    } catch (e) {
      throw new Failure(`${c.what}: ${c.counts ? 'not counted' : 'counted'} (${e.message})`);
    }
    s = await state(page);
    check(view(s, 'lamp').frame === (taps % 2 === 1 ? 2 : 1), `${c.what}: lamp out of step with the taps`);
  }

  // Turning the phone: the canvas follows the window and the last frame is drawn again.
  const portrait = { width: 390, height: 844 };
  await page.setViewportSize(portrait);
  await waitFor(page, 'the canvas to follow the window', (w) =>
    document.getElementById('stage').width === Math.round(w * window.devicePixelRatio), portrait.width);
  await checkFillsWindow(page, portrait);

  const errors = [...pageErrors, ...(await page.evaluate(() => Module.srErrors || []))];
  check(errors.length === 0, `errors in the page:\n  ${errors.join('\n  ')}`);
  return cases.length + 4;
}

async function main() {
  for (const file of ['index.html', 'sevenrooms.js', 'sevenrooms.wasm', 'canvas-replay.js', 'page.js']) {
    check(fs.existsSync(path.join(served, file)), `${path.join(served, file)} is missing: build the web preset first`);
  }
  const server = await serve(served);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-chromium-'));
  let context;
  try {
    context = await chromium.launchPersistentContext(profile, {
      executablePath: findChromium(),
      headless: true,
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'],
      viewport,
      deviceScaleFactor,
      hasTouch: true,
      isMobile: true,
    });
    const checks = await run(context, `http://127.0.0.1:${server.address().port}/`);
    console.log(`web smoke: ${checks} checks passed; screenshot ${path.join(served, 'smoke.png')}`);
  } finally {
    if (context) await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`web smoke FAILED: ${e instanceof Failure ? e.message : e.stack || e}`);
  process.exit(1);
});
