// Browser test of a game played by finger alone, house ads included, on a landscape phone:
// the start-up interstitial closed by a tap on its button, Play, Next, room 1's hotspot 2 and
// item 1 taken; then the last seconds before an ad break watched frame by frame (the countdown
// says the seconds left, one a counted second, in its warning look from 10, and the card
// appears in the frame the break shows it and in no other); then the break's interstitial
// stays up for 20 s of page time, during which the game is deactivated: the clock does not
// count, the music is silent and the store holds the record saved when the ad appeared; after
// it is closed the clock counts and the music plays again. Last, the hint offer accepted and its video closed by a finger, which
// opens the walkthrough page.
//
// Usage: node tests/touch_ads.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, reachScreen, state, tap, tapElement, view, waitFor, waitForEngine,
  waitForView, watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const STORE = 'qmtvbr83sk27';
const startupMs = 30000;
const adHoldMs = 20000;
// The ad countdown runs 300 counted seconds; the test skips most of them and watches the
// last ones.
const skipToBreakMs = 284000;
const warnSeconds = 10;

// Records, from now on, what each drawn frame says: the game's time, the countdown's text and
// frame, the break holder's label and the break's frame; and, at the moment the house card is
// put on the page, the same taken then.
async function watchCountdown(page) {
  await page.evaluate(() => {
    const pick = () => {
      const views = JSON.parse(Module.debugState());
      const find = (name) => views.views.find((e) => e.path.endsWith(`/${name}`));
      const txt1 = find('txt1'), holder = find('nMc'), ins = find('nMc/ins');
      return { timeMs: views.timeMs, text: txt1 && txt1.text, frame: txt1 && txt1.frame,
        label: holder && holder.label, insFrame: ins ? ins.frame : 0 };
    };
    window.countdownSamples = [];
    window.cardShownAt = null;
    const sample = () => {
      window.countdownSamples.push(pick());
      if (!window.cardShownAt) requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
    new MutationObserver((changes, observer) => {
      if (!document.getElementById('sr-interstitial')) return;
      window.cardShownAt = pick();
      observer.disconnect();
    }).observe(document.body, { childList: true });
  });
}

// What the countdown said before the card came: one second fewer for each counted second, in
// the warning look from `warnSeconds`, "1" until the break starts; the card in the break's frame
// that shows it (100).
function checkCountdown(samples, shownAt) {
  check(shownAt, 'the card never came');
  check(shownAt.label === 'adv' && shownAt.insFrame === 100,
    `the card came out of turn: ${JSON.stringify(shownAt)}`);
  const changes = samples.filter((e, i) => i === 0 || e.text !== samples[i - 1].text);
  const start = changes.findIndex((e) => e.label === 'adv');
  check(start > 1, `the break's start was not seen: ${JSON.stringify(changes)}`);
  for (let i = 1; i < start; ++i) {
    const [before, now] = [changes[i - 1], changes[i]];
    check(Number(now.text) === Number(before.text) - 1,
      `the countdown went from ${before.text} to ${now.text}`);
    check(Math.round((now.timeMs - before.timeMs) / 1000) === 1,
      `the countdown moved after ${now.timeMs - before.timeMs} ms of play`);
    check(now.frame === (Number(now.text) <= warnSeconds ? 2 : 1),
      `the countdown at ${now.text} s shows frame ${now.frame}`);
  }
  check(changes[start - 1].text === '1' && changes[start].text === '0',
    `the break started with the countdown at ${changes[start - 1].text}`);
  return changes[0].text;
}

// The play clock as the player reads it, in seconds.
function clockSeconds(s) {
  const text = view(s, 'timer_txt')?.text || '';
  const match = /^(\d+):(\d\d)$/.exec(text);
  check(match, `the clock shows ${JSON.stringify(text)}`);
  return Number(match[1]) * 60 + Number(match[2]);
}

const loopsPlaying = (page) => page.evaluate(() => SrSound.state().loops);

// Waits until the game's lifecycle is active (or not): the page tells the engine a moment after
// an overlay appears or goes.
async function waitForActive(page, active) {
  await waitFor(page, active ? 'the game to be active' : 'the game to be deactivated',
    (want) => JSON.parse(Module.debugState()).services.active === want, active);
}

async function waitForLoops(page, n, what) {
  await waitFor(page, what, (want) => SrSound.state().loops === want, n);
}

async function waitForGone(page, selector) {
  await waitFor(page, `${selector} to go`, (sel) => !document.querySelector(sel), selector);
}

withBrowser('web touch and ads', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);
  await page.addInitScript(() => {
    window.opened = [];
    window.open = (...args) => {
      window.opened.push(args[0]);
      return null;
    };
  });
  await page.goto(url);
  await waitForEngine(page);

  // The interstitial that ends the start-up sequence covers the title until a finger closes it.
  await page.waitForSelector('#sr-interstitial', { state: 'visible', timeout: startupMs });
  await waitForActive(page, false);
  await tapElement(page, '#sr-interstitial .sr-close');
  await waitForGone(page, '#sr-interstitial');
  await reachScreen(page, 'playpage');
  await waitForActive(page, true);

  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  await reachScreen(page, 'main');
  // The banner comes a moment later and takes its strip, moving the stage: tap after that.
  await page.waitForSelector('#sr-banner', { timeout: 20000 });
  await tap(page, 'dor/d2');
  await waitForView(page, 'the zoom view of hotspot 2', 'zoom', (v) => v && v.visible);
  await tap(page, 'zoom/mc1');
  await waitForView(page, 'the lid to open', 'zoom', (v) => v && v.frame === 2);
  await tap(page, 'zoom/pt2');
  await waitFor(page, 'item 1 in the bar', () =>
    !JSON.parse(Module.debugState()).locked && !JSON.parse(Module.viewPoint('md1')).error);
  await tap(page, 'room/Down_btn');
  await waitForView(page, 'the zoom view to close', 'zoom', (v) => !v || !v.visible);
  await waitForLoops(page, 1, 'the music of room 1');

  // The ad break: the countdown watched to its end, then the interstitial covers the game and
  // deactivates it.
  await page.evaluate((ms) => Module.debugSkip(ms), skipToBreakMs);
  await watchCountdown(page);
  await page.waitForSelector('#sr-interstitial', { state: 'visible', timeout: 40000 });
  const watchedFrom = checkCountdown(...await page.evaluate(() =>
    [window.countdownSamples, window.cardShownAt]));
  await waitForActive(page, false);
  let s = await state(page);
  const shownAt = clockSeconds(s);
  const saved = JSON.parse(await page.evaluate((k) => localStorage.getItem(k), STORE) || '{}');
  check(saved.timerunss === shownAt && Array.isArray(saved.ObjArr) && saved.ObjArr[1] === 0,
    `the store does not hold the record of the moment the ad appeared (clock ${shownAt}): ` +
    `timerunss ${saved.timerunss}, ObjArr ${JSON.stringify(saved.ObjArr)}`);
  await page.waitForTimeout(adHoldMs);
  s = await state(page);
  check(clockSeconds(s) === shownAt,
    `the clock counted under the interstitial: ${shownAt} s when it appeared, ${clockSeconds(s)} s ${adHoldMs} ms later`);
  check(await loopsPlaying(page) === 0, 'music plays under the interstitial');

  await tapElement(page, '#sr-interstitial .sr-close');
  await waitForGone(page, '#sr-interstitial');
  await waitFor(page, 'the clock to count again', (from) => {
    const v = JSON.parse(Module.debugState()).views.find((e) => e.path.endsWith('/timer_txt'));
    return v && v.text !== from;
  }, view(s, 'timer_txt').text);
  await waitForActive(page, true);
  await waitForLoops(page, 1, 'the music to come back after the interstitial');

  // The hint: the offer accepted, its video closed by a finger, the walkthrough page opened.
  await tap(page, 'walk_btn');
  await waitForView(page, 'the hint offer', 'watch_vid', (v) => v && v.visible);
  await tap(page, 'watch_vid/vid_Btn');
  await page.waitForSelector('#sr-video', { state: 'visible', timeout: 20000 });
  await waitForActive(page, false);
  await tapElement(page, '#sr-video .sr-close');
  await waitForGone(page, '#sr-video');
  await waitForView(page, 'the hint offer to close', 'watch_vid', (v) => !v || !v.visible);
  const opened = await page.evaluate(() => window.opened);
  check(opened.length === 1, `the walkthrough page was opened ${opened.length} times: ${opened}`);
  check(/walkthrough\/#step-\d+(-own)?$/.test(opened[0]), `the walkthrough opened at no step: ${opened[0]}`);
  await waitForActive(page, true);

  await checkErrors();
  return `start-up interstitial closed by a finger, Play, Next, hotspot 2, item 1, countdown ` +
    `watched from ${watchedFrom} s to the break, the card at its frame 100, ad break ` +
    `interstitial held ${adHoldMs / 1000} s with the clock at ${shownAt} s, hint video closed by a finger`;
});
