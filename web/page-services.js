// The page's side of the platform services: page visibility, online/offline and keys reach
// the engine as events; the engine asks here to open web addresses, keep the screen awake and
// show the card that ends the game, and put in the live region the line that names what the
// player just tapped or took. Events before the engine runs are dropped: it reads the page's
// state when it starts.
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

  // Only addresses of the schemes above open: never script or data addresses.
  function openable(url) {
    try {
      return OPENABLE.includes(new URL(url).protocol);
    } catch {
      return false;
    }
  }

  function open(url) {
    if (!openable(url)) return false;
    global.open(url, '_blank', 'noopener,noreferrer');
    return true;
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
    card.textContent = 'You can close this tab';
    doc.body.appendChild(card);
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
    global.addEventListener('online', () => send('_sr_network_change'));
    global.addEventListener('offline', () => send('_sr_network_change'));
    global.addEventListener('keydown', (event) => {
      if (event.repeat) return;
      if (send('_sr_key_down', keyCode(event))) event.preventDefault();
    });
  }

  const api = { openable, open, visible, keepAwake, showQuitCard, announce, keyCode, BACK_KEY };
  global.SrPage = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
  else install();
})(typeof globalThis !== 'undefined' ? globalThis : this);
