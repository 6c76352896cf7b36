// Unit tests of what the page redraws between two frames: the marks a frame is read into, the
// rectangles that differ, and the presenter that redraws only those.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import test from 'node:test';

const require = createRequire(import.meta.url);
const { OP } = require('../canvas-replay.js');
const { marks, reuse, changedBoxes, rectangles, presenter } = require('../frame-damage.js');

const W = 2400;
const H = 1440;  // the 800 x 480 stage at 3x
const S = 3;
const measure = (text, font) => text.length * parseFloat(font.replace('bold ', '')) * 0.6;

// A room-like frame: a backdrop picture, a panel with a stroked frame, a moving view and the
// clock's text in a corner (`drawn`: the backdrop picture's changes), each view in its own save and translate as the engine writes them.
function frame({ clock = '00:01', x = 100, colour = 1, alpha = 1, clipWidth = 200, drawn = 1 } = {}) {
  return {
    commands: [
      OP.Save, OP.Picture, 1, 0, 0, 800, 480, OP.Restore,
      OP.Save, OP.Translate, 20, 400, OP.BeginPath, OP.Rect, 0, 0, 300, 60,
      OP.Fill, 0.2, 0.2, 0.2, 1, OP.Stroke, 1, 1, 1, 1, 2, OP.Restore,
      OP.Save, OP.Translate, x, 200, OP.Alpha, alpha, OP.BeginPath, OP.Arc, 0, 0, 10, 0, 6.3,
      OP.Fill, colour, 0, 0, 1, OP.Restore,
      OP.Save, OP.Translate, 500, 300, OP.BeginPath, OP.Rect, 0, 0, clipWidth, 40, OP.Clip,
      OP.BeginPath, OP.Rect, 0, 0, 400, 40, OP.Fill, 0, 0, 1, 1, OP.Restore,
      OP.Save, OP.Translate, 740, 20, OP.Text, 2, 0, 0, 18, 1, 1, 1, 1, 1, 0, 0, 1, OP.Restore,
    ],
    strings: ['', 'rooms/1/backdrop.svg', clock],
    drawn,
  };
}

function redrawn(before, after) {
  const read = (f) => marks(f.commands, f.strings, S, S, measure, () => f.drawn);
  return rectangles(changedBoxes(read(before), read(after)), W, H);
}

const contains = (r, x, y) => r.x <= x && x <= r.x + r.w && r.y <= y && y <= r.y + r.h;

test('a clock tick redraws a rectangle about the size of the clock and nothing else', () => {
  const rects = redrawn(frame({ clock: '00:01' }), frame({ clock: '00:02' }));
  assert.equal(rects.length, 1);
  const [r] = rects;
  // The text is about 5 * 18 * 0.6 = 54 stage units wide and 18 high, at x 740, y 20.
  assert.ok(contains(r, 740 * S, 20 * S), 'the clock is not inside');
  assert.ok(r.w < 100 * S && r.h < 50 * S, `a ${r.w} x ${r.h} rectangle for the clock`);
  assert.ok(r.w * r.h < 0.01 * W * H, 'more than a hundredth of the canvas for the clock');
});

// Marks taken over from the last frame must be what reading the frame afresh gives.
test('a frame with the last one\'s commands reuses its marks, reading again only changed texts and pictures', () => {
  const read = (f) => marks(f.commands, f.strings, S, S, measure, () => f.drawn);
  const last = frame();
  const kept = { marks: read(last), strings: last.strings, commands: Float32Array.from(last.commands) };
  const cases = [
    { what: 'the clock ticked', next: frame({ clock: '00:02' }), reused: true },
    { what: 'a picture rasterised since', next: frame({ drawn: 2 }), reused: true },
    { what: 'nothing changed', next: frame(), reused: true },
    { what: 'a view moved', next: frame({ x: 300 }), reused: false },
    { what: 'a string more', next: { ...frame(), strings: [...last.strings, 'more'] }, reused: false },
  ];
  for (const c of cases) {
    const got = reuse(kept, Float32Array.from(c.next.commands), c.next.strings, measure, () => c.next.drawn);
    assert.equal(got !== null, c.reused, c.what);
    if (!got) continue;
    const fresh = read(c.next);
    const key = (m) => [m.a, m.b, m.x0, m.y0, m.x1, m.y1, m.from].join();
    assert.deepEqual(got.map(key), fresh.map(key), c.what);
    assert.deepEqual([...got.clipPaths], [...fresh.clipPaths], c.what);
  }
});

