// What the browser tests share: the game's own server for the installed game,
// headless Chromium as a landscape phone with a touch screen, waiting on the engine's debug
// state, and finding and tapping the game's views.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../tools/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
// The tests play the installed game with the debug build of its module (scripts/build-web.sh);
// the install test plays dist/ itself, as the players get it.
export const defaultServed = path.join(here, '../../build/web/test-dist');
export const shippedServed = path.join(here, '../../dist');
// Where the tests leave their screenshots: beside the build, never in what is served.
export const shotsDir = path.join(here, '../../build/web/shots');
export const viewport = { width: 844, height: 390 };
export const stage = { width: 800, height: 480 };
export const timeout = 20000;

export class Failure extends Error {}
export function check(ok, message) {
  if (!ok) throw new Failure(message);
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

// Serves `served`, runs `body(context, baseUrl, server)` in a fresh browser profile, and reports.
// `locale` is the browser's language (its navigator.languages).
export async function withBrowser(name, served, body, { locale = 'en-US' } = {}) {
  try {
    for (const file of ['index.html', 'sevenrooms.js', 'sevenrooms.wasm', 'canvas-replay.js', 'page.js']) {
      check(fs.existsSync(path.join(served, file)),
        `${path.join(served, file)} is missing: build and install the web preset first`);
    }
    fs.mkdirSync(shotsDir, { recursive: true });
    const server = await serve(served);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-chromium-'));
    let context;
    try {
      context = await chromium.launchPersistentContext(profile, {
        executablePath: findChromium(),
        headless: true,
        args: ['--disable-gpu', '--disable-quic', '--no-first-run',
          '--disable-background-networking', '--disable-component-update', '--disable-sync'],
        viewport,
        deviceScaleFactor: 3,
        hasTouch: true,
        isMobile: true,
        locale,
      });
      const summary = await body(context, `http://127.0.0.1:${server.address().port}/`, server);
      console.log(`${name}: ${summary}`);
    } finally {
      if (context) await context.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  } catch (e) {
    console.error(`${name} FAILED: ${e instanceof Failure ? e.message : e.stack || e}`);
    process.exit(1);
  }
}

// An init script (page.addInitScript(watchFrames)): after the page draws each frame the engine
// hands over, calls every function of window.srOnFrame with the frame's commands (a view of the
// module's memory, valid only during the call), its strings and the page time the frame came.
export function watchFrames() {
  window.srOnFrame = [];
  const module = window.Module || (window.Module = {});
  let present = null;
  Object.defineProperty(module, 'srPresent', {
    configurable: true,
    set(f) { present = f; },
    get() {
      return (commands, strings) => {
        const came = performance.now();
        present(commands, strings);
        for (const f of window.srOnFrame) f(commands, strings, came);
      };
    },
  });
}

// Collects the page's errors: uncaught exceptions, console errors and the page's own list.
export function watchErrors(page) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  return async () => {
    const all = [...errors, ...(await page.evaluate(() => Module.srErrors || []))];
    check(all.length === 0, `errors in the page:\n  ${all.join('\n  ')}`);
  };
}

export async function state(page) {
  const parsed = JSON.parse(await page.evaluate(() => Module.debugState()));
  check(!parsed.error, `debug state: ${parsed.error}`);
  return parsed;
}

export async function waitFor(page, what, predicate, arg) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 50 });
  } catch (e) {
    const s = await page.evaluate(() => Module.debugState && Module.debugState()).catch(() => '');
    throw new Failure(`timed out waiting for ${what}; state: ${s}`);
  }
}

export async function waitForEngine(page) {
  await waitFor(page, 'the engine to draw its first frame', () =>
    typeof Module.debugState === 'function' && Module.calledRun &&
    JSON.parse(Module.debugState()).presented > 0);
}

// The client (CSS pixel) point of a stage point: the stage is stretched over the viewport.
export function client(point, size = viewport) {
  return { x: (point.x * size.width) / stage.width, y: (point.y * size.height) / stage.height };
}

// Makes the page look hidden or visible to its scripts and sends the change, as a browser
// does when the tab goes to the background or comes back.
export async function setVisible(page, visible) {
  await page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (v ? 'visible' : 'hidden') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => !v });
    document.dispatchEvent(new Event('visibilitychange'));
  }, visible);
}

// The root view of the game's screens.
export function root(s) {
  const v = s.views.find((e) => e.path === 'Ads');
  check(v, 'no root view Ads');
  return v;
}

// The first view in the debug state whose path ends with `name` (a name or a `/` path).
export function view(s, name) {
  return s.views.find((e) => e.path.endsWith(`/${name}`));
}

