// Browser test of the ad flows against the page's house ads, case by case from
// tests/platform/ad_flows.json, the table that the headless test runs against the fakes. Each
// case runs on a fresh demo page. The page's house-ads calls are recorded and held until the
// case's answer step, which lets the page answer them with the browser online ('fill') or
// offline ('fail'); the player closes an ad with a finger on its close button; the game's
// events are the demo's lines, the ad covering the game being the lifecycle's deactivate and
// activate.
//
// Usage: node tests/ad_flows.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  check, defaultServed, state, tapElement, waitFor, waitForEngine, watchErrors, withBrowser,
} from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const served = path.resolve(process.argv[2] || defaultServed);
const table = JSON.parse(fs.readFileSync(path.join(here, '../../tests/platform/ad_flows.json'), 'utf8'));

const ANSWER_EVENTS = { banner: 'sr_banner_event', interstitial: 'sr_interstitial_event', video: 'sr_video_event' };

// Wraps the page's house ads and the engine's answer entries: every call of the engine is
// recorded in window.srFlow.calls, banner, interstitial and video requests wait in
// srFlow.waiting, and srFlow.owed - srFlow.delivered is the number of answers on their way.
function installRecorder(answerEvents) {
  const ads = window.SrHouseAds;
  const real = { ...ads };
  const flow = { calls: [], waiting: [], owed: 0, delivered: 0, online: true };
  window.srFlow = flow;
  Object.defineProperty(navigator, 'onLine', { configurable: true, get: () => flow.online });
  const wait = (banner, call) => flow.waiting.push({ banner, call });
  // The page drops a banner on its way when it is removed or replaced.
  const dropBanners = () => { flow.waiting = flow.waiting.filter((w) => !w.banner); };
  ads.showBanner = (request, smart) => {
    flow.calls.push(`showBanner ${request} ${smart ? 'smart' : 'standard'}`);
    dropBanners();
    wait(true, () => real.showBanner(request, smart));
  };
  ads.destroyBanner = () => {
    flow.calls.push('destroyBanner');
    dropBanners();
    real.destroyBanner();
  };
  ads.loadInterstitial = (request) => {
    flow.calls.push(`loadInterstitial ${request}`);
    wait(false, () => real.loadInterstitial(request));
  };
  ads.requestVideo = (request) => {
    flow.calls.push(`requestVideo ${request}`);
    wait(false, () => real.requestVideo(request));
  };
  // Shown ads answer on their own: presented, opened.
  ads.showInterstitial = (request) => {
    flow.calls.push(`showInterstitial ${request}`);
    flow.owed += 1;
    real.showInterstitial(request);
  };
  ads.showVideo = (id, seconds) => {
    flow.calls.push(`showVideo ${id}`);
    flow.owed += 1;
    real.showVideo(id, seconds);
  };
  const answerNames = new Set(Object.values(answerEvents));
  const ccall = Module.ccall;
  Module.ccall = (name, ...rest) => {
    const result = ccall(name, ...rest);
    if (answerNames.has(name)) flow.delivered += 1;
    return result;
  };
}

// The answers that the engine numbers, by name (web/house-ads.js ANSWERS).
async function codeOf(page, kind, word) {
  const type = kind === 'video' ? 'VideoAnswer' : 'AdAnswer';
  const names = await page.evaluate((t) => SrHouseAds.ANSWERS[t], type);
  const name = Object.keys(names).find((n) => n.toLowerCase() === word.toLowerCase());
  return name !== undefined ? names[name] : Number(word);
}

async function settle(page) {
  await waitFor(page, 'the page to answer what it owes', () => srFlow.delivered >= srFlow.owed);
}

async function step(page, line) {
  const [verb, ...args] = line.split(' ');
  if (verb === 'fill' || verb === 'fail') {
    const released = await page.evaluate((online) => {
      const next = srFlow.waiting.shift();
      if (!next) return false;
      srFlow.online = online;
      srFlow.owed += 1;
      next.call();
      return true;
    }, verb === 'fill');
    check(released, 'no platform call waits for an answer');
    await settle(page);
    await page.evaluate(() => { srFlow.online = true; });
  } else if (verb === 'close') {
    const overlay = await page.isVisible('#sr-interstitial') ? '#sr-interstitial' : '#sr-video';
    await page.evaluate(() => { srFlow.owed += 1; });
    await tapElement(page, `${overlay} .sr-close`);
  } else if (verb === 'answer') {
    const [kind, number, word] = args;
    const code = await codeOf(page, kind, word);
    await page.evaluate(({ name, n, c }) => {
      srFlow.owed += 1;
      const types = name === 'sr_video_event' ? ['number', 'number'] : ['number', 'number', 'string'];
      Module.ccall(name, null, types, name === 'sr_video_event' ? [n, c] : [n, c, '']);
    }, { name: ANSWER_EVENTS[kind], n: Number(number), c: code });
  } else {
    check(await page.evaluate((c) => Module.demoService(c), line), `unknown step ${line}`);
  }
  await settle(page);
}

// The game's events as the table words them.
function gameEvents(log) {
  const cover = { deactivate: 'cover on', activate: 'cover off' };
  return log.filter((l) => l.startsWith('demo: ')).map((l) => l.slice(6))
    .map((e) => cover[e] || e.replace(/^(failed (banner|interstitial)) .*$/, '$1'))
    .filter((e) => /^(load |received |failed |presented$|dismissed$|video |cover )/.test(e));
}

async function runCase(page, url, c) {
  await page.goto(`${url}?demo`);
  await waitForEngine(page);
  await page.evaluate(installRecorder, ANSWER_EVENTS);
  for (const line of c.steps) {
    try {
      await step(page, line);
    } catch (e) {
      e.message = `step "${line}": ${e.message}`;
      throw e;
    }
  }
  const { log } = await state(page);
  const game = gameEvents(log);
  check(JSON.stringify(game) === JSON.stringify(c.game), `the game got ${JSON.stringify(game)}`);
  const calls = await page.evaluate(() => srFlow.calls);
  check(JSON.stringify(calls) === JSON.stringify(c.platform), `the page was asked ${JSON.stringify(calls)}`);
  const ignored = log.filter((l) => l.includes(' ignored: ')).length;
  check(ignored === c.ignored, `${ignored} answers ignored, not ${c.ignored}: ${JSON.stringify(log)}`);
}

// Cases run on a few pages at once: a demo page takes seconds to start.
const PAGES = 3;

withBrowser('web ad flows', served, async (context, url) => {
  const queue = [...table.cases];
  const worker = async () => {
    const page = await context.newPage();
    const checkErrors = watchErrors(page);
    for (let c = queue.shift(); c; c = queue.shift()) {
      try {
        await runCase(page, url, c);
      } catch (e) {
        e.message = `${c.name}: ${e.message}`;
        throw e;
      }
    }
    await checkErrors();
    await page.close();
  };
  await Promise.all(Array.from({ length: PAGES }, worker));
  return `${table.cases.length} cases passed`;
});
