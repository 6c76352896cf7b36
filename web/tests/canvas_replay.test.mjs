// Unit tests of the Canvas2D replayer against a context that records what it is asked to do.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import test from 'node:test';

const { OP, replay, fitText } = createRequire(import.meta.url)('../canvas-replay.js');

// Records calls and the style/alpha/transform state that Canvas2D keeps on save/restore.
function recordingContext() {
  const calls = [];
  const stack = [];
  const ctx = {
    canvas: { width: 1600, height: 960 },
    calls,
    depth: () => stack.length,
    globalAlpha: 1,
    fillStyle: '',
    save() { stack.push(this.globalAlpha); calls.push(['save']); },
    restore() { if (stack.length) this.globalAlpha = stack.pop(); calls.push(['restore']); },
    createLinearGradient: (...args) => gradient('linear', args),
    createRadialGradient: (...args) => gradient('radial', args),
  };
  function gradient(kind, args) {
    return { kind, args, stops: [], addColorStop(o, c) { this.stops.push([o, c]); } };
  }
  for (const name of ['setTransform', 'fillRect', 'translate', 'scale', 'rotate', 'beginPath',
    'moveTo', 'lineTo', 'quadraticCurveTo', 'bezierCurveTo', 'arc', 'rect', 'closePath',
    'stroke', 'clip']) {
    ctx[name] = (...args) => calls.push([name, ...args]);
  }
  ctx.fill = () => calls.push(['fill', ctx.fillStyle, ctx.globalAlpha]);
  ctx.fillText = (...args) => calls.push(['fillText', ...args, ctx.font, ctx.textAlign,
    ctx.textBaseline, ctx.fillStyle]);
  return ctx;
}

const drawn = (ctx, name) => ctx.calls.filter((c) => c[0] === name);

test('stretches the stage over the canvas and draws each command with its arguments', () => {
  const ctx = recordingContext();
  const commands = [
    OP.Translate, 10, 20,
    OP.BeginPath, OP.Arc, 5, 6, 7, 0, 3,
    OP.CubicTo, 1, 2, 3, 4, 5, 6,
    OP.Fill, 1, 0.5, 0, 1,
    OP.Text, 1, 400, 240, 28, 1, 1, 1, 1, 1, 1, 0, 1,
  ];
  const count = replay(ctx, Float32Array.from(commands), ['unused', 'TAP'], 2, 2);
  assert.equal(count, 6);
  assert.deepEqual(drawn(ctx, 'setTransform').at(-1), ['setTransform', 2, 0, 0, 2, 0, 0]);
  assert.deepEqual(drawn(ctx, 'translate'), [['translate', 10, 20]]);
  assert.deepEqual(drawn(ctx, 'arc'), [['arc', 5, 6, 7, 0, 3, false]]);
  assert.deepEqual(drawn(ctx, 'bezierCurveTo'), [['bezierCurveTo', 1, 2, 3, 4, 5, 6]]);
  assert.deepEqual(drawn(ctx, 'fill'), [['fill', 'rgba(255,128,0,1)', 1]]);
  assert.deepEqual(drawn(ctx, 'fillText'),
    [['fillText', 'TAP', 400, 240, 'bold 28px Quicksand, sans-serif', 'center', 'middle', 'rgba(255,255,255,1)']]);
});

test('gradient fills read their stops and the commands after them', () => {
  const ctx = recordingContext();
  const commands = [
    OP.FillLinear, 0, 0, 0, 480, 2, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0.5,
    OP.FillRadial, 3, 4, 46, 1, 0, 0, 1, 0, 1,
    OP.Rect, 1, 2, 3, 4,
  ];
  assert.equal(replay(ctx, commands, [], 1, 1), 3);
  const [linear, radial] = drawn(ctx, 'fill').map((c) => c[1]);
  assert.deepEqual(linear.args, [0, 0, 0, 480]);
  assert.deepEqual(linear.stops, [[0, 'rgba(255,0,0,1)'], [1, 'rgba(0,0,255,0.5)']]);
  assert.deepEqual(radial.args, [3, 4, 0, 3, 4, 46]);
  assert.deepEqual(radial.stops, [[0, 'rgba(0,255,0,1)']]);
  assert.deepEqual(drawn(ctx, 'rect'), [['rect', 1, 2, 3, 4]]);
});

test('alpha multiplies down the tree and save/restore bring it back', () => {
  const ctx = recordingContext();
  const red = [OP.Fill, 1, 0, 0, 1];
  replay(ctx, [OP.Save, OP.Alpha, 0.5, OP.Save, OP.Alpha, 0.5, ...red, OP.Restore, ...red,
    OP.Restore, ...red], [], 1, 1);
  assert.deepEqual(drawn(ctx, 'fill').map((c) => c[2]), [0.25, 0.5, 1]);
});