// Closes by finger a house interstitial or video on screen (once its close button shows);
// whether one covered the game.
export async function closeHouseAds(page) {
  let covered = false;
  for (const overlay of ['#sr-interstitial', '#sr-video']) {
    if (!(await page.isVisible(overlay))) continue;
    covered = true;
    if (await page.isVisible(`${overlay} .sr-close`)) await tapElement(page, `${overlay} .sr-close`);
  }
  return covered;
}

// Waits for the screen `label` with input unlocked and no house ad over it, closing any house
// interstitial or video that comes on screen meanwhile.
export async function reachScreen(page, label, ms = timeout) {
  const until = Date.now() + ms;
  for (;;) {
    const covered = await closeHouseAds(page);
    const s = await state(page);
    if (!covered && root(s).label === label && !s.locked) return s;
    check(Date.now() < until, `screen "${label}" not reached; on "${root(s).label}" (locked ${s.locked})`);
    await page.waitForTimeout(100);
  }
}

// Waits until `test` holds for the debug-state entry of the view at `name` (undefined when
// there is none) with input unlocked; returns that state.
export async function waitForView(page, what, name, test) {
  const until = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (!s.locked && test(view(s, name))) return s;
    check(Date.now() < until, `timed out waiting for ${what}; ${name} is ${JSON.stringify(view(s, name))}`);
    await page.waitForTimeout(50);
  }
}

// Where the canvas is now, in CSS pixels: the stage is stretched over it, and it leaves room
// for a banner below it.
export function stageBox(page) {
  return page.evaluate(() => {
    const r = document.getElementById('stage').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
}

// The client (CSS pixel) point of a stage point, where the canvas is now.
export async function clientOnCanvas(page, point) {
  const box = await stageBox(page);
  return {
    x: box.left + (point.x * box.width) / stage.width,
    y: box.top + (point.y * box.height) / stage.height,
  };
}

// Taps the middle of the page element `selector` (an overlay's button) with a finger, once it
// is visible; fails if something else is on top there, since a finger would hit that instead.
export async function tapElement(page, selector) {
  const element = await page.waitForSelector(selector, { state: 'visible', timeout });
  const box = await element.boundingBox();
  check(box, `${selector} has no box on the page`);
  const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const onTop = await page.evaluate(({ x, y, sel }) => {
    const hit = document.elementFromPoint(x, y);
    return !!hit && hit.closest(sel) !== null;
  }, { ...at, sel: selector });
  check(onTop, `${selector} is covered at its middle`);
  await page.touchscreen.tap(at.x, at.y);
}

// Taps the one view at `path` with a finger, at the point where the engine says a hit test
// finds it.
export async function tap(page, path) {
  const reach = JSON.parse(await page.evaluate((n) => Module.viewPoint(n), path));
  check(!reach.error, `${path}: ${reach.error}`);
  const p = await clientOnCanvas(page, reach);
  await page.touchscreen.tap(p.x, p.y);
}

// Taps the room arrow `arrow` and waits for the room to change: false where it cannot (no such
// arrow here, a wall, or a locked door that keeps the player in the room).
export async function walkBy(page, arrow) {
  const before = root(await state(page)).label;
  if (JSON.parse(await page.evaluate((a) => Module.viewPoint(a), arrow)).error) return false;
  await tap(page, arrow);
  return page.waitForFunction((b) => {
    const s = JSON.parse(Module.debugState());
    return !s.locked && s.views.find((v) => v.path === 'Ads').label !== b;
  }, before, { timeout: 5000, polling: 50 }).then(() => true, () => false);
}

// A finger on the stage's top left corner, where no screen has a button: the page's first
// touch, after which the audio may start and the sound worker and the rest of the art come.
export async function firstTouch(page) {
  const p = await clientOnCanvas(page, { x: 10, y: 10 });
  await page.touchscreen.tap(p.x, p.y);
}

// Play and Next by finger, from the title screen to room 1 of a new game.
export async function playToFirstRoom(page) {
  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  return reachScreen(page, 'main');
}

// A fresh page on the title screen, the start-up's interstitial and a rating prompt (a later
// launch asks for one) answered by a finger.
export async function startOnTitle(page, url) {
  await page.goto(url);
  await waitForEngine(page);
  await page.evaluate(() => Module.debugSkip(12000));
  await reachScreen(page, 'playpage');
  await page.waitForTimeout(300);
  for (const [close, card] of [['#sr-interstitial .sr-close', '#sr-interstitial'],
    ['#sr-rating .sr-later', '#sr-rating']]) {
    if (!(await page.isVisible(close))) continue;
    await tapElement(page, close);
    await page.waitForSelector(card, { state: 'detached' });
  }
}
