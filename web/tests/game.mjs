// Browser test of the game on the web target: the start-up sequence reaches the title screen
// (an interstitial shown on the way is closed as a player would), Play and Next taken by finger
// at the places the engine reports lead to room 1 ("main"), and what was put through the
// progress store outlives a reload; the music and an effect play from the game's own sound
// buffers once a finger has touched, and the background suspends the audio; when the game
// saves on going to the background, the title then offers Continue. Leaves a screenshot of
// room 1 in build/web/shots/game.png.
//
// Usage: node tests/game.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, shotsDir, defaultServed, reachScreen, root, setVisible, state, tap, view, waitFor,
  waitForEngine,
  watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const STORE = 'qmtvbr83sk27';
const startupMs = 30000;

withBrowser('web game', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);
  await page.goto(url);
  await waitForEngine(page);
  await reachScreen(page, 'playpage', startupMs);

  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');
  await tap(page, 'next_btn');
  let s = await reachScreen(page, 'main');
  check(root(s).frame === 4, `room 1 is frame ${root(s).frame}`);
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(shotsDir, 'game.png') });

  // Sound: the touches have started the audio context and the sound worker (fetched on the
  // first touch), and the music plays once the worker has rendered it; an arrow plays its
  // effect; the background suspends the context and coming back starts the music again.
  await waitFor(page, 'the music to play', () => SrSound.state().running && SrSound.state().loops === 1);
  await waitFor(page, 'every sound to be rendered', () => SrSound.state().pendingRenders === 0);
  let sound = await page.evaluate(() => SrSound.state());
  const before = sound.started;
  await tap(page, 'Right_btn');
  await reachScreen(page, 'f1');
  sound = await page.evaluate(() => SrSound.state());
  check(sound.started > before && sound.defined >= 2, `the arrow played nothing: ${JSON.stringify(sound)}`);
  await setVisible(page, false);
  await waitFor(page, 'the background to suspend the audio',
    () => SrSound.state().context === 'suspended' && SrSound.state().loops === 0);
  await setVisible(page, true);
  await waitFor(page, 'the music to come back', () => SrSound.state().running && SrSound.state().loops === 1);
  await tap(page, 'Left_btn');
  await reachScreen(page, 'main');

  // The banner of a game in play takes its own strip: the stage ends where it begins.
  await page.waitForSelector('#sr-banner', { timeout: 5000 });
  const layout = await page.evaluate(() => ({
    stageBottom: document.getElementById('stage').getBoundingClientRect().bottom,
    bannerTop: document.getElementById('sr-banner').getBoundingClientRect().top,
  }));
  check(Math.abs(layout.stageBottom - layout.bannerTop) < 1,
    `the banner overlaps the stage: ${JSON.stringify(layout)}`);

  // A value put through the store survives the page; so does the game's own save, if it makes
  // one on going to the background.
  check(await page.evaluate(() => Module.debugStorePut({ webCheck: 'kept' })) === '', 'put refused');
  await setVisible(page, false);
  await setVisible(page, true);
  const saved = JSON.parse(await page.evaluate((k) => localStorage.getItem(k), STORE) || '{}');
  const gameSaved = Object.keys(saved).some((k) => k !== 'webCheck');
  await page.reload();
  await waitForEngine(page);
  s = await state(page);
  check(s.services.store.webCheck === 'kept', `after reload the store holds ${JSON.stringify(s.services.store)}`);
  if (gameSaved) {
    s = await reachScreen(page, 'playpage', startupMs);
    const load = view(s, 'loadbtn');
    check(load && load.frame === 2, `the title does not offer Continue: ${JSON.stringify(load)}`);
  }
  await checkErrors();
  return `title, Play, Next, room 1, store round trip${gameSaved ? ', Continue after background' : ''}; ` +
    `screenshot ${path.join(shotsDir, 'game.png')}`;
});
