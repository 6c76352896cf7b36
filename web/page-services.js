// The page's side of the platform services: page visibility, online/offline, full screen and
// keys reach the engine as events; the engine asks here to open web addresses, switch full
// screen, keep the screen awake and show the card that ends the game, and put in the live
// region the line that names what the player just tapped or took. Events before the engine
// runs are dropped: it reads the page's state when it starts.
(function (global) {
  'use strict';

  const BACK_KEY = 1;  // the engine's code of the device's back key
  const OPENABLE = ['http:', 'https:', 'mailto:'];

  function engine(name) {
    const M = global.Module;
    return M && M.calledRun && typeof M[name] === 'function' ? M[name] : null;
  }

  function send(name, ...args) {
    const f = engine(name);
    return f ? f(...args) : undefined;
  }

  // The address `url` names, resolved against the game's page (the game's own pages are
  // relative addresses), or null unless it is of a scheme above: never script or data addresses.
  function resolve(url) {
    try {
      const base = global.location ? global.location.href : undefined;
      const address = new URL(url, base);
      return OPENABLE.includes(address.protocol) ? address.href : null;
    } catch {
      return null;
    }
  }

  function openable(url) {
    return resolve(url) !== null;
  }

  // A browser opens a new tab only in answer to a gesture. A button that acts as a finger
  // goes down asks before the touch counts as one, so its address opens as the finger lifts;
  // a touch that is cancelled opens nothing.
  let waiting = null;
  function openNow(address) {
    global.open(address, '_blank', 'noopener,noreferrer');
  }
  function open(url) {
    const address = resolve(url);
    if (address === null) return false;
    const activation = global.navigator && global.navigator.userActivation;
    if (activation && !activation.isActive) waiting = address;
    else openNow(address);
    return true;
  }
  function openWaiting() {
    if (waiting === null) return;
    const address = waiting;
    waiting = null;
    openNow(address);
  }

  // In sight and played: a portrait screen shows the page's "turn your device" picture.
  function visible() {
    return global.document.visibilityState !== 'hidden' &&
      !(global.SrFit && global.SrFit.portrait());
  }

  // The Screen Wake Lock, held while wanted and the page is in sight; the browser drops it
  // when the page is hidden, so it is taken again on return.
  let awakeWanted = false;
  let awakeLock = null;
  function takeWakeLock() {
    const wakeLock = global.navigator.wakeLock;
    if (!awakeWanted || awakeLock || !wakeLock || !visible()) return;
    wakeLock.request('screen').then((lock) => {
      if (!awakeWanted) {
        lock.release();
        return;
      }
      awakeLock = lock;
      lock.addEventListener('release', () => {
        if (awakeLock === lock) awakeLock = null;
      });
    }, (e) => console.warn(`screen wake lock refused: ${e.message}`));
  }
  function keepAwake(on) {
    awakeWanted = on;
    if (on) {
      takeWakeLock();
    } else if (awakeLock) {
      awakeLock.release();
      awakeLock = null;
    }
  }

  function showQuitCard() {
    const doc = global.document;
    if (doc.getElementById('sr-quit')) return;
    const card = doc.createElement('div');
    card.id = 'sr-quit';
    card.className = 'sr-overlay sr-quit';
    card.textContent = global.SrTexts ? global.SrTexts.text('page.closed') : 'You can close this tab';
    doc.body.appendChild(card);
  }

  // Full screen, with landscape locked in it where the browser lets the page lock it. An
  // installed game is full screen already, and some browsers (a phone's Safari) give a page
  // none: there the game offers no switch. A browser grants it only within a gesture, so the
  // game asks from a tap's handler, which runs as the finger lifts.
  function installed() {
    return !!(global.matchMedia && global.matchMedia('(display-mode: fullscreen)').matches);
  }
  function offersFullScreen() {
    const doc = global.document;
    return !installed() && !!doc.fullscreenEnabled && !!doc.documentElement.requestFullscreen;
  }
  function isFullScreen() {
    return !!global.document.fullscreenElement;
  }
  function lockLandscape() {
    const orientation = global.screen && global.screen.orientation;
    return orientation && orientation.lock ? orientation.lock('landscape') : null;
  }
  function setFullScreen(on) {
    const doc = global.document;
    if (!!on === isFullScreen() || !offersFullScreen()) return;
    const asked = on
      ? doc.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(lockLandscape)
      : doc.exitFullscreen();
    asked.catch((e) => console.warn(`full screen or landscape refused: ${e.message}`));
  }

  // On the first touch the game asks for the whole screen; where the browser gives none, the
  // stage's fit applies.
  let askedForScreen = false;
  function firstTouch() {
    if (askedForScreen) return;
    askedForScreen = true;
    setFullScreen(true);
  }

  // The service worker that keeps the game's files for a start without a network.
  function keepOffline() {
    const workers = global.navigator.serviceWorker;
    if (!workers || !global.isSecureContext) return;
    workers.register('sw.js').catch((e) => console.warn(`no copy for offline play: ${e.message}`));
  }

  // The live region: a line for screen readers, out of sight.
  function announce(line) {
    const doc = global.document;
    const region = doc.getElementById('sr-announce');
    if (region) region.textContent = line;
  }

  function keyCode(event) {
    return event.key === 'Escape' ? BACK_KEY : event.keyCode;
  }

  function install() {
    const doc = global.document;
    doc.addEventListener('visibilitychange', () => {
      send('_sr_visibility', visible() ? 1 : 0);
      takeWakeLock();
    });
    global.addEventListener('pagehide', () => send('_sr_page_hide'));
    global.addEventListener('pageshow', (event) => {
      if (event.persisted) send('_sr_page_show');
    });
    global.addEventListener('pointerup', openWaiting, true);
    global.addEventListener('pointerup', firstTouch, true);
    doc.addEventListener('fullscreenchange', () => send('_sr_full_screen_change'));
    // Once the player has touched the page and the rest of the art has come, so that its copy
    // neither shares the link with the first download nor fetches again what the page fetches
    // after that touch.
    global.addEventListener('pointerdown', () => {
      const pictures = global.SrPictures;
      (pictures ? pictures.fetchRest() : Promise.resolve()).then(keepOffline);
    }, { capture: true, once: true });
    global.addEventListener('pointercancel', () => { waiting = null; }, true);
    global.addEventListener('online', () => send('_sr_network_change'));
    global.addEventListener('offline', () => send('_sr_network_change'));
    global.addEventListener('keydown', (event) => {
      if (event.repeat) return;
      if (send('_sr_key_down', keyCode(event))) event.preventDefault();
    });
  }

  const api = {
    openable, open, openWaiting, visible, keepAwake, showQuitCard, announce, keyCode, BACK_KEY,
    offersFullScreen, fullScreen: isFullScreen, setFullScreen,
  };
  global.SrPage = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
  else install();
})(typeof globalThis !== 'undefined' ? globalThis : this);
