// The art for the canvas. The art pack (art/pack.json: the engine's picture index and the SVG
// text of the pictures up to the first room) is fetched once while the module loads, the rest of
// the pictures (art/rest.json) after the player's first touch or when a frame first draws one of
// them; each file is decoded once as an image and rasterised once for each pixel size it is drawn at (its drawn size times the device
// pixel ratio), so pictures are sharp on any screen and a frame only copies bitmaps.
// A frame rasterises small pictures for a few milliseconds at most. A large picture is
// rasterised a strip at a time, one strip a task, in idle time (Chromium rasterises only the
// part of an SVG image that lands on the canvas, so each strip costs its share); until it is
// done a frame shows a small, soft copy of it (made in idle time first), or leaves it out, and
// the page redraws its place when it is done. In idle time too, the soft copies and then the
// pictures of the rooms beside the one on screen, and that room's zoom views, are rasterised
// ahead, at the size their view box takes on the stage. Past their bound, the pictures used
// longest ago are kept as PNG blobs (encoded and decoded by the browser) and brought back from
// them, never rasterised again.
(function (global) {
  'use strict';
  const PACK = 'art/pack.json';
  const REST = 'art/rest.json';
  const MAX_IMAGES = 400;
  // The decoded bitmaps' bound: 48 MiB of four-byte pixels.
  const MAX_BITMAP_PIXELS = 48 * 1048576 / 4;

  // Milliseconds of rasterising a frame may spend; the rest waits for idle time.
  const FRAME_BUDGET_MS = 6;
  // Pictures up to this many pixels are rasterised whole, in a frame if its budget allows.
  const WHOLE_PIXELS = 64e3;
  // The pixels of one strip of a larger picture: some 20-40 ms at 3x on a slow phone.
  const STRIP_PIXELS = 256e3;
  // Strip heights are multiples of this many rows.
  const STRIP_STEP = 16;
  // The pixels of the soft copy a frame shows of a large picture not yet rasterised.
  const SOFT_PIXELS = 24e3;
  // Pictures are rasterised ahead only while the bitmaps fill less than this share of their
  // bound, so that looking ahead never pushes out what is on screen.
  const AHEAD_SHARE = 0.75;
  // Milliseconds of work after which an idle slice takes no more: a strip can cost twice that.
  const SLICE_MS = 12;
  // Milliseconds between redraws while large pictures fill in.
  const REDRAW_MS = 400;

  const images = new Map();   // file -> { image, ready, failed }, oldest use first
  // "file@WxH" -> { file, width, height, bitmap (a canvas, an ImageBitmap or null), rows (done
  // so far), done, blob (its PNG once evicted), encoding, decoding, frame (last drawn) },
  // oldest use first.
  const bitmaps = new Map();
  const soft = new Map();  // file -> its soft copy, until its full size is done
  const versions = new Map();  // file -> changes that alter how it draws (decoded, rasterised)
  let leftOut = 0;  // pictures the current frame left out
  const needed = new Map();  // "file@WxH" -> { file, width, height } a frame wants
  const awaiting = new Set();  // files a frame wanted before they were decoded
  let ahead = [];  // { file, width, height, softOnly } to rasterise before they are needed
  const toDecode = [];  // files to decode in idle time
  let aheadRoom = null;
  let idleQueued = false;
  let redrawOwed = false;  // a picture a frame wanted is done and the page has not redrawn yet
  let softOwed = false;  // so is a soft copy standing in for one
  let lastRedraw = 0;  // when the page was last asked to redraw
  let recheck = null;  // the timer that asks again for a redraw not yet due
  let frameSpent = 0;
  let frameNumber = 0;
  let bitmapPixels = 0;  // decoded pixels held, soft copies included
  let releasing = 0;  // pixels of evicted bitmaps whose blobs are being encoded
  let stripCanvas = null;
  let rasterised = 0;
  let evicted = 0;
  let restored = 0;
  let onReady = () => {};
  let onError = (message) => console.error(message);
  let pack = null;  // { index, files } once fetched
  let rest = null;  // the promise of the rest's files, once asked for
  let restHere = false;  // the rest has arrived (or failed, reported)
  const wantedFromRest = new Set();  // files drawn before the rest of the pictures arrived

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
      wantedFromRest.add(file);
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
        if (awaiting.delete(file)) {
          redrawOwed = true;
          redrawIfDue();
        }
      };
      entry.image.onerror = () => {
        URL.revokeObjectURL(url);
        entry.failed = true;
        awaiting.delete(file);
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

  const keyOf = (file, width, height) => `${file}@${width}x${height}`;

  function entryFor(file, width, height) {
    const key = keyOf(file, width, height);
    let e = bitmaps.get(key);
    if (!e) {
      e = { file, width, height, bitmap: null, rows: 0, done: false, blob: null, encoding: false,
        decoding: false, frame: -1 };
      bitmaps.set(key, e);
    }
    return e;
  }

  // Rasterises the next strip of `e` (all of it when small) and reports whether it is done.
  function rasteriseStep(e, image) {
    if (!e.bitmap) {
      e.bitmap = document.createElement('canvas');
      e.bitmap.width = e.width;
      e.bitmap.height = e.height;
      e.rows = 0;
      bitmapPixels += e.width * e.height;
    }
    // The first strip is the narrowest: the first drawing of an SVG image at a size lays it
    // out and records it for that size, which costs about as much as a strip.
    const rows = e.width * e.height <= STRIP_PIXELS ? e.height
      : e.rows === 0 ? STRIP_STEP
        : Math.min(e.height - e.rows, STRIP_STEP * Math.max(1, Math.floor(STRIP_PIXELS / e.width / STRIP_STEP)));
    const target = e.bitmap.getContext('2d');
    if (rows === e.height) {
      target.drawImage(image, 0, 0, e.width, e.height);
      target.getImageData(0, 0, 1, 1);  // rasterised now, not in the frame that draws it
    } else {
      // The whole picture drawn shifted into a strip-sized canvas, so that only the strip is
      // rasterised, then copied in place. Strips begin at multiples of STRIP_STEP rows, where
      // the gradients' dithering repeats; what differs from a whole drawing is a few
      // anti-aliased pixels.
      if (!stripCanvas) stripCanvas = document.createElement('canvas');
      stripCanvas.width = e.width;
      stripCanvas.height = rows;
      stripCanvas.getContext('2d').drawImage(image, 0, -e.rows, e.width, e.height);
      target.drawImage(stripCanvas, 0, e.rows);
    }
    e.rows += rows;
    if (e.rows < e.height) return false;
    e.done = true;
    ++rasterised;
    dropSoft(e.file);
    changed(e.file);
    evictOver();
    return true;
  }

  function dropSoft(file) {
    const s = soft.get(file);
    if (!s) return;
    soft.delete(file);
    bitmapPixels -= s.width * s.height;
  }

  // A small copy of a large picture to show while its full size is made. Making it pays, in a
  // task of its own, what the first drawing of an SVG image costs whatever its size; the read
  // of one pixel makes the canvas rasterise now rather than in the frame that draws it.
  function softCopy(file, image, width, height) {
    const k = Math.sqrt(SOFT_PIXELS / (width * height));
    const s = document.createElement('canvas');
    s.width = Math.max(1, Math.round(width * k));
    s.height = Math.max(1, Math.round(height * k));
    const ctx = s.getContext('2d');
    ctx.drawImage(image, 0, 0, s.width, s.height);
    ctx.getImageData(0, 0, 1, 1);
    soft.set(file, s);
    bitmapPixels += s.width * s.height;
    changed(file);
    softOwed = true;
    evictOver();
  }

  // Another size of `file` that is held, or its soft copy; null when there is none.
  function standIn(file) {
    const s = soft.get(file);
    if (s) return s;
    for (const e of bitmaps.values()) if (e.file === file && e.done && e.bitmap) return e.bitmap;
    return null;
  }

  function release(e) {
    if (e.bitmap.close) e.bitmap.close();
    e.bitmap = null;
    bitmapPixels -= e.width * e.height;
    ++evicted;
  }

  // While the bitmaps exceed their bound, the ones used longest ago (not in the last frame)
  // give up their pixels: at once when their blob is kept, else once it is encoded.
  function evictOver() {
    for (const e of bitmaps.values()) {
      if (bitmapPixels - releasing <= MAX_BITMAP_PIXELS) return;
      if (!e.done || !e.bitmap || e.encoding || e.frame >= frameNumber - 1) continue;
      if (e.blob) {
        release(e);
        continue;
      }
      e.encoding = true;
      const pixels = e.width * e.height;
      releasing += pixels;
      const done = (blob) => {
        e.encoding = false;
        releasing -= pixels;
        e.blob = blob;
        if (!blob) {
          onError(`art: cannot keep ${e.file} as an image file`);
        } else if (e.bitmap && e.frame < frameNumber - 1) {
          release(e);
        }
        evictOver();
      };
      if (e.bitmap.toBlob) e.bitmap.toBlob(done, 'image/png');
      else done(null);
    }
  }

  // Brings an evicted bitmap back from its blob, decoded off the main thread.
  function restore(e) {
    if (e.decoding) return;
    e.decoding = true;
    createImageBitmap(e.blob).then((b) => {
      e.decoding = false;
      if (e.bitmap) {
        b.close();
        return;
      }
      e.bitmap = b;
      bitmapPixels += e.width * e.height;
      ++restored;
      changed(e.file);
      redrawOwed = true;
      redrawIfDue();
      evictOver();
    }, () => {
      // An unreadable blob: the picture is rasterised again.
      e.decoding = false;
      e.blob = null;
      e.done = false;
      onError(`art: cannot read back ${e.file}`);
      later();
    });
  }

  // One piece of work on `job` in idle time: a soft copy or a strip rasterised, or a blob's
  // decoding begun.
  // Returns false when the job cannot go on yet (its image still decoding).
  function work(job, fromNeeded) {
    if (job.softOnly) {
      const image = load(job.file);
      if (!image.ready) return image.failed;
      if (!standIn(job.file)) softCopy(job.file, image.image, job.width, job.height);
      return true;
    }
    const e = entryFor(job.file, job.width, job.height);
    if (e.done) {
      if (!e.bitmap && e.blob) restore(e);
      return true;
    }
    const image = fromNeeded ? images.get(job.file) : load(job.file);
    if (!image || image.failed) return true;
    if (!image.ready) return false;
    if (fromNeeded && e.rows === 0 && e.width * e.height > WHOLE_PIXELS && !standIn(job.file)) {
      softCopy(job.file, image.image, job.width, job.height);
    } else {
      rasteriseStep(e, image.image);
    }
    return true;
  }

  // Works in idle time on what frames want, then on what lies ahead, a slice at a time (at
  // least one strip a slice, more while the slice has spent less than SLICE_MS and has time
  // for a strip's worth more);
  // the page redraws once what frames wanted is drawn.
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
    const waiting = [];
    let sliceSpent = 0;
    for (;;) {
      const fromNeeded = needed.size > 0;
      const [key, job] = fromNeeded ? nextNeeded() : [null, ahead.shift()];
      if (!job) break;
      const held = bitmaps.get(keyOf(job.file, job.width, job.height));
      if (!fromNeeded && !job.softOnly && !(held && held.bitmap) &&
        bitmapPixels + job.width * job.height > AHEAD_SHARE * MAX_BITMAP_PIXELS) {
        continue;  // no room for it ahead; its soft copy, if large, was made first
      }
      const began = performance.now();
      const went = work(job, fromNeeded);
      const spent = performance.now() - began;
      const e = bitmaps.get(keyOf(job.file, job.width, job.height));
      const finished = job.softOnly || !e || e.done;
      if (fromNeeded) {
        // A picture whose image is still decoding is wanted again by the frame after it.
        if (!went || finished) needed.delete(key);
        if (went && finished && e && e.bitmap) redrawOwed = true;
      } else if (!went) {
        waiting.push(job);
      } else if (!finished) {
        ahead.unshift(job);
      }
      sliceSpent += spent;
      if (!deadline || sliceSpent >= SLICE_MS || deadline.timeRemaining() <= SLICE_MS - sliceSpent) break;
    }
    ahead = waiting.concat(ahead);
    redrawIfDue();
    if (needed.size || ahead.length || toDecode.length) later();
  }

  // What frames want, those with nothing to show in their place first (small pictures and the
  // soft copies of large ones), then the large ones' strips.
  function nextNeeded() {
    for (const pair of needed) if (!standIn(pair[1].file)) return pair;
    return needed.entries().next().value;
  }

  // Asks the page to redraw what is done, in as few redraws as keep the pictures filling in
  // (each redraws a large part of the canvas): once every picture a frame wants is decoded and
  // done or stood in for, and meanwhile at most every REDRAW_MS.
  function redrawIfDue() {
    if (!redrawOwed && !softOwed) return;
    const waiting = awaiting.size > 0 || ![...needed.values()].every((j) => standIn(j.file));
    const due = (!waiting && (!needed.size || softOwed)) ||
      performance.now() - lastRedraw >= REDRAW_MS;
    if (!due) {
      if (!recheck) {
        recheck = setTimeout(() => {
          recheck = null;
          redrawIfDue();
        }, REDRAW_MS);
      }
      return;
    }
    lastRedraw = performance.now();
    onReady();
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
    ++frameNumber;
    redrawOwed = false;
    softOwed = false;
    awaiting.clear();
  }

  // How many pictures the frame since `startFrame` left out (not decoded, or past the budget).
  function leftOutOfFrame() {
    return leftOut;
  }

  // The bitmap to draw for `file` at `width` x `height` device pixels now: the picture itself,
  // or one standing in for it while it is made or brought back; null when there is none.
  function bitmapFor(file, entry, width, height) {
    const key = keyOf(file, width, height);
    const e = entryFor(file, width, height);
    e.frame = frameNumber;
    touch(bitmaps, key, e);
    if (e.done && e.bitmap) return e.bitmap;
    if (e.done && e.blob) restore(e);
    if (!e.done && frameSpent < FRAME_BUDGET_MS && width * height <= WHOLE_PIXELS) {
      const began = performance.now();
      rasteriseStep(e, entry.image);
      frameSpent += performance.now() - began;
      return e.bitmap;
    }
    if (!e.done) {
      needed.set(key, { file, width, height });
      later();
    }
    return standIn(file);
  }

  // Draws `file` with its view box over x, y, w, h of the context's current transform.
  function draw(ctx, file, x, y, w, h) {
    const entry = load(file);
    if (!(w > 0 && h > 0)) return;
    if (!entry.ready) {
      if (!entry.failed) awaiting.add(file);
      ++leftOut;
      return;
    }
    const m = ctx.getTransform();
    const width = Math.max(1, Math.round(Math.hypot(m.a, m.b) * w));
    const height = Math.max(1, Math.round(Math.hypot(m.c, m.d) * h));
    const b = bitmapFor(file, entry, width, height);
    if (b) ctx.drawImage(b, x, y, w, h);
    else ++leftOut;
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
    const near = (file) => file.startsWith(here) || beside.some((p) => file.startsWith(p));
    for (const file of [...soft.keys()]) if (!near(file)) dropSoft(file);
    ahead = [];
    for (const [file, box] of Object.entries(pack.index)) {
      const zoom = file.includes('.zoom');
      if (!(file in pack.files)) continue;  // in the rest, looked for again when it comes
      if (!((file.startsWith(here) && zoom && firstState(file)) || (near(file) && !zoom &&
        !file.startsWith(here)))) continue;
      const width = Math.max(1, Math.round(box[2] / 1000 * sx));
      const height = Math.max(1, Math.round(box[3] / 1000 * sy));
      // The soft copies of the rooms beside first, then their pictures, then the zoom views;
      // small pictures before large ones.
      ahead.push({ file, width, height, order: (zoom ? 1e9 : 0) + width * height });
      if (!zoom && width * height > WHOLE_PIXELS) ahead.push({ file, width, height, softOnly: true, order: -1 });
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
          for (const file of wantedFromRest) changed(file);
          wantedFromRest.clear();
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

  // Pictures a frame wanted that are not drawn yet: still decoding, being rasterised or
  // brought back, or done but not yet redrawn.
  function pending() {
    let n = needed.size + wantedFromRest.size + (redrawOwed || softOwed ? 1 : 0);
    for (const e of images.values()) if (!e.ready && !e.failed) ++n;
    for (const e of bitmaps.values()) if (e.decoding) ++n;
    return n;
  }

  // What the bitmap cache holds and has done, for the measuring scripts: decoded bitmaps and
  // their bytes (soft copies included), pictures rasterised, evicted to blobs and brought back.
  function stats() {
    let held = 0;
    let blobs = 0;
    for (const e of bitmaps.values()) {
      if (e.done && e.bitmap) ++held;
      if (e.blob) ++blobs;
    }
    return { bitmaps: held, bitmapBytes: bitmapPixels * 4, blobs, rasterised, evicted, restored };
  }

  // The finished bitmaps held, for the tests: [{ file, width, height, bitmap, image (the
  // decoded picture) }].
  function held() {
    return [...bitmaps.values()].filter((e) => e.done && e.bitmap && images.get(e.file))
      .map(({ file, width, height, bitmap }) => ({ file, width, height, bitmap, image: images.get(file).image }));
  }

  const api = {
    draw,
    startFrame,
    leftOutOfFrame,
    version,
    lookAhead,
    stats,
    held,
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
