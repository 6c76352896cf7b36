// Browser test of what the page fetches before the player's first touch: the start-up and the
// title are drawn from the first art pack alone, and neither the rest of the art, the sound worker nor the
// service worker's copy is fetched until that touch. Then, with the rest of the art held back,
// room 2 is walked into: its pictures wait (they are not failed) and are drawn once the rest
// comes; the music of room 1 starts once the worker has rendered it.
//
// Usage: node tests/first_download.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, firstTouch, playToFirstRoom, reachScreen, root, state, tap, waitFor, waitForEngine,
  watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const AFTER_TOUCH = /\/(art\/rest\.json|sevenrooms-sound\.(js|wasm)|sw\.js)$/;

withBrowser('web first download', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);
  const fetched = [];
  page.on('request', (r) => fetched.push(new URL(r.url()).pathname));
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/art/rest.json', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(url);
  await waitForEngine(page);
  await page.evaluate(() => Module.debugSkip(12000));
  await page.waitForTimeout(1000);
  check(root(await state(page)).label !== 'startup', 'the start-up sequence did not end');
  const early = fetched.filter((f) => AFTER_TOUCH.test(f));
  check(early.length === 0, `fetched before the first touch: ${early.join(', ')}`);
  check(fetched.includes('/art/pack.json'), `the first art pack was not fetched: ${fetched.join(', ')}`);
  await waitFor(page, 'the start-up\'s and the title\'s pictures to be drawn from the first pack',
    () => SrPictures.pending() === 0);

  await reachScreen(page, 'playpage');
  await firstTouch(page);
  await waitFor(page, 'the sound worker to render the sounds', () => SrSound.state().defined > 0);
  await playToFirstRoom(page);
  await waitFor(page, 'the music to start', () => SrSound.state().loops === 1);
  await tap(page, 'Right_btn');
  await reachScreen(page, 'f1');
  await page.waitForTimeout(300);
  const waiting = await page.evaluate(() => SrPictures.pending());
  check(waiting > 0, 'room 2 has no pictures waiting for the rest of the art');
  check(!fetched.includes('/sw.js'), 'the service worker was registered before the rest of the art came');
  release();
  await waitFor(page, 'room 2\'s pictures to be drawn', () => SrPictures.pending() === 0);
  await checkErrors();
  return `before the touch: ${fetched.filter((f) => !f.endsWith('/')).length} files; room 2 waited for ${waiting} pictures`;
});
