// Browser test of the display fit, by touch: on a landscape phone (844 x 390), a portrait
// phone (390 x 844) and a tablet (1024 x 768), with the stage stretched (the default) and with
// "Keep proportions": where the canvas stands, that a finger's touch reaches the engine at the
// stage point under it, that portrait shows the "turn your device" picture, that the menu's
// switch changes the fit and the browser remembers it over a reload, that its full-screen
// switch enters and leaves full screen by a finger's tap and follows the browser's own exit,
// and that every button of the title, a room and the options menu takes touch over at least
// 44 x 44 CSS px on the phone.
//
// Usage: node tests/fit.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, shotsDir, reachScreen, stage, stageBox, startOnTitle, state, tap, viewport,
  waitFor, waitForView, watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const KEEP_KEY = 'sevenrooms.keepProportions';
const shapes = [
  { name: 'landscape phone', width: 844, height: 390 },
  { name: 'portrait phone', width: 390, height: 844 },
  { name: 'tablet', width: 1024, height: 768 },
];
const minTouchPx = 44;

// Where the canvas must stand in a window of `shape` (no banner on the title screen).
function expectedBox(shape, keep) {
  if (!keep) return { left: 0, top: 0, width: shape.width, height: shape.height };
  const scale = Math.min(shape.width / stage.width, shape.height / stage.height);
  const width = stage.width * scale;
  const height = stage.height * scale;
  return { left: (shape.width - width) / 2, top: (shape.height - height) / 2, width, height };
}

function near(a, b, what) {
  check(Math.abs(a - b) <= 1, `${what}: ${a} where ${b} was expected`);
}

// Records the stage points the engine receives from the page.
async function recordTouches(page) {
  await page.evaluate(() => {
    window.srTouches = [];
    // The module's export may replace itself on its first call; the recorder stays in front.
    let down = Module._sr_pointer_down;
    const recorder = (x, y) => {
      window.srTouches.push({ x, y });
      down(x, y);
    };
    Object.defineProperty(Module, '_sr_pointer_down', {
      configurable: true,
      get: () => recorder,
      set: (f) => { down = f; },
    });
  });
}

// A finger on stage points where nothing reacts (the title's window and bookshelf, its
// corners): each must reach the engine at that point.
async function checkTouchMapping(page, box, label) {
  await page.evaluate(() => { window.srTouches = []; });
  const points = [{ x: 60, y: 300 }, { x: 740, y: 70 }, { x: 4, y: 4 }, { x: 796, y: 330 }];
  for (const p of points) {
    await page.touchscreen.tap(box.left + (p.x * box.width) / stage.width,
      box.top + (p.y * box.height) / stage.height);
    await page.waitForTimeout(60);
  }
  const got = await page.evaluate(() => window.srTouches);
  check(got.length === points.length, `${label}: ${got.length} of ${points.length} touches arrived`);
  points.forEach((p, i) => {
    near(got[i].x, p.x, `${label}: touch ${i} x`);
    near(got[i].y, p.y, `${label}: touch ${i} y`);
  });
}

async function checkShape(page, shape, keep) {
  const label = `${shape.name}, ${keep ? 'keep proportions' : 'stretched'}`;
  await page.setViewportSize(shape);
  await page.waitForTimeout(150);
  const portrait = shape.height > shape.width;
  const turn = await page.isVisible('#sr-turn');
  const hidden = await page.evaluate(() => document.getElementById('stage').style.visibility === 'hidden');
  check(turn === portrait && hidden === portrait,
    `${label}: turn picture ${turn ? 'shown' : 'not shown'}, game ${hidden ? 'hidden' : 'shown'}`);
  if (portrait) {
    await page.screenshot({ path: path.join(served, `fit-portrait${keep ? '-keep' : ''}.png`) });
    return `${shape.name}: turn picture`;
  }
  const box = await stageBox(page);
  const want = expectedBox(shape, keep);
  for (const k of ['left', 'top', 'width', 'height']) near(box[k], want[k], `${label}: canvas ${k}`);
  const backing = await page.evaluate(() => {
    const c = document.getElementById('stage');
    return { width: c.width, height: c.height, ratio: window.devicePixelRatio };
  });
  near(backing.width, Math.round(want.width * backing.ratio), `${label}: backing width`);
  await checkTouchMapping(page, box, label);
  await page.screenshot({ path: path.join(served, `fit-${shape.width}x${shape.height}${keep ? '-keep' : ''}.png`) });
  return `${shape.name}: ${keep ? 'bands' : 'stretched'}`;
}

// The CSS-pixel extent, through its reachable point, over which a touch finds the view.
async function touchExtent(page, name, box) {
  return page.evaluate(({ name, box, stageSize }) => {
    const reach = JSON.parse(Module.viewPoint(name));
    if (reach.error) return { error: reach.error };
    const target = Module.viewAt(reach.x, reach.y);
    const along = (dx, dy) => {
      let n = 0;
      while (n < 400 && Module.viewAt(reach.x + dx * (n + 1) * 0.5, reach.y + dy * (n + 1) * 0.5) === target) ++n;
      return n * 0.5;
    };
    const w = along(1, 0) + along(-1, 0);
    const h = along(0, 1) + along(0, -1);
    return { width: (w * box.width) / stageSize.width, height: (h * box.height) / stageSize.height };
  }, { name, box, stageSize: stage });
}

