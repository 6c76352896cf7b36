// The art for the canvas. The art pack (art/pack.json: the engine's picture index and the SVG
// text of the pictures up to the first room) is fetched once while the module loads, the rest of
// the pictures (art/rest.json) after the player's first touch or when a frame first draws one of
// them; each file is decoded once as an
// image and rasterised once for each pixel size it is drawn at (its drawn size times the device
// pixel ratio), so pictures are sharp on any screen and a frame only copies bitmaps. A frame
// rasterises for a few milliseconds at most; a picture it has no time for, or one drawn before
// it is decoded, is left out of that frame, rasterised in idle time, and the page redraws its
// place then. In idle time too, the pictures of the rooms beside the one on screen and of that
// room's zoom views are rasterised ahead, at the size their view box takes on the stage. Both
// caches are bounded.
(function (global) {
  'use strict';
  const PACK = 'art/pack.json';
  const REST = 'art/rest.json';
  const MAX_IMAGES = 400;
  const MAX_BITMAP_PIXELS = 24e6;

  // Milliseconds of rasterising a frame may spend; the rest waits for idle time.
  const FRAME_BUDGET_MS = 6;
  // Pictures are rasterised ahead only while the bitmaps fill less than this share of their
  // bound, so that looking ahead never pushes out what is on screen.
  const AHEAD_SHARE = 0.75;
  const STAGE_WIDTH = 800;
  const STAGE_HEIGHT = 480;

  const images = new Map();   // file -> { image, ready, failed }, oldest use first
  const bitmaps = new Map();  // "file@WxH" -> canvas, oldest use first
  const versions = new Map();  // file -> changes that alter how it draws (decoded, rasterised)
  let leftOut = 0;  // pictures the current frame left out
  const needed = new Map();  // "file@WxH" -> { file, width, height } a frame left out
  let ahead = [];  // { file, width, height } to rasterise before they are needed
  const toDecode = [];  // files to decode in idle time
  let aheadRoom = null;
  let idleQueued = false;
  let frameSpent = 0;
  let bitmapPixels = 0;
  let rasterised = 0;
  let evicted = 0;
  let onReady = () => {};
  let onError = (message) => console.error(message);
  let pack = null;  // { index, files } once fetched
  let rest = null;  // the promise of the rest's files, once asked for
  let restHere = false;  // the rest has arrived (or failed, reported)
  const awaited = new Set();  // files drawn before the rest of the pictures arrived

  function touch(map, key, value) {
    map.delete(key);
    map.set(key, value);
  }

  // The file as an image source: sized to its view box, stretched to whatever it is drawn at,
  // its touch area hidden.
  function imageSource(file) {
    const text = pack && pack.files[file];
    if (typeof text !== 'string') throw new Error('not in the art pack');
    const doc = new DOMParser().parseFromString(text, 'image/svg+xml');
    const svg = doc.documentElement;
    if (svg.nodeName !== 'svg' || doc.getElementsByTagName('parsererror').length) {
      throw new Error('not an SVG file');
    }
    const box = (svg.getAttribute('viewBox') || '').trim().split(/[\s,]+/).map(Number);
    if (box.length === 4) {
      svg.setAttribute('width', box[2]);
      svg.setAttribute('height', box[3]);
    }
    svg.setAttribute('preserveAspectRatio', 'none');
    // The touch area's rule goes in as text: a style element made in this page would be the
    // page's own inline style, which its security policy refuses.
    const shown = new XMLSerializer().serializeToString(doc)
      .replace(/(<svg\b[^>]*[^/])>/, '$1><style>#hit{display:none}</style>');
    const blob = new Blob([shown], { type: 'image/svg+xml' });
    return URL.createObjectURL(blob);
  }

  function load(file) {
    const known = images.get(file);
    if (known) {
      touch(images, file, known);
      return known;
    }
    if (pack && !(file in pack.files) && !restHere) {
      // In the rest of the pictures, not here yet: left out until it comes.
      awaited.add(file);
      fetchRest();
      return { ready: false, failed: false };
    }
    const entry = { image: new Image(), ready: false, failed: false };
    images.set(file, entry);
    try {
      const url = imageSource(file);
      entry.image.onload = () => {
        URL.revokeObjectURL(url);
        entry.ready = true;
        changed(file);
        onReady();
      };
      entry.image.onerror = () => {
        URL.revokeObjectURL(url);
        entry.failed = true;
        changed(file);
        onError(`art: cannot decode ${file}`);
      };
      entry.image.src = url;
    } catch (e) {
      entry.failed = true;
      onError(`art: cannot read ${file}: ${e.message}`);
    }
    while (images.size > MAX_IMAGES) images.delete(images.keys().next().value);
    return entry;
  }

  function changed(file) {
    versions.set(file, (versions.get(file) || 0) + 1);
  }

  function rasterise(file, entry, width, height) {
    const key = `${file}@${width}x${height}`;
    const b = document.createElement('canvas');
    b.width = width;
    b.height = height;
    b.getContext('2d').drawImage(entry.image, 0, 0, width, height);
    bitmaps.set(key, b);
    needed.delete(key);
    changed(file);
    ++rasterised;
    bitmapPixels += width * height;
    for (const [k, old] of bitmaps) {
      if (bitmapPixels <= MAX_BITMAP_PIXELS || k === key) break;
      bitmaps.delete(k);
      ++evicted;
      bitmapPixels -= old.width * old.height;
    }
    return b;
  }

  // Rasterises in idle time what frames left out, then what lies ahead, a slice at a time
  // (at least one picture a slice); the page redraws once what frames left out is drawn.
  function idle(deadline) {
    idleQueued = false;
    while (toDecode.length) {
      load(toDecode.shift());
      if (!deadline || deadline.timeRemaining() <= 1) break;
    }
    if (toDecode.length && !needed.size) {
      later();
      return;
    }
    let drewNeeded = false;
    const decoding = [];
    for (;;) {
      const fromNeeded = needed.size > 0;
      const next = fromNeeded ? needed.values().next().value : ahead.shift();
      if (!next) break;
      const key = `${next.file}@${next.width}x${next.height}`;
      if (fromNeeded) needed.delete(key);
      if (!fromNeeded && bitmapPixels + next.width * next.height > AHEAD_SHARE * MAX_BITMAP_PIXELS) {
        ahead = [];
        decoding.length = 0;
        break;
      }
      const entry = fromNeeded ? images.get(next.file) : load(next.file);
      if (!entry || entry.failed || bitmaps.has(key)) continue;
      if (!entry.ready) {
        // A frame's picture is drawn once decoded; one ahead waits for its decoding.
        if (!fromNeeded) decoding.push(next);
        continue;
      }
      rasterise(next.file, entry, next.width, next.height);
      drewNeeded = drewNeeded || fromNeeded;
      if (!deadline || deadline.timeRemaining() <= 0) break;
    }
    ahead = decoding.concat(ahead);
    if (drewNeeded) onReady();
    if (needed.size || ahead.length || toDecode.length) later();
  }

  function later() {
    if (idleQueued) return;
    idleQueued = true;
    if (global.requestIdleCallback) global.requestIdleCallback(idle, { timeout: 200 });
    else setTimeout(idle, 16);
  }

  // A new frame: its rasterising budget starts afresh.
  function startFrame() {
    frameSpent = 0;
    leftOut = 0;
  }

  // How many pictures the frame since `startFrame` left out (not decoded, or past the budget).
  function leftOutOfFrame() {
    return leftOut;
  }

  // Draws `file` with its view box over x, y, w, h of the context's current transform.
  function draw(ctx, file, x, y, w, h) {
    const entry = load(file);
    if (!(w > 0 && h > 0)) return;
    if (!entry.ready) {
      ++leftOut;
      return;
    }
    const m = ctx.getTransform();
    const width = Math.max(1, Math.round(Math.hypot(m.a, m.b) * w));
    const height = Math.max(1, Math.round(Math.hypot(m.c, m.d) * h));
    const key = `${file}@${width}x${height}`;
    let b = bitmaps.get(key);
    if (b) {
      touch(bitmaps, key, b);
    } else if (frameSpent < FRAME_BUDGET_MS) {
      const began = performance.now();
      b = rasterise(file, entry, width, height);
      frameSpent += performance.now() - began;
    } else {
      needed.set(key, { file, width, height });
      ++leftOut;
      later();
      return;
    }
    ctx.drawImage(b, x, y, w, h);
  }

  // How many times `file` has changed how it draws; a frame that draws it again after a
  // change must redraw its place.
  function version(file) {
    return versions.get(file) || 0;
  }

  // The room a frame shows (the rooms/N/ its pictures most come from), or null.
  function roomOf(files) {
    const counts = new Map();
    for (const f of files) {
      const m = /^rooms\/(\d+)\//.exec(f);
      if (m) counts.set(m[1], (counts.get(m[1]) || 0) + 1);
    }
    let best = null;
    for (const [room, n] of counts) if (!best || n > counts.get(best)) best = room;
    return best;
  }

  // Whether a packed file is drawn when a room's zoom view first opens: the view's first
  // state (`@1`, `@1..N` or no state) and its parts, not its later states.
  function firstState(file) {
    const m = /@(\d+)/.exec(file);
    return !m || m[1] === '1';
  }

  // After a frame of `files` drawn at `sx` x `sy` device pixels a stage unit: when it shows
  // another room than before, queues the pictures of the rooms beside it and of its zoom
  // views for idle time, at their view box's size.
  function lookAhead(files, sx, sy) {
    const room = roomOf(files);
    if (!pack || room === null || room === aheadRoom) return;
    aheadRoom = room;
    const n = Number(room);
    const here = `rooms/${n}/`;
    const beside = [`rooms/${n - 1}/`, `rooms/${n + 1}/`];
    ahead = [];
    for (const [file, box] of Object.entries(pack.index)) {
      const zoom = file.includes('.zoom');
      if (!(file in pack.files)) continue;  // in the rest, looked for again when it comes
      if (!((file.startsWith(here) && zoom && firstState(file)) ||
        (beside.some((p) => file.startsWith(p)) && !zoom))) continue;
      const width = Math.max(1, Math.round(box[2] / 1000 * sx));
      const height = Math.max(1, Math.round(box[3] / 1000 * sy));
      // The rooms beside first, then the zoom views; small pictures before large ones.
      ahead.push({ file, width, height, order: (zoom ? 1e9 : 0) + width * height });
    }
    ahead.sort((a, b) => a.order - b.order);
    if (ahead.length) later();
  }

  // Decodes every packed file whose path begins with one of `prefixes`, a few at a time in idle
  // time, so that the first frames never wait for it.
  function preload(prefixes) {
    if (!pack) return;
    for (const file of Object.keys(pack.files)) {
      if (prefixes.some((p) => file.startsWith(p))) toDecode.push(file);
    }
    later();
  }

  // Fetches the art pack; the promise settles when it is here or has failed (reported).
  function fetchPack() {
    return fetch(PACK)
      .then((r) => {
        if (!r.ok) throw new Error(`HTTP ${r.status}`);
        return r.json();
      })
      .then((p) => { pack = p; }, (e) => onError(`art: cannot load ${PACK}: ${e.message}`));
  }

  // Fetches the rest of the pictures, once; the frames that wanted one of them are drawn again
  // and the pictures ahead are looked for again when it is here.
  function fetchRest() {
    if (!rest) {
      rest = fetch(REST)
        .then((r) => {
          if (!r.ok) throw new Error(`HTTP ${r.status}`);
          return r.json();
        })
        .then((p) => { if (pack) Object.assign(pack.files, p.files); },
          (e) => onError(`art: cannot load ${REST}: ${e.message}`))
        .then(() => {
          restHere = true;
          for (const file of awaited) changed(file);
          awaited.clear();
          aheadRoom = null;
          onReady();
        });
    }
    return rest;
  }

  // The picture index as the engine reads it (engine/picture_index.h), or null.
  function indexText() {
    return pack ? JSON.stringify(pack.index) : null;
  }

  // Pictures a frame wanted that are not drawn yet: still decoding or waiting to be rasterised.
  function pending() {
    let n = needed.size + awaited.size;
    for (const e of images.values()) if (!e.ready && !e.failed) ++n;
    return n;
  }

  // What the bitmap cache holds and has done, for the measuring scripts.
  function stats() {
    return { bitmaps: bitmaps.size, bitmapBytes: bitmapPixels * 4, rasterised, evicted };
  }

  const api = {
    draw,
    startFrame,
    leftOutOfFrame,
    version,
    lookAhead,
    stats,
    preload,
    pending,
    fetchPack,
    fetchRest,
    indexText,
    onReady: (f) => { onReady = f; },
    onError: (f) => { onError = f; },
  };
  global.SrPictures = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