test('each kind of change redraws where it happened, both where a thing was and is', () => {
  const cases = [
    { what: 'a view moved', change: { x: 300 }, at: [[100, 200], [300, 200]] },
    { what: 'a colour', change: { colour: 0.5 }, at: [[100, 200]] },
    { what: 'an alpha', change: { alpha: 0.5 }, at: [[100, 200]] },
    { what: 'a clip that shows more', change: { clipWidth: 300 }, at: [[650, 320]] },
    { what: 'a picture rasterised since', change: { drawn: 0 }, at: [[400, 100]] },
  ];
  for (const c of cases) {
    const rects = redrawn(frame(c.change), frame()) || [{ x: 0, y: 0, w: W, h: H }];
    for (const [x, y] of c.at) {
      assert.ok(rects.some((r) => contains(r, x * S, y * S)), `${c.what}: ${x}, ${y} not redrawn`);
    }
    if (c.what !== 'a picture rasterised since') {
      assert.ok(!rects.some((r) => contains(r, 20 * S, 20 * S)), `${c.what}: the corner redrawn`);
    }
  }
});

test('an unchanged frame redraws nothing; a view that appears redraws only itself', () => {
  assert.deepEqual(redrawn(frame(), frame()), []);
  const base = frame();
  const more = frame();
  more.commands = [...base.commands, OP.Save, OP.Translate, 50, 50, OP.BeginPath,
    OP.Rect, 0, 0, 20, 20, OP.Fill, 1, 1, 0, 1, OP.Restore];
  const rects = redrawn(base, more);
  assert.equal(rects.length, 1);
  assert.ok(contains(rects[0], 60 * S, 60 * S) && rects[0].w < 30 * S, JSON.stringify(rects));
});

test('the whole canvas is redrawn when most of it changed', () => {
  // The backdrop drawn a little to the side: all of it changes.
  const moved = frame();
  moved.commands[3] = 5;
  assert.equal(redrawn(frame(), moved), null);
});

test('boxes follow rotation and scale, and strokes reach past their path', () => {
  const rotated = [OP.Save, OP.Translate, 100, 100, OP.Rotate, Math.PI / 4, OP.Scale, 2, 2,
    OP.BeginPath, OP.Rect, 0, 0, 10, 10, OP.Fill, 1, 1, 1, 1, OP.Stroke, 1, 1, 1, 1, 4, OP.Restore];
  const [fill, stroke] = marks(rotated, [], 1, 1);
  // The square's far corner is at 100 + 20 * sqrt(2) in y; its sides at 100 -/+ 14.1 in x.
  assert.ok(fill.y1 >= 128.2 && fill.y1 < 132, `fill reaches y ${fill.y1}`);
  assert.ok(fill.x0 <= 85.9 && fill.x1 >= 114.1, `fill spans x ${fill.x0}..${fill.x1}`);
  assert.ok(stroke.x0 < fill.x0 - 8 && stroke.y1 > fill.y1 + 8, 'the stroke is no wider than the fill');
});

// Records what the presenter asks of the context.
function recordingContext() {
  const calls = [];
  const ctx = { canvas: { width: W, height: H }, calls, measureText: (t) => ({ width: t.length * 30 }) };
  for (const name of ['save', 'restore', 'setTransform', 'fillRect', 'translate', 'scale', 'rotate',
    'beginPath', 'moveTo', 'lineTo', 'quadraticCurveTo', 'bezierCurveTo', 'arc', 'rect', 'closePath',
    'fill', 'stroke', 'clip', 'fillText', 'drawImage']) {
    ctx[name] = (...args) => calls.push([name, ...args]);
  }
  return ctx;
}

