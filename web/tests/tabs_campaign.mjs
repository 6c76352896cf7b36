// Measures one game over two tabs: two pages of one browser, on one game, go to the
// background and come back in a random order, ROUNDS times each (default 1000), and every
// time a tab comes back it plays on where the card asks it to (taking the game over when the
// card shows). Counts the saves written and refused, and checks after every save that the
// record is the newest one written: no save of a tab left behind replaces it.
//
// Usage: node web/tests/tabs_campaign.mjs [ROUNDS] [SERVED_DIR]
import path from 'node:path';
import {
  check, defaultServed, playToFirstRoom, reachScreen, setVisible, startOnTitle, state, tap, view, withBrowser,
} from './browser.mjs';

const rounds = Number(process.argv[2] || 1000);
const served = path.resolve(process.argv[3] || defaultServed);
const STORE = 'qmtvbr83sk27';

const stored = (page) => page.evaluate((key) => ({
  text: localStorage.getItem(key),
  generation: Number(localStorage.getItem(`${key}.generation`) || 0),
}), STORE);

withBrowser('two tabs campaign', served, async (context, url) => {
  const a = context.pages()[0] || (await context.newPage());
  await startOnTitle(a, url);
  await playToFirstRoom(a);
  await setVisible(a, false);
  const b = await context.newPage();
  await startOnTitle(b, url);
  await tap(b, 'loadbtn');
  await reachScreen(b, 'main');
  const tabs = [a, b];
  let seed = 7;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  let written = 0;
  let refused = 0;
  let cards = 0;
  let takeOvers = 0;
  let lost = 0;
  let regressions = 0;
  for (let i = 0; i < 2 * rounds; ++i) {
    const page = tabs[random() < 0.5 ? 0 : 1];
    let before = await stored(page);
    await setVisible(page, true);
    let card = view(await state(page), 'takenover')?.visible === true;
    if (card) {
      ++cards;
      // Now and then the player takes the game over in the tab left behind.
      if (random() < 0.05) {
        await Promise.all([page.waitForEvent('load'), tap(page, 'here_btn')]);
        await startOnTitle(page, url);
        await tap(page, 'loadbtn');
        await reachScreen(page, 'main');
        ++takeOvers;
        card = false;
        before = await stored(page);
      }
    }
    await setVisible(page, false);
    const after = await stored(page);
    if (after.generation > before.generation) ++written;
    else ++refused;
    // A tab with the game (no card) never has its save refused.
    if (!card && after.generation === before.generation) ++lost;
    // The record changes only with its count: nothing is written under an old count.
    if (after.text !== before.text && after.generation === before.generation) ++regressions;
  }
  check(lost === 0 && regressions === 0, `${lost} saves of the live tab lost, ${regressions} records replaced under an old count`);
  return `${2 * rounds} returns and saves over two tabs: ${written} written, ${refused} refused ` +
    `in the tab left behind (its card shown ${cards} times, the game taken over ${takeOvers} times), ` +
    `${lost} saves of the live tab lost, ${regressions} records replaced by a tab left behind`;
});
