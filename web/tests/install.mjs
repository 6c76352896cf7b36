// Browser test of the game as the players get it (dist/, without the debug build's hooks) on
// a landscape phone: Chromium finds nothing that keeps it from being installed (manifest with
// its icons, service worker); the first finger tap asks for the whole screen and locks
// landscape; and with the server stopped, a second start comes wholly from the service
// worker's cache, reaches the title screen and goes on by finger to room 1. The screens are
// followed as a screen reader user hears them, through the page's live region.
//
// Usage: node tests/install.mjs [SERVED_DIR]   (CHROMIUM=path overrides the browser)
import http from 'node:http';
import path from 'node:path';
import {
  check, client, clientOnCanvas, closeHouseAds, shippedServed, tapElement, timeout, waitFor,
  watchErrors, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || shippedServed);
// The start-up sequence runs in real time here, with no debug hook to skip it.
const startupMs = 40000;

async function announced(page) {
  return (await page.textContent('#sr-announce')).trim();
}

// Waits until the live region says `line`, answering by finger any house ad or rating prompt
// that comes on screen meanwhile.
async function hear(page, line, ms = timeout) {
  const until = Date.now() + ms;
  while ((await announced(page)) !== line) {
    await closeHouseAds(page);
    if (await page.isVisible('#sr-rating .sr-later')) await tapElement(page, '#sr-rating .sr-later');
    check(Date.now() < until, `"${line}" not announced; the last line was "${await announced(page)}"`);
    await page.waitForTimeout(100);
  }
}

// Taps the stage point `at` with a finger until the live region says `line`: a tap in the
// moment a screen still holds its input is lost, as it would be for a player.
async function tapUntil(page, at, line) {
  const until = Date.now() + timeout;
  while ((await announced(page)) !== line) {
    check(Date.now() < until, `"${line}" not announced after tapping ${at.x}, ${at.y}`);
    if (!(await page.isVisible('.sr-overlay'))) {
      const p = await clientOnCanvas(page, at);
      await page.touchscreen.tap(p.x, p.y);
    }
    await page.waitForTimeout(400);
  }
}

withBrowser('web install', served, async (context, url, server) => {
  const page = context.pages()[0] || (await context.newPage());
  const checkErrors = watchErrors(page);
  await page.addInitScript(() => {
    window.screenAsked = [];
    Element.prototype.requestFullscreen = function (options) {
      window.screenAsked.push(`fullscreen ${options && options.navigationUI}`);
      return Promise.resolve();
    };
    if (window.ScreenOrientation) {
      ScreenOrientation.prototype.lock = function (how) {
        window.screenAsked.push(`lock ${how}`);
        return Promise.resolve();
      };
    }
  });
  await page.goto(url);
  await waitFor(page, 'the engine to start', () => Module.calledRun === true);

  // The first tap, and only that one, asks for the screen.
  for (let i = 0; i < 2; ++i) {
    const p = client({ x: 30, y: 30 });
    await page.touchscreen.tap(p.x, p.y);
  }
  await waitFor(page, 'full screen and landscape to be asked for', () => window.screenAsked.length >= 2);
  const asked = await page.evaluate(() => window.screenAsked);
  check(asked.join() === 'fullscreen hide,lock landscape', `asked for the screen: ${asked}`);

  // Installable: the worker controls the page, Chromium reports no installability error.
  await waitFor(page, 'the service worker to control the page', () =>
    navigator.serviceWorker.controller !== null);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, `installability errors: ${JSON.stringify(installabilityErrors)}`);
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0, `manifest errors: ${JSON.stringify(manifest.errors)}`);
  const parsed = JSON.parse(manifest.data);
  check(parsed.display === 'fullscreen' && parsed.orientation === 'landscape' &&
    parsed.icons.map((i) => i.sizes).join() === '192x192,512x512', `manifest: ${manifest.data}`);

  // The second start, with the server stopped.
  await new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
  const down = await new Promise((resolve) => {
    http.get(url, () => resolve(false)).on('error', () => resolve(true));
  });
  check(down, 'the server still answers');
  await page.reload();
  await hear(page, 'Seven Rooms', startupMs);
  // The title's Play and the instructions' Next, where the shell places them.
  await tapUntil(page, { x: 400, y: 240 }, 'How to play');
  await tapUntil(page, { x: 400, y: 410 }, 'the parlour');
  await checkErrors();
  return `no installability errors, full screen and landscape on the first tap, ` +
    `second start from the cache with the server stopped reached the title and, by finger, room 1`;
});
