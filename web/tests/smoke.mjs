// Browser smoke test of the web target. Serves build/web on a free localhost port, opens it in
// headless Chromium as a landscape phone with a touch screen, and checks that the engine runs,
// draws the stretched stage over the whole window, and that finger taps and mouse clicks on the
// demo's button reach the engine at the right place. Leaves a screenshot in build/web/shots/smoke.png.
//
// Usage: node tests/smoke.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, shotsDir, client, defaultServed, Failure, stage, state, viewport, waitFor, waitForEngine,
  watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
// The demo's button: 200 x 80 centred at (400, 300) on the stage.
const button = { left: 300, right: 500, top: 260, bottom: 340, x: 400, y: 300 };

function view(s, name) {
  const v = s.views.find((entry) => entry.path === `demo/${name}`);
  check(v, `no view demo/${name} in the debug state`);
  return v;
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

// A finger put down at `from`, slid to `to` in a few steps and lifted there (the touch
// screen's own events; a tap is all Playwright's touch screen makes).
async function slide(cdp, from, to) {
  const steps = 4;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
  for (let i = 1; i <= steps; ++i) {
    const at = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [at] });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function run(browserContext, url) {
  const page = browserContext.pages()[0] || (await browserContext.newPage());
  const checkErrors = watchErrors(page);

  await page.goto(`${url}?demo`);
  await waitForEngine(page);
  check(await page.evaluate(() => Module.replayerMatchesEngine()),
        'the JavaScript replayer reads drawing commands with other argument counts than the engine');
  const differing = await page.evaluate(() => Module.answersDifferingFromEngine());
  check(differing.length === 0,
        `the page numbers these service answers otherwise than the engine: ${differing}`);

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
  const centre = client(reach);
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
  await page.screenshot({ path: path.join(shotsDir, 'smoke.png') });

  // Where touches land: the stretch (not uniform here) must be undone exactly. Fingers tap;
  // the mouse cases check that a desktop browser's mouse counts only as a plain left click.
  const cases = [
    { what: 'a mouse click on the button', input: 'click', at: { x: button.x, y: button.y }, counts: true },
    { what: 'a tap just inside the left edge', input: 'tap', at: { x: button.left + 6, y: button.y }, counts: true },
    { what: 'a tap just outside the left edge', input: 'tap', at: { x: button.left - 6, y: button.y }, counts: false },
    { what: 'a tap just inside the bottom edge', input: 'tap', at: { x: button.x, y: button.bottom - 6 }, counts: true },
    { what: 'a tap just outside the bottom edge', input: 'tap', at: { x: button.x, y: button.bottom + 6 }, counts: false },
    { what: 'a finger pressed on the button and slid off it', input: 'slide-off', at: { x: button.x, y: button.y }, counts: false },
    { what: 'a right click on the button', input: 'right-click', at: { x: button.x, y: button.y }, counts: false },
  ];
  const finger = await browserContext.newCDPSession(page);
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
      await slide(finger, p, client({ x: 100, y: 100 }, viewport));
    }
    // A marker tap on the button after each case shows the case's own effect once it is done.
    if (c.counts) taps += 1;
    await page.touchscreen.tap(centre.x, centre.y);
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

  await checkErrors();
  return cases.length + 4;
}

withBrowser('web smoke', served, async (context, url) => {
  const checks = await run(context, url);
  return `${checks} checks passed; screenshot ${path.join(shotsDir, 'smoke.png')}`;
});
