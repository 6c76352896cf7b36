// Browser test of the game's language, on a landscape phone by finger: a German browser gets
// the game in German on its first start (the page, its live region and the screens' names);
// the options menu's Language row switches it, and the choice holds over Play and a reload,
// whatever the browser's language. Leaves screenshots in build/web/shots/.
//
// Usage: node tests/language.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import path from 'node:path';
import {
  check, defaultServed, reachScreen, shotsDir, startOnTitle, tap, waitForView, watchErrors,
  withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);

// The language marked on the page and its live region, and what the region said last.
const spoken = (page) => page.evaluate(() => {
  const region = document.getElementById('sr-announce');
  return { page: document.documentElement.lang, region: region.lang, said: region.textContent };
});

async function waitForSaid(page, line) {
  await page.waitForFunction((l) => document.getElementById('sr-announce').textContent === l, line,
    { timeout: 10000 }).catch(() => {});
  const s = await spoken(page);
  check(s.said === line, `the live region says "${s.said}", not "${line}"`);
  return s;
}

withBrowser('language', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);

  await startOnTitle(page, url);
  let s = await spoken(page);
  check(s.page === 'de' && s.region === 'de', `a German browser's first start speaks ${JSON.stringify(s)}`);
  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');
  await waitForSaid(page, 'So wird gespielt');
  await page.screenshot({ path: path.join(shotsDir, 'language-de.png') });

  // The menu's Language row: after German comes English.
  await tap(page, 'next_btn');
  await reachScreen(page, 'main');
  // The banner that comes with the first room moves the stage up: the taps wait for it.
  await page.waitForSelector('#sr-banner', { timeout: 5000 }).catch(() => {});
  await page.waitForTimeout(200);
  await tap(page, 'menubtn');
  await waitForView(page, 'the options menu to open', 'menubg', (v) => v && v.y === 0);
  await tap(page, 'menubg/lang_btn');
  s = await waitForSaid(page, 'English');
  check(s.page === 'en' && s.region === 'en', `after the switch the page speaks ${JSON.stringify(s)}`);
  await page.screenshot({ path: path.join(shotsDir, 'language-switched.png') });
  await tap(page, 'menuclose_btn');

  // A reload, then Play, which clears the progress store: still English.
  await startOnTitle(page, url);
  s = await spoken(page);
  check(s.page === 'en', `after a reload the page speaks ${s.page}`);
  await tap(page, 'play_btn');
  await reachScreen(page, 'instrcutionpage');
  await waitForSaid(page, 'How to play');
  await startOnTitle(page, url);
  check((await spoken(page)).page === 'en', 'after Play and a reload the choice is gone');
  await checkErrors();
  return 'German on a German browser\'s first start; the menu switch to English held over a reload and Play';
}, { locale: 'de-DE' });