test('a malformed buffer is refused and leaves the context as it found it', () => {
  const cases = [
    { what: 'unknown opcode', commands: [OP.Save, 99], error: /unknown drawing command 99/ },
    { what: 'arguments cut short', commands: [OP.Save, OP.Rect, 1, 2], error: /cut short/ },
    { what: 'stops cut short', commands: [OP.FillRadial, 0, 0, 5, 2, 0, 1, 1, 1, 1], error: /cut short/ },
    { what: 'negative stop count', commands: [OP.FillLinear, 0, 0, 1, 1, -1], error: /stop count/ },
  ];
  for (const c of cases) {
    const ctx = recordingContext();
    assert.throws(() => replay(ctx, c.commands, [], 1, 1), c.error, c.what);
    assert.equal(ctx.depth(), 0, `${c.what}: saves left on the context`);
  }
});

test('text naming no string or of no size is skipped, the rest of the frame drawn', () => {
  const ctx = recordingContext();
  const text = (index, size) => [OP.Text, index, 0, 0, size, 1, 1, 1, 1, 0, 0, 0, 1];
  replay(ctx, [...text(3, 10), ...text(0, 0), ...text(0, -4), ...text(0, 12)], ['ok'], 1, 1);
  assert.deepEqual(drawn(ctx, 'fillText').map((c) => [c[1], c[4]]),
    [['ok', '12px Quicksand, sans-serif']]);
});

test('pictures go to the picture drawer with their file and rectangle, or are left out', () => {
  const ctx = recordingContext();
  const asked = [];
  const pictures = { draw: (c, ...args) => asked.push([c === ctx, ...args]) };
  const frame = [OP.Picture, 1, 90, 0, 710, 480, OP.Picture, 7, 0, 0, 1, 1, OP.Rect, 0, 0, 1, 1];
  assert.equal(replay(ctx, frame, ['', 'rooms/1/room-study.svg'], 1, 1, pictures), 3);
  assert.deepEqual(asked, [[true, 'rooms/1/room-study.svg', 90, 0, 710, 480]]);
  assert.equal(replay(ctx, frame, ['', 'rooms/1/room-study.svg'], 1, 1), 3);
  assert.equal(drawn(ctx, 'rect').length, 2);
});

test('saves a frame leaves open are undone, extra restores are ignored', () => {
  const ctx = recordingContext();
  replay(ctx, [OP.Restore, OP.Save, OP.Save, OP.Alpha, 0.5], [], 1, 1);
  assert.equal(ctx.depth(), 0);
  assert.equal(ctx.globalAlpha, 1);
});

// The same cases as the engine's fitting (tests/art/text_fit_test.cpp), for a font whose every
// character is half the size wide: the page draws a text in its box as the other backends do.
test('a text with a box is shrunk or wrapped to it, as the engine fits it', () => {
  const halfWide = (s) => s.length * 5;  // at size 10
  const cases = [
    ['abcd', 0, 1, 10, ['abcd'], true],
    ['abcd', 20, 1, 10, ['abcd'], true],
    ['abcd efgh', 40, 1, 8.8, ['abcd efgh'], true],
    ['abcd efgh', 40, 2, 10, ['abcd', 'efgh'], true],
    ['ab cd ef gh', 30, 2, 10, ['ab cd', 'ef gh'], true],
    ['abcdefghij', 20, 2, 7, ['abcdefghij'], false],
    ['ab cd ef gh ij kl', 20, 2, 7, ['ab cd', 'ef gh ij kl'], false],
    ['', 5, 2, 10, [''], true],
  ];
  for (const [text, width, lines, size, drawn, fits] of cases) {
    const f = fitText(text, 10, width, lines, halfWide);
    assert.deepEqual(f.lines, drawn, text);
    assert.equal(f.fits, fits, text);
    if (fits) assert.ok(Math.abs(f.size - size) < 1e-9, `${text}: ${f.size}`);
    if (width > 0) for (const l of f.lines) assert.ok(halfWide(l) * f.size / 10 <= width + 1e-9, text);
  }
});

test('a wrapped text is drawn line by line around its middle at the size it fits', () => {
  const ctx = recordingContext();
  ctx.measureText = (s) => ({ width: s.length * (Number(/(\d+(\.\d+)?)px/.exec(ctx.font)[1]) / 2) });
  replay(ctx, [OP.Text, 0, 400, 240, 10, 1, 1, 1, 1, 1, 0, 30, 2], ['ab cd ef gh'], 1, 1);
  assert.deepEqual(drawn(ctx, 'fillText').map((c) => [c[1], c[2], c[3], c[4]]),
    [['ab cd', 400, 234, '10px Quicksand, sans-serif'], ['ef gh', 400, 246, '10px Quicksand, sans-serif']]);
});
