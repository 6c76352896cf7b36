// Browser test of the web platform services, on the demo page (which logs every service event
// its handlers receive as "demo: EVENT"): the progress store on localStorage (round trip,
// write on page hide, damaged record set aside), page visibility and the back key reaching
// the lifecycle, online/offline reaching the network service, the house ads and rating dialog
// answering through the engine, sound after the first touch, opening addresses, the screen
// wake lock, the clock cap after a stall, and quitting.
//
// Usage: node tests/services.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, client, defaultServed, setVisible, state, tapElement, waitFor, waitForEngine, watchErrors,
  withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const STORE = 'qmtvbr83sk27';

async function services(page) {
  const s = await state(page);
  check(s.services, 'the debug state has no services');
  return s.services;
}

// The event lines the demo logged, oldest first.
async function events(page) {
  return (await state(page)).log.filter((l) => l.startsWith('demo: ')).map((l) => l.slice(6));
}

async function waitForEvent(page, event) {
  await waitFor(page, `demo event "${event}"`, (want) =>
    JSON.parse(Module.debugState()).log.includes(`demo: ${want}`), event);
}

async function demo(page, command) {
  check(await page.evaluate((c) => Module.demoService(c), command), `demo command ${command} unknown`);
}

async function open(page, url) {
  await page.goto(`${url}?demo`);
  await waitForEngine(page);
}

// Equal as JSON, whatever the order of object keys.
function same(a, b) {
  const canonical = (v) => (v && typeof v === 'object' && !Array.isArray(v)
    ? Object.fromEntries(Object.keys(v).sort().map((k) => [k, canonical(v[k])])) : v);
  return JSON.stringify(canonical(a)) === JSON.stringify(canonical(b));
}

const item = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);

async function storeRoundTrip(page, url) {
  await open(page, url);
  await page.evaluate(() => localStorage.clear());
  const values = { level: 3, name: 'Ada \u00e9', done: true, found: [1, 'key', -7] };
  check(await page.evaluate((v) => Module.debugStorePut(v), values) === '', 'put refused');
  check(await item(page, STORE) === null, 'put wrote at once; it should keep the values in memory');
  // Leaving the page (a reload here) writes what was put, and the next page reads it back.
  await open(page, url);
  const stored = (await services(page)).store;
  check(same(stored, values), `after reload the store holds ${JSON.stringify(stored)}`);
  check(same(JSON.parse(await item(page, STORE)), values), 'localStorage record differs');
}

async function damagedRecord(page, url) {
  const cases = [
    { what: 'text that is not JSON', text: '{"level": 3,', why: 'not valid JSON' },
    { what: 'a JSON array', text: '[1, 2]', why: 'not a JSON object' },
    { what: 'a value of no store type', text: '{"level": 2.5}', why: 'not a whole number' },
  ];
  await page.evaluate(() => localStorage.clear());
  await page.evaluate((k) => localStorage.setItem(`${k}.damaged-1`, 'older'), STORE);
  let n = 1;
  for (const c of cases) {
    await page.evaluate(({ k, text }) => localStorage.setItem(k, text), { k: STORE, text: c.text });
    await open(page, url);
    n += 1;
    const s = await state(page);
    check(Object.keys(s.services.store).length === 0, `${c.what}: the store did not start empty`);
    const line = s.log.find((l) => l.startsWith(`progress store ${STORE}:`));
    check(line && line.includes(c.why) && line.includes(`set aside as ${STORE}.damaged-${n}`),
      `${c.what}: logged ${JSON.stringify(line)}`);
    check(await item(page, `${STORE}.damaged-${n}`) === c.text, `${c.what}: the set-aside copy differs`);
    check(await item(page, STORE) === null, `${c.what}: the damaged record was left in place`);
  }
  check(await item(page, `${STORE}.damaged-1`) === 'older', 'an earlier set-aside record was replaced');
  // A start after that finds nothing to set aside.
  await open(page, url);
  check(await item(page, `${STORE}.damaged-${n + 1}`) === null, 'the damaged record was set aside twice');
  // The store works on: what is put next replaces the damaged record when the page hides.
  await page.evaluate(() => Module.debugStorePut({ fresh: 1 }));
  await setVisible(page, false);
  check(await item(page, STORE) === '{"fresh":1}', 'hiding the page did not write the store');
  await setVisible(page, true);
}

