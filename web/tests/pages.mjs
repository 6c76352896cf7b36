// Browser test of the pages beside the game, on a landscape phone by finger: the walkthrough
// page shows its parts folded (no step visible) and its first part opens on a tap with its
// steps and pictures; opened at a step, as the hint opens it, it shows that step alone and one
// more on each tap of "show the next step"; its video is there; the privacy and rating pages are served, lead back
// to the game, and have no tap target under 44 CSS px. From the game, the title's rate button
// and privacy link open those pages. Leaves screenshots in build/web/shots/.
//
// Usage: node tests/pages.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, reachScreen, shotsDir, tap, tapElement, viewport, waitForEngine,
  watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);
const startupMs = 30000;

// Every link, button and summary is at least a fingertip high and wide.
async function checkTapTargets(page, name) {
  const small = await page.evaluate(() => [...document.querySelectorAll('a, button, summary')]
    .filter((e) => e.checkVisibility())
    .map((e) => ({ text: e.textContent.trim().slice(0, 30), box: e.getBoundingClientRect() }))
    .filter((e) => e.box.height < 44 || e.box.width < 44)
    .map((e) => `${e.text} ${Math.round(e.box.width)}x${Math.round(e.box.height)}`));
  check(small.length === 0, `${name}: tap targets under 44 CSS px: ${small.join(', ')}`);
}

// What the walkthrough shows: each part's state (open, ticked) and the ids of the steps shown.
function shown(page) {
  return page.$$eval('details.part', (parts) => parts.map((d) => ({
    open: d.open,
    done: d.classList.contains('done'),
    steps: [...d.querySelectorAll('li')].filter((li) => li.checkVisibility()).map((li) => li.id),
  })));
}

// Opened at a step by the hint: that step alone in its open part, the parts before it folded
// with a tick, the note only off the walkthrough's way, and "show the next step" by finger one
// step at a time, into the next part at a part's end.
async function checkFollowing(page, url) {
  const ids = await page.$$eval('details.part', (parts) => parts.map((d) => [...d.querySelectorAll('li')].map((li) => li.id)));
  const k = 4;
  const cases = [
    { at: ids[k][1], own: false, then: [ids[k][1], ids[k][2]], thenPart: k, shot: 'walkthrough-at-step' },
    { at: ids[k].at(-1), own: true, then: [ids[k].at(-1), ids[k + 1][0]], thenPart: k + 1, shot: 'walkthrough-own-way' },
  ];
  for (const c of cases) {
    await page.goto(`${url}walkthrough/#${c.at}${c.own ? '-own' : ''}`);
    await page.waitForFunction(() => {
      const img = document.querySelector('details.part[open] li:not([hidden]) img');
      return img && img.complete && img.naturalWidth > 0;
    });
    const parts = await shown(page);
    const where = `opened at ${c.at}${c.own ? '-own' : ''}`;
    check(parts.every((p, i) => p.open === (i === k) && p.done === (i < k)),
      `${where}: parts open ${parts.map((p) => Number(p.open))}, ticked ${parts.map((p) => Number(p.done))}`);
    check(parts.flatMap((p) => p.steps).join() === c.at, `${where}: steps shown ${parts.flatMap((p) => p.steps)}`);
    check(await page.isVisible('#differs') === c.own, `${where}: the note that the house differs`);
    const top = await page.$eval(`#${c.at}`, (li) => li.getBoundingClientRect().top);
    check(top >= -1 && top < 390 / 2, `${where}: the step stands at ${top} px, not at the top`);
    await checkTapTargets(page, where);
    await page.screenshot({ path: path.join(shotsDir, `${c.shot}.png`) });
    await page.locator('#next-step').scrollIntoViewIfNeeded();
    await tapElement(page, '#next-step');
    await page.waitForSelector(`#${c.then.at(-1)}`, { state: 'visible' });
    const then = await shown(page);
    check(then.flatMap((p) => p.steps).join() === c.then.join(),
      `${where}, one step more: steps shown ${then.flatMap((p) => p.steps)}`);
    check(then[c.thenPart].open, `${where}: the next step's part is not open`);
  }
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.goto(`${url}walkthrough/#${ids[k][1]}`);
  await page.screenshot({ path: path.join(shotsDir, 'walkthrough-at-step-desktop.png') });
  await page.setViewportSize(viewport);
  return `opened at a step and off the way, one more step by finger each`;
}

withBrowser('web pages', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);

  await page.goto(`${url}walkthrough/`);
  const parts = await page.$$eval('details:not(.video)', (d) => d.length);
  check(parts >= 7, `the walkthrough has ${parts} parts`);
  check(await page.$$eval('details', (d) => d.every((e) => !e.open)), 'a part is open before any tap');
  check(!(await page.isVisible('details:not(.video) li')), 'a step shows before its part is opened');
  await checkTapTargets(page, 'walkthrough');
  await page.screenshot({ path: path.join(shotsDir, 'walkthrough-folded.png') });
  await page.locator('details:not(.video) > summary').first().scrollIntoViewIfNeeded();
  await tapElement(page, 'details:not(.video) > summary');
  await page.waitForSelector('details:not(.video)[open] li', { state: 'visible' });
  const first = await page.$$eval('details:not(.video)[open] li', (items) => items.map((li) => li.textContent.trim()));
  check(first.length > 3 && first.some((t) => t.startsWith('Take the ')), `the first part's steps: ${first.slice(0, 3)}`);
  await page.waitForFunction(() => {
    const img = document.querySelector('details[open] li img');
    return img && img.complete && img.naturalWidth > 0;
  });
  check(await page.$$eval('details:not(.video):not([open]) li', (l) => l.every((e) => !e.checkVisibility())),
    'the steps of the other parts show');
  await page.screenshot({ path: path.join(shotsDir, 'walkthrough-open.png') });
  const followed = await checkFollowing(page, url);
  const video = await page.request.get(`${url}walkthrough/walkthrough.webm`);
  check(video.ok() && video.headers()['content-type'] === 'video/webm' && (await video.body()).length > 10000,
    `the walkthrough video: ${video.status()} ${video.headers()['content-type']}`);

  for (const name of ['privacy', 'rate']) {
    await page.goto(`${url}pages/${name}.html`);
    check((await page.textContent('main')).length > 200, `the ${name} page says little`);
    await checkTapTargets(page, name);
    await page.screenshot({ path: path.join(shotsDir, `${name}.png`) });
    const back = 'section:not([hidden]) a[href="../"]';
    await page.locator(back).scrollIntoViewIfNeeded();
    await tapElement(page, back);
    await page.waitForURL(url);
  }

  // From the game: the title's rate button (it acts as the finger goes down) and privacy link.
  await waitForEngine(page);
  await reachScreen(page, 'playpage', startupMs);
  for (const [view, address] of [['rateBtn', 'pages/rate.html'], ['privacy_btn', 'pages/privacy.html?lang=en']]) {
    const opened = context.waitForEvent('page');
    await tap(page, view);
    const tab = await opened;
    await tab.waitForLoadState();
    check(tab.url() === `${url}${address}`, `${view} opened ${tab.url()}`);
    await tab.close();
  }
  await checkErrors();
  return `walkthrough of ${parts} parts folded, the first opened by a finger (${first.length} steps), ${followed}, video; ` +
    'privacy and rating pages, each opened from the title';
});
