// The art for the canvas. The art pack (art/pack.json: the engine's picture index and every
// SVG file's text) is fetched once while the module loads; each file is decoded once as an image and rasterised once for each pixel size it is drawn at (its
// drawn size times the device pixel ratio), so pictures are sharp on any screen and a frame
// only copies bitmaps. Both caches are bounded; a picture drawn before it is decoded is left
// out of that frame and the page redraws when it is ready.
(function (global) {
  'use strict';
  const PACK = 'art/pack.json';
  const MAX_IMAGES = 200;
  const MAX_BITMAP_PIXELS = 24e6;

  const images = new Map();   // file -> { image, ready, failed }, oldest use first
  const bitmaps = new Map();  // "file@WxH" -> canvas, oldest use first
  let bitmapPixels = 0;
  let onReady = () => {};
  let onError = (message) => console.error(message);
  let pack = null;  // { index, files } once fetched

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
    const entry = { image: new Image(), ready: false, failed: false };
    images.set(file, entry);
    try {
      const url = imageSource(file);
      entry.image.onload = () => {
        URL.revokeObjectURL(url);
        entry.ready = true;
        onReady();
      };
      entry.image.onerror = () => {
        URL.revokeObjectURL(url);
        entry.failed = true;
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

  function bitmap(file, entry, width, height) {
    const key = `${file}@${width}x${height}`;
    let b = bitmaps.get(key);
    if (b) {
      touch(bitmaps, key, b);
      return b;
    }
    b = document.createElement('canvas');
    b.width = width;
    b.height = height;
    b.getContext('2d').drawImage(entry.image, 0, 0, width, height);
    bitmaps.set(key, b);
    bitmapPixels += width * height;
    for (const [k, old] of bitmaps) {
      if (bitmapPixels <= MAX_BITMAP_PIXELS || k === key) break;
      bitmaps.delete(k);
      bitmapPixels -= old.width * old.height;
    }
    return b;
  }

  // Draws `file` with its view box over x, y, w, h of the context's current transform.
  function draw(ctx, file, x, y, w, h) {
    const entry = load(file);
    if (!entry.ready || !(w > 0 && h > 0)) return;
    const m = ctx.getTransform();
    const width = Math.max(1, Math.round(Math.hypot(m.a, m.b) * w));
    const height = Math.max(1, Math.round(Math.hypot(m.c, m.d) * h));
    ctx.drawImage(bitmap(file, entry, width, height), x, y, w, h);
  }

  // Starts decoding every packed file whose path begins with one of `prefixes`.
  function preload(prefixes) {
    if (!pack) return;
    for (const file of Object.keys(pack.files)) {
      if (prefixes.some((p) => file.startsWith(p))) load(file);
    }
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

  // The picture index as the engine reads it (engine/picture_index.h), or null.
  function indexText() {
    return pack ? JSON.stringify(pack.index) : null;
  }

  function pending() {
    let n = 0;
    for (const e of images.values()) if (!e.ready && !e.failed) ++n;
    return n;
  }

  const api = {
    draw,
    preload,
    pending,
    fetchPack,
    indexText,
    onReady: (f) => { onReady = f; },
    onError: (f) => { onError = f; },
  };
  global.SrPictures = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
