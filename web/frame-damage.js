// What changed between two frames of drawing commands, so the page redraws only that. A frame
// is read as its list of marks (each fill, stroke, text and picture) with the device-pixel box
// it can touch and a digest of everything that decides its pixels (transform, alpha, clip,
// path, paint, text, picture and how many times the picture has changed: decoded, rasterised). Marks that differ between the
// last frame and this one give the rectangles to redraw; the presenter redraws the whole
// frame clipped to them over what the canvas already shows, or all of it when most changed.
(function (global) {
  'use strict';
  const replayer = global.SrCanvasReplay ||
    (typeof require === 'function' ? require('./canvas-replay.js') : null);
  const { OP, commandLength } = replayer;

  // Device pixels added around every changed box, for anti-aliasing at its edges.
  const MARGIN = 2;
  // Past this share of the canvas, or this many rectangles, the whole frame is redrawn.
  const FULL_SHARE = 0.6;
  const MAX_RECTS = 6;
  // A miter join can reach this many line widths past the path (Canvas2D's miter limit 10).
  const MITER_REACH = 5;

  // The commands that build or use the current path.
  const PATH_OPS = new Set([OP.MoveTo, OP.LineTo, OP.QuadTo, OP.CubicTo, OP.Rect, OP.Arc,
    OP.ClosePath, OP.Fill, OP.FillLinear, OP.FillRadial, OP.Stroke, OP.Clip]);

  const bits = new Uint32Array(1);
  const asFloat = new Float32Array(bits.buffer);

  // Two running 32-bit digests (FNV-1a and a multiplicative one) of numbers and strings.
  class Digest {
    constructor(a = 0x811c9dc5, b = 0x9e3779b9) { this.a = a; this.b = b; }
    number(v) {
      asFloat[0] = v;
      this.bits(bits[0]);
    }
    bits(x) {
      this.a = Math.imul(this.a ^ x, 0x01000193) >>> 0;
      this.b = (Math.imul(this.b, 31) + x + (this.b >>> 15)) >>> 0;
    }
    text(s) {
      this.number(s.length);
      for (let i = 0; i < s.length; ++i) this.number(s.charCodeAt(i));
    }
    copy() { return new Digest(this.a, this.b); }
  }

  function emptyBox() { return { x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity }; }

  function addPoint(m, box, x, y) {
    const px = m[0] * x + m[2] * y + m[4];
    const py = m[1] * x + m[3] * y + m[5];
    if (px < box.x0) box.x0 = px;
    if (px > box.x1) box.x1 = px;
    if (py < box.y0) box.y0 = py;
    if (py > box.y1) box.y1 = py;
  }
  function addRect(m, box, x, y, w, h) {
    addPoint(m, box, x, y); addPoint(m, box, x + w, y); addPoint(m, box, x, y + h); addPoint(m, box, x + w, y + h);
  }

  // A mark of `digest` over `box` (grown by `pad`, cut to the clip) under `state` ({ m, alpha,
  // clip, clipBox }: the transform, alpha and clip at its command).
  function finish(digest, box, pad, state, from = -1) {
    const { alpha, clip, clipBox } = state;
    digest.number(alpha);
    digest.number(clip.a);
    digest.number(clip.b);
    return {
      a: digest.a, b: digest.b, from,
      x0: Math.max(box.x0 - pad, clipBox.x0), y0: Math.max(box.y0 - pad, clipBox.y0),
      x1: Math.min(box.x1 + pad, clipBox.x1), y1: Math.min(box.y1 + pad, clipBox.y1),
    };
  }

  // The mark of the text or picture command at `i` (of `length`) under `state`, or null when it
  // draws nothing. It keeps what reading it again needs: its command, string and state, and a
  // picture's file and version.
  function stringMark(c, u, i, length, strings, state, measure, version) {
    const a = i + 1;
    const { m } = state;
    const d = new Digest();
    const box = emptyBox();
    let file = null;
    let ver = 0;
    if (c[i] === OP.Text) {
      const text = strings[c[a]];
      const size = c[a + 3];
      if (text === undefined || !(size > 0)) return null;
      const font = `${c[a + 9] ? 'bold ' : ''}${size}px`;
      const full = measure ? measure(text, font) : text.length * size;
      // A text with a box is drawn within its width, over up to its lines (canvas-replay.js).
      const boxed = c[a + 10] > 0;
      const width = boxed ? Math.min(full, c[a + 10]) : full;
      const half = size * (1 + (boxed ? Math.max(0, (c[a + 11] | 0) - 1) * 0.6 : 0));
      const left = c[a + 1] - width * ([0, 0.5, 1][c[a + 8]] ?? 0);
      addRect(m, box, left - size * 0.25, c[a + 2] - half, width + size * 0.5, half * 2);
      d.text(text);
    } else {
      file = strings[c[a]];
      if (file === undefined) return null;
      ver = version ? version(file) : 0;
      addRect(m, box, c[a + 1], c[a + 2], c[a + 3], c[a + 4]);
      d.text(file);
      d.number(ver);
    }
    for (let k = 0; k < 6; ++k) d.number(m[k]);
    for (let k = a + 1; k < i + length; ++k) d.bits(u[k]);
    const out = finish(d, box, MARGIN, state);
    out.at = i;
    out.length = length;
    out.string = c[a];
    out.state = state;
    if (file !== null) { out.file = file; out.version = ver; }
    return out;
  }

  // Reads a frame into its marks: [{ a, b (digest), x0, y0, x1, y1 (device pixels), from (the
  // command that began its path, -1 for a text or a picture) }].
  // `measure(text, font)` gives a text's width in its own units (a conservative guess without
  // it); `version(file)` counts the changes to how a picture draws. Throws on a malformed buffer.
  function marks(commands, strings, sx, sy, measure, version) {
    const c = commands instanceof Float32Array ? commands : Float32Array.from(commands);
    const u = new Uint32Array(c.buffer, c.byteOffset, c.length);  // the commands' bits
    const out = [];
    out.clipPaths = new Set();  // the commands that began a path used as a clip
    let m = [sx, 0, 0, sy, 0, 0];
    let alpha = 1;
    let clip = new Digest();
    let clipBox = { x0: -Infinity, y0: -Infinity, x1: Infinity, y1: Infinity };
    const stack = [];
    let path = new Digest();
    let pathBox = emptyBox();
    let pathStart = -1;  // the command that began the path
    // Saved groups (a Save to its Restore) that a redraw of a few rectangles may pass over whole
    // when none of their marks is drawn: by the index of their Save, { end (the command after
    // the Restore), first, last (their marks' range), leaky }. A group is leaky, never passed
    // over, when a path begun before it is built or used inside it, or one begun inside it is
    // used after it.
    out.groups = new Map();
    const open = [];  // the groups not yet restored, innermost last
    let pathGroups = [];  // the groups restored since the path began inside them

    const scaleOf = () => Math.max(Math.hypot(m[0], m[1]), Math.hypot(m[2], m[3]));
    function pathPoints(i, count) {
      for (let k = 0; k < 6; ++k) path.number(m[k]);
      for (let k = 0; k < count; k += 2) addPoint(m, pathBox, c[i + k], c[i + k + 1]);
    }
    function mark(digest, box, pad, from = -1) {
      out.push(finish(digest, box, pad, { alpha, clip, clipBox }, from));
    }

    let i = 0;
    while (i < c.length) {
      const op = c[i];
      const length = commandLength(c, i);
      const a = i + 1;
      if (op !== OP.Text && op !== OP.Picture) {
        for (let k = i; k < i + length; ++k) path.bits(u[k]);
      }
      if (PATH_OPS.has(op)) {
        for (const g of pathGroups) g.leaky = true;
        pathGroups = [];
        for (let k = open.length - 1; k >= 0 && open[k].start > pathStart; --k) open[k].leaky = true;
      }
      switch (op) {
        case OP.Save:
          stack.push({ m: m.slice(), alpha, clip, clipBox });
          open.push({ start: i, end: 0, first: out.length, last: 0, leaky: false });
          break;
        case OP.Restore:
          if (stack.length) {
            ({ m, alpha, clip, clipBox } = stack.pop());
            const g = open.pop();
            g.end = i + length;
            g.last = out.length;
            if (pathStart > g.start) pathGroups.push(g);
            out.groups.set(g.start, g);
          }
          break;
        case OP.Translate:
          m[4] += m[0] * c[a] + m[2] * c[a + 1];
          m[5] += m[1] * c[a] + m[3] * c[a + 1];
          break;
        case OP.Scale: m[0] *= c[a]; m[1] *= c[a]; m[2] *= c[a + 1]; m[3] *= c[a + 1]; break;
        case OP.Rotate: {
          const cos = Math.cos(c[a]);
          const sin = Math.sin(c[a]);
          m = [m[0] * cos + m[2] * sin, m[1] * cos + m[3] * sin,
            m[2] * cos - m[0] * sin, m[3] * cos - m[1] * sin, m[4], m[5]];
          break;
        }
        case OP.Alpha: alpha *= Math.min(1, Math.max(0, c[a])); break;
        case OP.BeginPath:
          path = new Digest(); pathBox = emptyBox(); pathStart = i; pathGroups = [];
          break;
        case OP.MoveTo: case OP.LineTo: pathPoints(a, 2); break;
        case OP.QuadTo: pathPoints(a, 4); break;
        case OP.CubicTo: pathPoints(a, 6); break;
        case OP.Rect: pathPoints(a, 0); addRect(m, pathBox, c[a], c[a + 1], c[a + 2], c[a + 3]); break;
        case OP.Arc: {
          const r = Math.abs(c[a + 2]);
          pathPoints(a, 0);
          addRect(m, pathBox, c[a] - r, c[a + 1] - r, 2 * r, 2 * r);
          break;
        }
        case OP.Fill: case OP.FillLinear: case OP.FillRadial:
          mark(path.copy(), pathBox, MARGIN, pathStart);
          break;
        case OP.Stroke:
          mark(path.copy(), pathBox, MARGIN + c[a + 4] * scaleOf() * MITER_REACH, pathStart);
          break;
        case OP.Clip:
          out.clipPaths.add(pathStart);
          clip = path.copy();
          clipBox = {
            x0: Math.max(clipBox.x0, pathBox.x0 - MARGIN), y0: Math.max(clipBox.y0, pathBox.y0 - MARGIN),
            x1: Math.min(clipBox.x1, pathBox.x1 + MARGIN), y1: Math.min(clipBox.y1, pathBox.y1 + MARGIN),
          };
          break;
        case OP.Text: case OP.Picture: {
          const made = stringMark(c, u, i, length, strings, { m: m.slice(), alpha, clip, clipBox },
            measure, version);
          if (made) out.push(made);
          break;
        }
      }
      i += length;
    }
    return out;
  }

  // Whether two Float32Arrays of one length hold the same bits: eight bytes at a time where
  // both allow it (a NaN there only reads as a difference).
  function sameBits(p, q) {
    const wide = p.byteOffset % 8 === 0 && q.byteOffset % 8 === 0 ? p.length >> 1 : 0;
    const p8 = new Float64Array(p.buffer, p.byteOffset, wide);
    const q8 = new Float64Array(q.buffer, q.byteOffset, wide);
    for (let k = 0; k < wide; ++k) if (p8[k] !== q8[k]) return false;
    const p4 = new Uint32Array(p.buffer, p.byteOffset, p.length);
    const q4 = new Uint32Array(q.buffer, q.byteOffset, q.length);
    for (let k = wide * 2; k < p.length; ++k) if (p4[k] !== q4[k]) return false;
    return true;
  }

  // The marks of a frame whose commands are those of `last` (what marks() read, with its
  // `commands` and `strings`) bit for bit: the last frame's marks, but for the texts and
  // pictures whose string or picture version changed, read again. Null when the commands
  // differ, and the frame is to be read whole.
  function reuse(last, commands, strings, measure, version) {
    const c = commands instanceof Float32Array ? commands : Float32Array.from(commands);
    if (!last || last.strings.length !== strings.length || last.commands.length !== c.length) {
      return null;
    }
    const u = new Uint32Array(c.buffer, c.byteOffset, c.length);
    if (last.commands !== c && !sameBits(last.commands, c)) return null;
    const out = last.marks.slice();
    out.clipPaths = last.marks.clipPaths;
    out.groups = last.marks.groups;
    for (let k = 0; k < out.length; ++k) {
      const mark = out[k];
      if (mark.string === undefined) continue;
      if (last.strings[mark.string] === strings[mark.string] &&
        (mark.file === undefined || !version || version(mark.file) === mark.version)) continue;
      const made = stringMark(c, u, mark.at, mark.length, strings, mark.state, measure, version);
      if (!made) return null;
      out[k] = made;
    }
    return out;
  }

  // The boxes of the marks that differ between `before` and `after`: pairwise when both
  // frames have as many marks, else everything between their common start and common end.
  function changedBoxes(before, after) {
    const same = (p, q) => p.a === q.a && p.b === q.b && p.x0 === q.x0 && p.y0 === q.y0 &&
      p.x1 === q.x1 && p.y1 === q.y1;
    const boxes = [];
    if (before.length === after.length) {
      for (let k = 0; k < after.length; ++k) {
        if (!same(before[k], after[k])) boxes.push(before[k], after[k]);
      }
      return boxes;
    }
    let start = 0;
    while (start < before.length && start < after.length && same(before[start], after[start])) ++start;
    let end = 0;
    while (end < before.length - start && end < after.length - start &&
      same(before[before.length - 1 - end], after[after.length - 1 - end])) ++end;
    return before.slice(start, before.length - end).concat(after.slice(start, after.length - end));
  }

  // Whole-pixel rectangles {x, y, w, h} inside width x height covering `boxes`, overlapping
  // ones merged; null when the whole canvas should be redrawn instead.
  function rectangles(boxes, width, height) {
    let rects = [];
    for (const b of boxes) {
      const x0 = Math.max(0, Math.floor(b.x0));
      const y0 = Math.max(0, Math.floor(b.y0));
      const x1 = Math.min(width, Math.ceil(b.x1));
      const y1 = Math.min(height, Math.ceil(b.y1));
      if (x1 > x0 && y1 > y0) rects.push({ x0, y0, x1, y1 });
    }
    for (let merged = true; merged;) {
      merged = false;
      for (let p = 0; p < rects.length && !merged; ++p) {
        for (let q = p + 1; q < rects.length; ++q) {
          const r = rects[p];
          const s = rects[q];
          if (r.x0 <= s.x1 && s.x0 <= r.x1 && r.y0 <= s.y1 && s.y0 <= r.y1) {
            rects[p] = { x0: Math.min(r.x0, s.x0), y0: Math.min(r.y0, s.y0),
              x1: Math.max(r.x1, s.x1), y1: Math.max(r.y1, s.y1) };
            rects.splice(q, 1);
            merged = true;
            break;
          }
        }
      }
    }
    rects = rects.map((r) => ({ x: r.x0, y: r.y0, w: r.x1 - r.x0, h: r.y1 - r.y0 }));
    const area = rects.reduce((sum, r) => sum + r.w * r.h, 0);
    if (rects.length > MAX_RECTS || area > FULL_SHARE * width * height) return null;
    return rects;
  }

  // Draws frames onto `ctx`, each over the last: only the rectangles whose marks changed, or
  // the whole canvas for the first frame, after `invalidate()` (a resize, a font that
  // arrived) or a frame that failed. `lastRedraw` says what the last frame redrew.
  function presenter(ctx, pictures) {
    let previous = null;
    // Text widths, kept: setting a context's font is dear, and most texts stay as they are. A
    // text not seen yet (a clock's new second) is measured on a context of the page's own kept
    // for its font, whose font is set once.
    let widths = new Map();
    let measurers = new Map();
    const measurer = (font) => {
      if (typeof document === 'undefined') return ctx;
      let m = measurers.get(font);
      if (!m) {
        m = document.createElement('canvas').getContext('2d');
        m.font = font;
        measurers.set(font, m);
      }
      return m;
    };
    const measure = (text, font) => {
      const key = `${font}|${text}`;
      let w = widths.get(key);
      if (w === undefined) {
        if (widths.size > 2000) widths = new Map();
        const full = `${font} ${replayer.FONT}`;
        const m = measurer(full);
        if (m === ctx) ctx.font = full;
        w = m.measureText(text).width;
        widths.set(key, w);
      }
      return w;
    };
    const version = pictures && pictures.version ? (file) => pictures.version(file) : null;
    const api = {
      lastRedraw: null,
      // After a resize or a font that arrived: the next frame is drawn whole.
      invalidate() {
        previous = null;
        widths = new Map();
        measurers = new Map();
      },
      present(commands, strings, sx, sy) {
        const width = ctx.canvas.width;
        const height = ctx.canvas.height;
        let rects = null;
        let now = null;
        try {
          const same = previous && previous.width === width && previous.height === height &&
            previous.sx === sx && previous.sy === sy;
          now = (same && reuse(previous, commands, strings, measure, version)) ||
            marks(commands, strings, sx, sy, measure, version);
          if (same) {
            rects = rectangles(changedBoxes(previous.marks, now), width, height);
          }
        } catch (e) {
          now = null;
        }
        previous = null;
        api.lastRedraw = rects ? { full: false, rects } : { full: true, rects: [] };
        const kept = () => ({
          marks: now, width, height, sx, sy, strings,
          commands: new Float32Array(commands),
        });
        if (rects && rects.length === 0) {
          previous = kept();
          return;
        }
        replayer.replay(ctx, commands, strings, sx, sy, pictures, rects, rects && now);
        // A frame that left a picture out drew what lies over it on what the canvas held
        // there (a glint's halo over itself): the frame after it is drawn whole.
        const leftOut = pictures && pictures.leftOutOfFrame ? pictures.leftOutOfFrame() : 0;
        if (now && !leftOut) previous = kept();
      },
    };
    return api;
  }

  const api = { marks, reuse, changedBoxes, rectangles, presenter };
  global.SrFrameDamage = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
