// Replays one frame of the engine's drawing commands onto a Canvas2D context.
// The buffer is flat: an opcode, then its float arguments; the gradient fills end with a
// stop count followed by five floats per stop (offset, r, g, b, a). Opcodes and argument
// counts mirror src/engine/canvas.h, and the debug build checks them against the engine.
(function (global) {
  'use strict';

  const OP = {
    Save: 1, Restore: 2, Translate: 3, Scale: 4, Rotate: 5, Alpha: 6, BeginPath: 7,
    MoveTo: 8, LineTo: 9, QuadTo: 10, CubicTo: 11, Arc: 12, Rect: 13, ClosePath: 14,
    Fill: 15, Stroke: 16, FillLinear: 17, FillRadial: 18, Clip: 19, Text: 20, Picture: 21,
  };

  // Float arguments after each opcode (for the gradients, up to and including the stop count).
  const ARGUMENTS = [];
  ARGUMENTS[OP.Save] = 0; ARGUMENTS[OP.Restore] = 0; ARGUMENTS[OP.Translate] = 2;
  ARGUMENTS[OP.Scale] = 2; ARGUMENTS[OP.Rotate] = 1; ARGUMENTS[OP.Alpha] = 1;
  ARGUMENTS[OP.BeginPath] = 0; ARGUMENTS[OP.MoveTo] = 2; ARGUMENTS[OP.LineTo] = 2;
  ARGUMENTS[OP.QuadTo] = 4; ARGUMENTS[OP.CubicTo] = 6; ARGUMENTS[OP.Arc] = 5;
  ARGUMENTS[OP.Rect] = 4; ARGUMENTS[OP.ClosePath] = 0; ARGUMENTS[OP.Fill] = 4;
  ARGUMENTS[OP.Stroke] = 5; ARGUMENTS[OP.FillLinear] = 5; ARGUMENTS[OP.FillRadial] = 4;
  ARGUMENTS[OP.Clip] = 0; ARGUMENTS[OP.Text] = 12; ARGUMENTS[OP.Picture] = 5;

  const ALIGN = ['left', 'center', 'right'];
  // The house font, embedded by the page; the headless renderer draws with the same face.
  const FONT = 'Quicksand, sans-serif';

  // A text in its box, as src/engine/text_fit.h fits it: on one line at its size if it can,
  // else wrapped over the lines allowed and shrunk step by step down to the floor, and below
  // the floor shrunk further so it never spills. `measure(s)` is the width of s at `size`.
  const FLOOR = 0.7;
  const SHRINK_STEP = 0.02;
  const LINE_HEIGHT = 1.2;
  function fitText(text, size, width, lines, measure) {
    if (!(width > 0) || !(size > 0)) return { size, lines: [text], fits: true };
    const max = Math.max(1, lines | 0);
    const words = text.split(' ').filter((w) => w !== '');
    if (words.length === 0) return { size, lines: [''], fits: true };
    const wrap = (k, force) => {
      const out = [];
      let from = 0;
      while (from < words.length) {
        let to = from + 1;
        if (out.length === max - 1 && force) {
          to = words.length;
        } else {
          while (to < words.length && measure(words.slice(from, to + 1).join(' ')) * k <= width) ++to;
        }
        out.push(words.slice(from, to).join(' '));
        from = to;
        if (out.length > max) return null;
      }
      return out;
    };
    const widest = (ls) => Math.max(...ls.map(measure));
    const steps = Math.round((1 - FLOOR) / SHRINK_STEP);
    for (let step = 0; step <= steps; ++step) {
      const k = 1 - SHRINK_STEP * step;
      const ls = max === 1 ? [text] : wrap(k, false);
      if (ls && widest(ls) * k <= width) return { size: size * k, lines: ls, fits: true };
    }
    const ls = max === 1 ? [text] : wrap(FLOOR, true);
    const w = widest(ls);
    const k = w > 0 ? Math.min(FLOOR, width / w) : FLOOR;
    return { size: size * k, lines: ls, fits: false };
  }

  function channel(v) {
    return Math.round(Math.min(1, Math.max(0, v)) * 255);
  }

  function color(c, i) {
    const a = Math.min(1, Math.max(0, c[i + 3]));
    return `rgba(${channel(c[i])},${channel(c[i + 1])},${channel(c[i + 2])},${a})`;
  }

  function addStops(gradient, c, first, count) {
    for (let s = 0; s < count; ++s) {
      const k = first + s * 5;
      gradient.addColorStop(Math.min(1, Math.max(0, c[k])), color(c, k + 1));
    }
  }

  // The length of the command at `i` (its opcode and arguments); throws on a malformed one.
  function commandLength(c, i) {
    const op = c[i];
    let n = ARGUMENTS[op];
    if (n === undefined) throw new Error(`unknown drawing command ${op} at ${i}`);
    if (op === OP.FillLinear || op === OP.FillRadial) {
      const stops = c[i + n];
      if (!(stops >= 0) || stops !== Math.floor(stops)) {
        throw new Error(`bad gradient stop count ${stops} at ${i}`);
      }
      n += stops * 5;
    }
    if (i + 1 + n > c.length) throw new Error(`drawing command ${op} at ${i} is cut short`);
    return 1 + n;
  }

  // Draws `commands` (a Float32Array or array) with `strings` onto `ctx`, after clearing
  // the whole canvas to black, or only inside `clip` (device-pixel rectangles {x, y, w, h}),
  // where nothing outside them is touched. One stage unit is `sx` by `sy` device pixels.
  // Returns the number of commands read; throws on a malformed buffer (what came before it
  // stays drawn), after undoing its saves. Pictures are drawn by `pictures.draw(ctx, file, x,
  // y, w, h)`; without it they are left out. With `clip`, `marks` (the frame's marks, as
  // frame-damage.js reads them: one per fill, stroke, text and picture, with its device box)
  // lets every mark outside the rectangles be skipped, and the paths only they use, and, with
  // their `groups`, every saved group whose marks all lie outside them (not read, not counted
  // but its Save).
  function replay(ctx, commands, strings, sx, sy, pictures, clip, marks) {
    const c = commands;
    const touches = (m) =>
      clip.some((r) => m.x0 < r.x + r.w && r.x < m.x1 && m.y0 < r.y + r.h && r.y < m.y1);
    let mark = 0;
    // Whether the next mark is to be drawn: it touches one of the rectangles.
    const wanted = () => {
      const m = marks && clip ? marks[mark] : null;
      ++mark;
      return !m || touches(m);
    };
    // The paths worth building: those of marks to be drawn, and clips.
    let building = true;
    let kept = null;
    // Marks to be drawn among the first k, where the marks tell their saved groups: a group
    // with none of them is passed over whole.
    let drawnBefore = null;
    if (marks && clip) {
      kept = new Set(marks.clipPaths);
      if (marks.groups) drawnBefore = new Uint32Array(marks.length + 1);
      marks.forEach((m, k) => {
        const drawn = touches(m);
        if (drawn && m.from >= 0) kept.add(m.from);
        if (drawnBefore) drawnBefore[k + 1] = drawnBefore[k] + (drawn ? 1 : 0);
      });
    }
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    if (clip) {
      ctx.beginPath();
      for (const r of clip) ctx.rect(r.x, r.y, r.w, r.h);
      ctx.clip();
      for (const r of clip) ctx.fillRect(r.x, r.y, r.w, r.h);
    } else {
      ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    }
    ctx.setTransform(sx, 0, 0, sy, 0, 0);
    ctx.beginPath();
    let depth = 0;
    let count = 0;
    try {
      let i = 0;
      while (i < c.length) {
        const op = c[i];
        const length = commandLength(c, i);
        const a = i + 1;
        switch (op) {
          case OP.Save: {
            const g = drawnBefore && marks.groups.get(i);
            if (g && !g.leaky && drawnBefore[g.last] === drawnBefore[g.first]) {
              mark = g.last;
              i = g.end;
              ++count;
              continue;
            }
            ctx.save();
            ++depth;
            break;
          }
          case OP.Restore: if (depth > 0) { ctx.restore(); --depth; } break;
          case OP.Translate: ctx.translate(c[a], c[a + 1]); break;
          case OP.Scale: ctx.scale(c[a], c[a + 1]); break;
          case OP.Rotate: ctx.rotate(c[a]); break;
          case OP.Alpha: ctx.globalAlpha *= Math.min(1, Math.max(0, c[a])); break;
          case OP.BeginPath:
            building = !kept || kept.has(i);
            if (building) ctx.beginPath();
            break;
          case OP.MoveTo: if (building) ctx.moveTo(c[a], c[a + 1]); break;
          case OP.LineTo: if (building) ctx.lineTo(c[a], c[a + 1]); break;
          case OP.QuadTo: if (building) ctx.quadraticCurveTo(c[a], c[a + 1], c[a + 2], c[a + 3]); break;
          case OP.CubicTo:
            if (building) ctx.bezierCurveTo(c[a], c[a + 1], c[a + 2], c[a + 3], c[a + 4], c[a + 5]);
            break;
          case OP.Arc:
            if (building) ctx.arc(c[a], c[a + 1], Math.abs(c[a + 2]), c[a + 3], c[a + 4], false);
            break;
          case OP.Rect: if (building) ctx.rect(c[a], c[a + 1], c[a + 2], c[a + 3]); break;
          case OP.ClosePath: if (building) ctx.closePath(); break;
          case OP.Fill: if (wanted()) { ctx.fillStyle = color(c, a); ctx.fill(); } break;
          case OP.Stroke:
            if (!wanted()) break;
            ctx.strokeStyle = color(c, a);
            ctx.lineWidth = c[a + 4];
            ctx.stroke();
            break;
          case OP.FillLinear: {
            if (!wanted()) break;
            const g = ctx.createLinearGradient(c[a], c[a + 1], c[a + 2], c[a + 3]);
            addStops(g, c, a + 5, c[a + 4]);
            ctx.fillStyle = g;
            ctx.fill();
            break;
          }
          case OP.FillRadial: {
            if (!wanted()) break;
            const r = Math.abs(c[a + 2]);
            const g = ctx.createRadialGradient(c[a], c[a + 1], 0, c[a], c[a + 1], r);
            addStops(g, c, a + 4, c[a + 3]);
            ctx.fillStyle = g;
            ctx.fill();
            break;
          }
          case OP.Clip: ctx.clip(); break;
          case OP.Text: {
            // Text naming no string or of no size is skipped, as the other backends do.
            const text = strings[c[a]];
            if (text === undefined || !(c[a + 3] > 0) || !wanted()) break;
            const font = (size) => `${c[a + 9] ? 'bold ' : ''}${size}px ${FONT}`;
            ctx.font = font(c[a + 3]);
            const fitted = fitText(text, c[a + 3], c[a + 10], c[a + 11],
              (s) => ctx.measureText(s).width);
            ctx.font = font(fitted.size);
            ctx.textAlign = ALIGN[c[a + 8]] || 'left';
            ctx.textBaseline = 'middle';
            ctx.fillStyle = color(c, a + 4);
            const middle = (fitted.lines.length - 1) / 2;
            fitted.lines.forEach((line, i) => {
              ctx.fillText(line, c[a + 1], c[a + 2] + (i - middle) * LINE_HEIGHT * fitted.size);
            });
            break;
          }
          case OP.Picture: {
            const file = strings[c[a]];
            if (file !== undefined && wanted() && pictures) {
              pictures.draw(ctx, file, c[a + 1], c[a + 2], c[a + 3], c[a + 4]);
            }
            break;
          }
        }
        i += length;
        ++count;
      }
    } finally {
      for (; depth > 0; --depth) ctx.restore();
      ctx.restore();
    }
    return count;
  }

  const api = { OP, ARGUMENTS, FONT, commandLength, replay, fitText };
  global.SrCanvasReplay = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