async function lifecycle(page, url) {
  await open(page, url);
  check((await events(page)).join() === 'invoke', `the launch is not one invocation: ${await events(page)}`);
  await page.evaluate(() => Module.debugStorePut({ kept: 'yes' }));
  await setVisible(page, false);
  await setVisible(page, false);
  let s = await services(page);
  check(!s.active, 'hidden page still active');
  check(s.store.kept === 'yes' && JSON.parse(await item(page, STORE)).kept === 'yes',
    'hiding the page did not write what was put');
  await setVisible(page, true);
  await setVisible(page, true);
  check((await events(page)).join() === 'invoke,deactivate,activate,displayActivate',
    `visibility events: ${await events(page)}`);
  check((await services(page)).active, 'visible page not active');
  // Escape is the back key; the demo's handler cancels it, which stops the page's default.
  const prevented = await page.evaluate(() => {
    const e = new KeyboardEvent('keydown', { key: 'Escape', keyCode: 27, cancelable: true, bubbles: true });
    window.dispatchEvent(e);
    return e.defaultPrevented;
  });
  await waitForEvent(page, 'key 1');
  check(prevented, 'the cancelled back key was not prevented');
}

async function network(page, context, url) {
  await open(page, url);
  await context.setOffline(true);
  await waitForEvent(page, 'network web off');
  await demo(page, 'banner smart');
  await waitForEvent(page, 'failed banner offline');
  await demo(page, 'rating');
  await waitForEvent(page, 'notDisplayed');
  await context.setOffline(false);
  await waitForEvent(page, 'network web on');
  check((await events(page)).filter((e) => e.startsWith('network')).length === 2, 'extra network events');
}

async function ads(page, url) {
  await open(page, url);
  await demo(page, 'banner standard');
  await waitForEvent(page, 'received banner');
  check((await services(page)).banner && await page.isVisible('#sr-banner'), 'no banner on the page');
  await demo(page, 'nobanner');
  check(!(await page.isVisible('#sr-banner')), 'the banner stayed');

  // An interstitial shown on arrival: refused while loading, closed by its button.
  await demo(page, 'interstitial show');
  await demo(page, 'interstitial show');
  await waitForEvent(page, 'presented');
  check(await page.isVisible('#sr-interstitial'), 'no interstitial on the page');
  check(!(await services(page)).active, 'the game stays active under the interstitial');
  await tapElement(page, '#sr-interstitial .sr-close');
  await waitForEvent(page, 'dismissed');
  check((await services(page)).active, 'the game is not active again after the interstitial');
  check(!(await services(page)).interstitial, 'the interstitial is still on screen');

  // The video: filled for a configured zone only; closable after its countdown.
  await demo(page, 'video elsewhere');
  await waitForEvent(page, 'video notFilled elsewhere');
  await demo(page, 'video hint');
  await waitForEvent(page, 'video filled 1 hint');
  await demo(page, 'showVideo 1');
  await waitForEvent(page, 'video opened 1 hint');
  check(!(await page.isVisible('#sr-video .sr-close')), 'the video can be closed before its countdown ends');
  check(!(await services(page)).active, 'the game stays active under the video');
  await tapElement(page, '#sr-video .sr-close');
  await waitForEvent(page, 'video closed 1 hint');
  await demo(page, 'showVideo 1');  // an ad already shown plays nothing

  // The rating dialog: the player's answer reaches the engine.
  await demo(page, 'rating');
  await waitForEvent(page, 'displayed');
  await tapElement(page, '#sr-rating .sr-later');
  await waitForEvent(page, 'declined');
  const seen = await events(page);
  // Each ad on screen deactivates the game before its own event, and activates it before the
  // event of its closing.
  const order = seen.filter((e) => ['deactivate', 'activate', 'presented', 'dismissed'].includes(e) ||
    e.startsWith('video opened') || e.startsWith('video closed'));
  check(order.join() === 'deactivate,presented,activate,dismissed,deactivate,video opened 1 hint,' +
    'activate,video closed 1 hint', `lifecycle around the ads: ${order}`);
  check(seen.filter((e) => e === 'load asked').length === 1 && seen.includes('load refused'),
    `the loading interstitial was not refused once: ${seen}`);
  check(seen.filter((e) => e.startsWith('video opened')).length === 1, 'a shown video played twice');
}