test('the presenter redraws all of the first frame, then only what changed, clipped', () => {
  const ctx = recordingContext();
  const p = presenter(ctx, null);
  const draw = (f) => {
    ctx.calls.length = 0;
    p.present(f.commands, f.strings, S, S);
    return p.lastRedraw;
  };
  assert.equal(draw(frame()).full, true);
  assert.deepEqual(ctx.calls.find((c) => c[0] === 'fillRect'), ['fillRect', 0, 0, W, H]);

  assert.deepEqual(draw(frame()), { full: false, rects: [] });
  assert.equal(ctx.calls.length, 0, 'an unchanged frame drew something');

  const tick = draw(frame({ clock: '00:02' }));
  assert.equal(tick.full, false);
  const [r] = tick.rects;
  const clears = ctx.calls.filter((c) => c[0] === 'fillRect');
  assert.deepEqual(clears, [['fillRect', r.x, r.y, r.w, r.h]], 'cleared outside the clock');
  assert.ok(ctx.calls.findIndex((c) => c[0] === 'clip') < ctx.calls.findIndex((c) => c[0] === 'fillRect'));
  // Only what touches the clock is drawn again: its text, none of the fills away from it.
  assert.deepEqual(ctx.calls.filter((c) => c[0] === 'fillText').map((c) => c[1]), ['00:02']);
  assert.equal(ctx.calls.filter((c) => c[0] === 'fill' || c[0] === 'stroke').length, 0);
  // Nor their paths: the views away from it are passed over whole, with no save or transform
  // of theirs; what is read is the redraw's own rectangle, the backdrop under the clock and the
  // clock.
  assert.equal(ctx.calls.filter((c) => c[0] === 'arc').length, 0);
  assert.deepEqual(ctx.calls.filter((c) => c[0] === 'rect').map((c) => c.slice(1)),
    [[r.x, r.y, r.w, r.h]]);
  assert.deepEqual(ctx.calls.filter((c) => c[0] === 'translate').map((c) => c.slice(1)), [[740, 20]]);
  assert.equal(ctx.calls.filter((c) => c[0] === 'save').length, 3, 'the redraw\'s, the backdrop\'s, the clock\'s');

  p.invalidate();
  assert.equal(draw(frame({ clock: '00:02' })).full, true, 'after invalidate');

  const broken = frame();
  broken.commands = [...broken.commands, 99];
  assert.throws(() => draw(broken), /unknown drawing command 99/);
  assert.equal(draw(frame()).full, true, 'after a malformed frame');
});

// A group passed over must hold nothing the rest of the frame needs: a path begun before it
// and built inside it, or begun inside it and filled after it, keeps it read.
test('a redraw passes over a saved group only when its path stays inside it', () => {
  const red = [1, 0, 0, 1];
  const clock = [OP.Save, OP.Translate, 740, 20, OP.Text, 2, 0, 0, 18, 1, 1, 1, 1, 1, 0, 0, 1, OP.Restore];
  // A square near the clock whose path is made across a group, the group away from the clock.
  const cases = [
    { what: 'begun inside, filled after (a path away from the clock before it)',
      before: [OP.BeginPath, OP.Rect, 0, 300, 10, 10, OP.Fill, ...red],
      group: [OP.Save, OP.Translate, 10, 10, OP.BeginPath, OP.Restore],
      after: [OP.Rect, 700, 10, 20, 20, OP.Fill, ...red] },
    { what: 'begun before, built inside',
      before: [OP.BeginPath],
      group: [OP.Save, OP.Rect, 700, 10, 20, 20, OP.Restore],
      after: [OP.Fill, ...red] },
  ];
  for (const c of cases) {
    const commands = () => [...(c.before || []), ...c.group, ...(c.after || []), ...clock];
    const ctx = recordingContext();
    const p = presenter(ctx, null);
    p.present(commands(), ['', '', '00:01'], S, S);
    ctx.calls.length = 0;
    p.present(commands(), ['', '', '00:02'], S, S);
    assert.equal(p.lastRedraw.full, false, c.what);
    assert.ok(ctx.calls.some((k) => k[0] === 'rect' && k[1] === 700), `${c.what}: the square's path was not built`);
    assert.equal(ctx.calls.filter((k) => k[0] === 'fill').length, 1, `${c.what}: the square was not filled once`);
  }
});

test('a frame that left a picture out is followed by a whole frame', () => {
  const ctx = recordingContext();
  let leftOut = 0;
  const pictures = { draw() {}, version: () => 0, leftOutOfFrame: () => leftOut };
  const p = presenter(ctx, pictures);
  const draw = (f) => {
    p.present(f.commands, f.strings, S, S);
    return p.lastRedraw.full;
  };
  assert.equal(draw(frame()), true, 'the first frame');
  assert.equal(draw(frame({ clock: '00:02' })), false, 'a tick with every picture drawn');
  leftOut = 1;  // this tick's frame waits for a picture: what lies over it is drawn on stale pixels
  assert.equal(draw(frame({ clock: '00:03' })), false);
  leftOut = 0;
  assert.equal(draw(frame({ clock: '00:03' })), true, 'the frame after one that left a picture out');
  assert.equal(draw(frame({ clock: '00:04' })), false, 'and partial again after that');
});