async function checkTouchSizes(page, names, where) {
  const box = await stageBox(page);
  const sizes = [];
  for (const name of names) {
    const e = await touchExtent(page, name, box);
    check(!e.error, `${where}: ${name}: ${e.error}`);
    check(e.width >= minTouchPx && e.height >= minTouchPx,
      `${where}: ${name} takes touch over ${e.width.toFixed(1)} x ${e.height.toFixed(1)} CSS px`);
    sizes.push(Math.min(e.width, e.height));
  }
  return Math.min(...sizes);
}

// The title screen of a fresh page, with every touch recorded from then on.
async function startRecordingOnTitle(page, url) {
  await startOnTitle(page, url);
  await recordTouches(page);
}

withBrowser('web fit', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);
  const seen = [];

  // Stretched (nothing stored yet), then with the setting stored as the menu leaves it.
  await startRecordingOnTitle(page, url);
  for (const shape of shapes) seen.push(await checkShape(page, shape, false));
  await page.evaluate((key) => localStorage.setItem(key, '1'), KEEP_KEY);
  await startRecordingOnTitle(page, url);
  for (const shape of shapes) seen.push(await checkShape(page, shape, true));
  await page.evaluate((key) => localStorage.removeItem(key), KEEP_KEY);

  // On the phone, stretched: the title's buttons, then a room's and the menu's.
  await page.setViewportSize(viewport);
  await startRecordingOnTitle(page, url);
  let smallest = await checkTouchSizes(page, ['play_btn', 'rateBtn', 'privacy_btn'], 'title');
  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  await page.evaluate(() => Module.debugSkip(3000));
  await reachScreen(page, 'main');
  smallest = Math.min(smallest, await checkTouchSizes(page,
    ['menubtn', 'walk_btn', 'Right_btn', 'Down_Arr', 'Up_Arr'], 'room 1'));
  await tap(page, 'menubtn');
  await waitFor(page, 'the options menu', () => JSON.parse(Module.debugState()).views
    .some((v) => v.path.endsWith('/menubg') && v.y === 0));
  smallest = Math.min(smallest, await checkTouchSizes(page,
    ['bg_snd', 'e_snd', 'fit_btn', 'lang_btn', 'fullscreen_btn', 'menubg/rateBtn', 'menuclose_btn'],
    'options menu'));
  await page.screenshot({ path: path.join(shotsDir, 'fit-menu.png') });

  // The menu's full-screen switch shows the page's state and turns it over from the tap (the
  // browser grants full screen only within a gesture: the first tap of the game asked for it
  // already, so one of the two taps asks again), and follows the browser's own way out.
  check(await page.evaluate(() => SrPage.offersFullScreen()), 'the page offers no full screen');
  const showsFullScreen = async (on, what) => {
    await waitFor(page, what, (want) => !!document.fullscreenElement === want, on);
    await waitForView(page, `${what}, on the switch`, 'fullscreen_btn',
      (v) => v && v.visible && v.frame === (on ? 2 : 1));
  };
  const wasFull = await page.evaluate(() => !!document.fullscreenElement);
  await tap(page, 'fullscreen_btn');
  await showsFullScreen(!wasFull, `full screen ${wasFull ? 'left' : 'entered'} by the switch`);
  await tap(page, 'fullscreen_btn');
  await showsFullScreen(wasFull, `full screen ${wasFull ? 'entered' : 'left'} by the switch`);
  if (!wasFull) {
    await tap(page, 'fullscreen_btn');
    await showsFullScreen(true, 'full screen entered by the switch');
  }
  await page.evaluate(() => document.exitFullscreen());
  await showsFullScreen(false, 'full screen left by the browser');

  // The menu's switch: bands at once, remembered by the browser over a reload.
  await tap(page, 'fit_btn');
  await waitFor(page, 'the stage to keep its proportions', (key) => {
    const r = document.getElementById('stage').getBoundingClientRect();
    return localStorage.getItem(key) === '1' && Math.abs(r.width / r.height - 800 / 480) < 0.01;
  }, KEEP_KEY);
  await page.screenshot({ path: path.join(shotsDir, 'fit-menu-keep.png') });
  await startRecordingOnTitle(page, url);
  // The title has no banner: the whole height, with bands beside.
  const after = await stageBox(page);
  for (const k of ['left', 'top', 'width', 'height']) {
    near(after[k], expectedBox(viewport, true)[k], `canvas ${k} after a reload with Keep proportions`);
  }
  check((await state(page)).views.length > 0, 'no views after the reload');
  await checkErrors();
  return `${seen.join('; ')}; touches land where drawn; smallest touch area ` +
    `${smallest.toFixed(1)} CSS px; the menu switch keeps proportions over a reload; its ` +
    'full-screen switch enters and leaves full screen';
});
