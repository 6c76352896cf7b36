// Browser test of one game over two tabs of one browser: the tab that saved last has the
// game; the other, when the player comes back to it, shows the card that the game is open in
// another tab and writes nothing over the newer record; its button takes the game over there,
// on the newest record. Also: storage that refuses the save (a full quota) is told by the
// notice on the next screen. Leaves build/web/shots/tabs-card.png and tabs-notice.png.
//
// Usage: node tests/tabs.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, playToFirstRoom, reachScreen, setVisible, shotsDir, startOnTitle, state, tap, view,
  waitFor, watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const STORE = 'qmtvbr83sk27';

const savedRoom = (page) =>
  page.evaluate((key) => JSON.parse(localStorage.getItem(key) || '{}').lastFrame, STORE);

async function cardShown(page) {
  return view(await state(page), 'takenover')?.visible === true;
}

// Goes to the background and back, as a player switching tabs does.
async function away(page) {
  await setVisible(page, false);
  await setVisible(page, true);
}

withBrowser('two tabs', served, async (context, url) => {
  const a = context.pages()[0] || (await context.newPage());
  const checkA = watchErrors(a);
  await startOnTitle(a, url);
  await playToFirstRoom(a);
  await tap(a, 'Right_btn');
  await reachScreen(a, 'f1');
  await setVisible(a, false);
  check(await savedRoom(a) === 5, 'tab A did not save room f1');

  // Tab B continues A's game, plays on and saves when it goes to the background.
  const b = await context.newPage();
  const checkB = watchErrors(b);
  await startOnTitle(b, url);
  await tap(b, 'loadbtn');
  await reachScreen(b, 'f1');
  await tap(b, 'Right_btn');
  await reachScreen(b, 'f2');
  await setVisible(b, false);
  check(await savedRoom(b) === 6, 'tab B did not save room f2');

  // Back in tab A: the card, and A's older game is not written over B's.
  await a.bringToFront();
  await setVisible(a, true);
  check(await cardShown(a), 'tab A shows no card that the game is open in another tab');
  await a.screenshot({ path: path.join(shotsDir, 'tabs-card.png') });
  await away(a);
  check(await savedRoom(a) === 6, `tab A wrote its older game over the newer (room ${await savedRoom(a)})`);
  const under = (await state(a)).views.find((v) => v.path.endsWith('/Left_btn'));
  check(under, 'no arrow in room f1');
  const reach = JSON.parse(await a.evaluate(() => Module.viewPoint('Left_btn')));
  check(reach.error, 'the arrow under the card can still be tapped');

  // Play here: tab A starts again on the newest record, and Continue goes on from room f2.
  await Promise.all([a.waitForEvent('load'), tap(a, 'here_btn')]);
  await startOnTitle(a, url);
  await tap(a, 'loadbtn');
  await reachScreen(a, 'f2');
  check(!(await cardShown(a)), 'the card stays after taking over');
  // Now tab B is the one left behind.
  await b.bringToFront();
  await setVisible(b, true);
  check(await cardShown(b), 'tab B shows no card once tab A took the game over');
  await away(b);
  await away(a);
  check(await savedRoom(a) === 6, 'the game taken over was not saved');
  await checkA();
  await checkB();

  // A storage that refuses every write: the next screen tells of it, once.
  const c = await context.newPage();
  await startOnTitle(c, url);
  await tap(c, 'loadbtn');
  await reachScreen(c, 'f2');
  await c.evaluate(() => {
    Storage.prototype.setItem = function refuse() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  await away(c);
  await waitFor(c, 'the notice that progress cannot be saved', () =>
    document.getElementById('sr-announce').textContent === "Progress can't be saved on this device");
  const notice = view(await state(c), 'savenote');
  check(notice && notice.frame > 1 && notice.frame < 150, `the notice is not showing: ${JSON.stringify(notice)}`);
  await c.waitForTimeout(300);
  await c.screenshot({ path: path.join(shotsDir, 'tabs-notice.png') });
  await tap(c, 'Left_btn');
  await reachScreen(c, 'f1');
  return 'the older tab wrote nothing over the newer game, showed its card and took the game over; a full storage was told';
});
