// The page side of the web target: keeps the canvas over the whole window at device
// resolution, replays each frame the engine hands over (the 800 x 480 stage stretched to
// the window), turns pointer events into stage touches, and checks that it numbers the house
// services' answers as the engine does. The debug build adds its hooks (web/debug/hooks.js).
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  'use strict';
  const STAGE_WIDTH = 800;
  const STAGE_HEIGHT = 480;
  const canvas = document.getElementById('stage');
  const ctx = canvas.getContext('2d');
  let lastFrame = null;
  const presenter = SrFrameDamage.presenter(ctx, SrPictures);

  function fail(message) {
    if (!Module.srErrors) Module.srErrors = [];
    Module.srErrors.push(String(message));
    console.error(message);
  }

  function draw(frame) {
    const sx = canvas.width / STAGE_WIDTH;
    const sy = canvas.height / STAGE_HEIGHT;
    SrPictures.startFrame();
    try {
      presenter.present(frame.commands, frame.strings, sx, sy);
    } catch (e) {
      fail(e.message);
    }
    SrPictures.lookAhead(frame.strings, sx, sy);
  }

  // Called by the engine once per changed frame; `commands` is a view of the wasm heap,
  // so a copy is kept for redrawing after a resize. Each frame redraws only what changed.
  window.SrPresenter = presenter;
  Module.srPresent = function (commands, strings) {
    lastFrame = { commands: commands.slice(), strings };
    draw(lastFrame);
  };

  // A picture or the font that arrives after its frame was drawn: that frame again, once
  // (a picture's place alone; the font's, all of it).
  let redrawQueued = false;
  function redraw() {
    if (redrawQueued || !lastFrame) return;
    redrawQueued = true;
    requestAnimationFrame(() => {
      redrawQueued = false;
      draw(lastFrame);
    });
  }
  SrPictures.onReady(redraw);
  SrPictures.onError(fail);
  // The house font, the same face the headless target draws with.
  for (const [weight, file] of [['400', 'Quicksand-Regular'], ['700', 'Quicksand-Bold']]) {
    const face = new FontFace('Quicksand', `url(fonts/${file}.woff2) format('woff2')`, { weight });
    document.fonts.add(face);
    face.load().then(() => {
      presenter.invalidate();
      redraw();
    }, () => fail(`font ${file} did not load`));
  }
  // The art pack and the texts are fetched while the module loads; the engine starts once
  // both have arrived.
  const art = SrPictures.fetchPack();
  const texts = SrTexts.fetchPack();
  Module.preRun = [].concat(Module.preRun || [], () => {
    Module.addRunDependency('art');
    art.then(() => Module.removeRunDependency('art'));
    Module.addRunDependency('texts');
    texts.then(() => Module.removeRunDependency('texts'));
  });
  // The shell's, the items' and the first room's pictures are decoded while the start-up
  // sequence plays, so play never waits for them; other rooms load when first shown.
  Module.postRun = [].concat(Module.postRun || [], () =>
    SrPictures.preload(['shell/', 'items/', 'rooms/1/']));
  // The rest of the pictures come after the player's first touch, so that they do not share the
  // link with what the start-up and the title need.
  window.addEventListener('pointerdown', () => SrPictures.fetchRest(), { capture: true, once: true });

  // The fit of the stage. It fills the window above the banner, if one is shown, so the banner
  // never covers part of the game: stretched over all of it (the default), or, with the
  // player's "Keep proportions", scaled evenly and centred between bands. The game is played
  // in landscape; in portrait the page shows the "turn your device" picture instead and the
  // game waits as if out of sight, going on where it was on turning back.
  const KEEP_KEY = 'sevenrooms.keepProportions';
  let keep = false;
  try {
    keep = localStorage.getItem(KEEP_KEY) === '1';
  } catch (e) { /* no storage: the default */ }
  const turn = document.getElementById('sr-turn');
  let portrait = false;

  function fitToWindow() {
    const ratio = window.devicePixelRatio || 1;
    const banner = document.getElementById('sr-banner');
    const areaWidth = Math.max(1, window.innerWidth);
    const areaHeight = Math.max(1, window.innerHeight - (banner ? banner.offsetHeight : 0));
    const wasPortrait = portrait;
    portrait = window.innerHeight > window.innerWidth;
    turn.hidden = !portrait;
    canvas.style.visibility = portrait ? 'hidden' : 'visible';
    if (portrait !== wasPortrait && typeof Module._sr_visibility === 'function' && Module.calledRun) {
      Module._sr_visibility(SrPage.visible() ? 1 : 0);
    }
    let cssWidth = areaWidth;
    let cssHeight = areaHeight;
    if (keep) {
      const scale = Math.min(areaWidth / STAGE_WIDTH, areaHeight / STAGE_HEIGHT);
      cssWidth = STAGE_WIDTH * scale;
      cssHeight = STAGE_HEIGHT * scale;
    }
    canvas.style.width = `${cssWidth}px`;
    canvas.style.height = `${cssHeight}px`;
    canvas.style.left = `${(areaWidth - cssWidth) / 2}px`;
    canvas.style.top = `${(areaHeight - cssHeight) / 2}px`;
    const width = Math.max(1, Math.round(cssWidth * ratio));
    const height = Math.max(1, Math.round(cssHeight * ratio));
    if (canvas.width === width && canvas.height === height) return;
    canvas.width = width;
    canvas.height = height;
    presenter.invalidate();
    if (lastFrame) draw(lastFrame);
  }

  window.SrFit = {
    keepsProportions: () => keep,
    keepProportions(on) {
      keep = !!on;
      try {
        localStorage.setItem(KEEP_KEY, keep ? '1' : '0');
      } catch (e) { /* kept for this visit only */ }
      fitToWindow();
    },
    portrait: () => portrait,
  };
  window.addEventListener('resize', fitToWindow);
  window.addEventListener('sr-layout', fitToWindow);
  window.addEventListener('orientationchange', fitToWindow);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fitToWindow);
  fitToWindow();

  function toStage(event) {
    const box = canvas.getBoundingClientRect();
    return {
      x: ((event.clientX - box.left) * STAGE_WIDTH) / box.width,
      y: ((event.clientY - box.top) * STAGE_HEIGHT) / box.height,
    };
  }

  function ready() {
    return typeof Module._sr_pointer_down === 'function' && Module.calledRun;
  }

  // One touch point at a time: the first finger (or the main mouse button) that goes down
  // owns the touch until it comes up or is cancelled.
  let activePointer = null;
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (activePointer !== null || !event.isPrimary || event.button !== 0 || !ready()) return;
    activePointer = event.pointerId;
    if (canvas.setPointerCapture) canvas.setPointerCapture(event.pointerId);
    const p = toStage(event);
    Module._sr_pointer_down(p.x, p.y);
  });
  canvas.addEventListener('pointerup', (event) => {
    event.preventDefault();
    if (event.pointerId !== activePointer) return;
    activePointer = null;
    const p = toStage(event);
    Module._sr_pointer_up(p.x, p.y);
  });
  canvas.addEventListener('pointercancel', (event) => {
    if (event.pointerId !== activePointer) return;
    activePointer = null;
    Module._sr_pointer_cancel();
  });

  // No scrolling, zooming, selection or context menu on the game. Only the canvas cancels its
  // touches (its pointer events above are all it needs); the page's overlays keep theirs, so
  // a finger on their buttons makes the click they wait for.
  const stop = (event) => event.preventDefault();
  for (const type of ['touchstart', 'touchend']) {
    canvas.addEventListener(type, stop, { passive: false });
  }
  for (const type of ['touchmove', 'gesturestart', 'dblclick']) {
    document.addEventListener(type, stop, { passive: false });
  }
  document.addEventListener('contextmenu', stop);

  // The names of the house services' answers that the page numbers otherwise than the engine.
  Module.answersDifferingFromEngine = () => Object.entries(SrHouseAds.ANSWERS).flatMap(
    ([type, values]) => Object.entries(values)
      .filter(([name, n]) => Module.ccall('sr_answer_code', 'number', ['string'],
        [`${type}.${name}`]) !== n)
      .map(([name]) => `${type}.${name}`));
  // At start-up the page and the engine must number those answers alike.
  Module.postRun = [].concat(Module.postRun || [], () => {
    const differing = Module.answersDifferingFromEngine();
    if (differing.length) {
      fail(`the page numbers these answers otherwise than the engine: ${differing.join(', ')}`);
    }
  });

  Module.onAbort = (what) => fail(`engine stopped: ${what}`);
  window.addEventListener('error', (event) => fail(event.message));
})();