// Runs on a page whose window.open and Screen Wake Lock are stand-ins that record their use.
async function soundBrowserAwake(page, url) {
  await page.addInitScript(() => {
    window.opened = [];
    window.open = (...args) => window.opened.push(args);
    window.locks = [];
    const wakeLock = {
      request: async (type) => {
        const lock = new EventTarget();
        lock.type = type;
        lock.released = false;
        lock.release = async () => {
          lock.released = true;
        };
        window.locks.push(lock);
        return lock;
      },
    };
    Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: wakeLock });
  });
  await open(page, url);
  await demo(page, 'loop bgSound');
  await demo(page, 'play Button');
  let sound = await page.evaluate(() => SrSound.state());
  check(!sound.running && sound.pendingLoop === 'bgSound#0' && sound.started === 0,
    `before a touch the music waits and an effect is dropped: ${JSON.stringify(sound)}`);
  const p = client({ x: 50, y: 50 });
  await page.touchscreen.tap(p.x, p.y);
  await waitFor(page, 'audio to start', () => SrSound.state().running && SrSound.state().loops === 1);
  await demo(page, 'play click');
  await demo(page, 'play nothing-registered');
  sound = await page.evaluate(() => SrSound.state());
  check(sound.loops === 1 && sound.started === 2, `a click and the music should play: ${JSON.stringify(sound)}`);
  await demo(page, 'stopAll');
  sound = await page.evaluate(() => SrSound.state());
  check(sound.playing === 0 && sound.pendingLoop === null, `after stopAll: ${JSON.stringify(sound)}`);
  check((await state(page)).log.includes('sound: nothing registered as nothing-registered'), 'unknown sound not logged');

  await demo(page, 'open https://example.com/privacy');
  await demo(page, 'open javascript:alert(1)');
  const opened = await page.evaluate(() => window.opened);
  check(JSON.stringify(opened) === JSON.stringify([['https://example.com/privacy', '_blank', 'noopener,noreferrer']]),
    `opened: ${JSON.stringify(opened)}`);
  check((await state(page)).log.includes('browser: refused to open "javascript:alert(1)"'), 'refusal not logged');

  // Keeping the screen awake: a screen lock taken, taken again after the browser dropped it
  // while the page was hidden, and released when no longer wanted.
  const locks = () => page.evaluate(() => window.locks.map((l) => `${l.type}${l.released ? ' released' : ''}`));
  await demo(page, 'awake on');
  await waitFor(page, 'a screen lock', () => window.locks.length === 1);
  await setVisible(page, false);
  await page.evaluate(() => window.locks[0].dispatchEvent(new Event('release')));
  await setVisible(page, true);
  await waitFor(page, 'the screen lock taken again', () => window.locks.length === 2);
  await demo(page, 'awake off');
  check((await locks()).join() === 'screen,screen released', `screen locks: ${await locks()}`);
}

// A page that got no frames for two seconds moves its clock by one capped step, not two seconds.
// The engine's loop may be asleep (nothing due): a touch cancelled wakes it, as any touch does.
async function clockCap(page, url) {
  await open(page, url);
  const moved = await page.evaluate(async () => {
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    await frame();
    const before = JSON.parse(Module.debugState()).timeMs;
    const until = performance.now() + 2000;
    while (performance.now() < until) { /* the page is stalled */ }
    Module._sr_pointer_cancel();
    await frame();
    await frame();
    return JSON.parse(Module.debugState()).timeMs - before;
  });
  check(moved > 0 && moved <= 2 * 250 + 100, `the clock moved ${moved} ms over a 2 s stall`);
}

async function quit(page, url) {
  await open(page, url);
  await page.evaluate(() => Module.debugStorePut({ atQuit: 1 }));
  await demo(page, 'quit');
  check(await page.textContent('#sr-quit') === 'You can close this tab', 'no closing card');
  check(JSON.parse(await item(page, STORE)).atQuit === 1, 'quitting did not write the store');
  const s = await state(page);
  check(s.services.ended, 'not ended');
  await page.waitForTimeout(300);
  check((await state(page)).timeMs === s.timeMs, 'the loop still runs after quitting');
}

withBrowser('web services', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);
  const parts = { storeRoundTrip, damagedRecord, lifecycle, ads, clockCap, quit };
  for (const [name, part] of Object.entries(parts)) {
    try {
      await part(page, url);
    } catch (e) {
      e.message = `${name}: ${e.message}`;
      throw e;
    }
  }
  await network(page, context, url);
  await checkErrors();
  // Sound, the browser and the wake lock on a page of their own, with stand-ins.
  const other = await context.newPage();
  const otherErrors = watchErrors(other);
  await soundBrowserAwake(other, url);
  await otherErrors();
  return `${Object.keys(parts).length + 2} groups passed`;
});
