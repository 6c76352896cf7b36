// Unit tests of the page's service glue that runs without a browser: storage access that
// survives a refusing storage, the playing of the sounds, which addresses may be opened, and
// where the game offers full screen.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import test from 'node:test';

const require = createRequire(import.meta.url);
const SrStorage = require('../storage.js');
const SrPage = require('../page-services.js');

// A Web Storage stand-in; `refuse` maps the operations that throw, as browsers do, to the
// name of their error.
function storage(items = {}, refuse = {}) {
  const map = new Map(Object.entries(items));
  const guard = (op) => {
    if (refuse[op]) {
      const e = new Error('refused');
      e.name = refuse[op];
      throw e;
    }
  };
  return {
    map,
    getItem: (k) => (guard('getItem'), map.has(k) ? map.get(k) : null),
    setItem: (k, v) => (guard('setItem'), map.set(k, String(v))),
    removeItem: (k) => (guard('removeItem'), map.delete(k)),
  };
}

test('an item written is read back, a missing one reads as null, a removed one is gone', () => {
  const s = storage();
  assert.equal(SrStorage.write(s, 'k', '{"a":1}'), null);
  assert.equal(SrStorage.read(s, 'k'), '{"a":1}');
  assert.equal(SrStorage.read(s, 'other'), null);
  SrStorage.remove(s, 'k');
  assert.equal(SrStorage.read(s, 'k'), null);
});

test('a storage that refuses never throws: reads find nothing, writes say why', (t) => {
  t.mock.method(console, 'warn', () => {});
  const cases = [
    { what: 'no storage at all', s: null, write: 'no storage' },
    { what: 'full quota', s: storage({ k: 'old' }, { setItem: 'QuotaExceededError' }), read: 'old', write: 'QuotaExceededError' },
    { what: 'storage forbidden', s: storage({}, { getItem: 'SecurityError', setItem: 'SecurityError', removeItem: 'SecurityError' }), write: 'SecurityError' },
  ];
  for (const c of cases) {
    assert.equal(SrStorage.read(c.s, 'k'), c.read ?? null, c.what);
    assert.equal(SrStorage.write(c.s, 'k', 'new'), c.write, c.what);
    assert.doesNotThrow(() => SrStorage.remove(c.s, 'k'), c.what);
    assert.ok(SrStorage.setAside(c.s, 'k', 'x').error, c.what);
  }
});

test('setting aside takes the first free damaged-N and keeps every earlier copy', () => {
  const s = storage({ k: 'bad', 'k.damaged-1': 'older', 'k.damaged-3': 'oldest' });
  assert.deepEqual(SrStorage.setAside(s, 'k', 'bad'), { key: 'k.damaged-2' });
  assert.deepEqual(SrStorage.setAside(s, 'k', 'worse'), { key: 'k.damaged-4' });
  assert.deepEqual(Object.fromEntries(s.map), {
    k: 'bad', 'k.damaged-1': 'older', 'k.damaged-2': 'bad', 'k.damaged-3': 'oldest', 'k.damaged-4': 'worse',
  });
});

// The storage glue of a page of its own, as a second tab has.
function newPage() {
  delete require.cache[require.resolve('../storage.js')];
  return require('../storage.js');
}

test('of two tabs on one record, only the one that wrote last, or took it over, writes', () => {
  const s = storage({ k: '{"lastFrame":4}' });  // a store of before the count: still read
  const a = newPage();
  const b = newPage();
  assert.equal(a.readRecord(s, 'k'), '{"lastFrame":4}');
  assert.equal(b.readRecord(s, 'k'), '{"lastFrame":4}');
  const steps = [
    { who: a, text: '{"lastFrame":5}', error: null, aSuperseded: false, bSuperseded: true },
    { who: b, text: '{"lastFrame":4}', error: 'another tab has saved a newer game', aSuperseded: false, bSuperseded: true },
    { who: a, text: '{"lastFrame":6}', error: null, aSuperseded: false, bSuperseded: true },
  ];
  for (const [n, step] of steps.entries()) {
    assert.equal(step.who.writeRecord(s, 'k', step.text), step.error, `step ${n}`);
    assert.equal(a.superseded(s, 'k'), step.aSuperseded, `step ${n}`);
    assert.equal(b.superseded(s, 'k'), step.bSuperseded, `step ${n}`);
  }
  assert.equal(s.map.get('k'), '{"lastFrame":6}');
  // Taking over: the tab left behind gives way, and its saves stop.
  assert.equal(b.claim(s, 'k'), null);
  assert.equal(b.readRecord(s, 'k'), '{"lastFrame":6}');
  assert.equal(a.writeRecord(s, 'k', '{"lastFrame":7}'), 'another tab has saved a newer game');
  assert.equal(b.writeRecord(s, 'k', '{"lastFrame":8}'), null);
  // A new game in one tab (the record emptied) is that tab's.
  a.removeRecord(s, 'k');
  assert.equal(s.map.has('k'), false);
  assert.equal(b.writeRecord(s, 'k', '{"lastFrame":9}'), 'another tab has saved a newer game');
  assert.equal(a.writeRecord(s, 'k', '{"lastFrame":4}'), null);
});

test('a record refused by a full storage keeps its count, so the next write may still go', (t) => {
  t.mock.method(console, 'warn', () => {});
  const s = storage({}, { setItem: 'QuotaExceededError' });
  const page = newPage();
  assert.equal(page.readRecord(s, 'k'), null);
  assert.equal(page.writeRecord(s, 'k', '{"lastFrame":4}'), 'QuotaExceededError');
  assert.equal(page.superseded(s, 'k'), false);
  assert.equal(page.generation(s, 'k'), 0);
});

// A stand-in for Web Audio that records what is asked of it.
class FakeAudioContext {
  constructor() {
    this.state = 'suspended';
    this.currentTime = 10;
    this.destination = {};
    this.sources = [];
    this.log = [];
  }
  resume() { this.state = 'running'; this.log.push('resume'); }
  suspend() { this.state = 'suspended'; this.log.push('suspend'); }
  createBuffer(channels, length, rate) {
    const data = new Float32Array(length);
    return { channels, length, rate, getChannelData: () => data };
  }
  createGain() {
    const events = [];
    const gain = {
      value: 1,
      events,
      setValueAtTime: (v, t) => events.push(['set', v, t]),
      linearRampToValueAtTime: (v, t) => events.push(['ramp', v, t]),
      cancelScheduledValues: (t) => events.push(['cancel', t]),
    };
    return { gain, connect() {} };
  }
  createBufferSource() {
    const source = { started: false, stoppedAt: null, connect() {} };
    source.start = () => { source.started = true; };
    source.stop = (t) => { source.stoppedAt = t; };
    this.sources.push(source);
    return source;
  }
}

// A new instance of sound.js whose audio context, once made, is `context`.
function freshSound(context) {
  globalThis.AudioContext = function () { return context; };
  delete require.cache[require.resolve('../sound.js')];
  return require('../sound.js');
}

test('sounds wait for the first touch: effects before it are dropped, the music starts then, fading in', () => {
  const context = new FakeAudioContext();
  const sound = freshSound(context);
  sound.define('Button#0', [0.25, -0.5], 44100);
  sound.define('bgSound#0', [0, 0.125, 0], 22050);
  sound.play('Button#0', false, 0);
  sound.play('bgSound#0', true, 1.5);
  assert.equal(sound.state().pendingLoop, 'bgSound#0');
  assert.equal(sound.state().started, 0);

  sound.unlock();
  const s = sound.state();
  assert.ok(s.running && s.loops === 1 && s.started === 1 && s.pendingLoop === null, JSON.stringify(s));
  assert.equal(context.sources.length, 1, 'the effect asked for before the touch never plays');
  sound.play('Button#0', false, 0);
  sound.play('never defined', false, 0);
  assert.equal(sound.state().playing, 2);
});

test('the buffers hold the samples handed over; the music fades in, a stop fades all out and ends it', () => {
  const context = new FakeAudioContext();
  const gains = [];
  const createGain = context.createGain.bind(context);
  context.createGain = () => { const g = createGain(); gains.push(g.gain.events); return g; };
  const sound = freshSound(context);
  sound.define('click#3', [0.5, -0.25, 0.125], 44100);
  sound.unlock();
  sound.play('click#3', false, 0);
  sound.play('click#3', true, 2);
  const [effect, loop] = context.sources;
  assert.deepEqual([...effect.buffer.getChannelData(0)], [0.5, -0.25, 0.125]);
  assert.equal(effect.buffer.rate, 44100);
  assert.equal(effect.buffer, loop.buffer, 'one buffer for every play of a take');
  assert.ok(loop.loop && !effect.loop);
  assert.deepEqual(gains[1], [['set', 0, 10], ['ramp', 1, 12]], 'the loop fades in');
  sound.stopAll(0.6);
  assert.deepEqual([effect.stoppedAt, loop.stoppedAt], [10.6, 10.6]);
  assert.deepEqual(gains[1].at(-1), ['ramp', 0, 10.6], 'and fades out');
  assert.equal(sound.state().playing, 0);

  // The page in the background suspends the context; back in front resumes it.
  globalThis.document = { visibilityState: 'hidden' };
  sound.visibilityChanged();
  assert.equal(context.state, 'suspended');
  globalThis.document.visibilityState = 'visible';
  sound.visibilityChanged();
  assert.equal(context.state, 'running');
  delete globalThis.document;
});

// A stand-in for the sound worker: keeps what it is asked and answers when told to.
class FakeWorker {
  constructor(url) { FakeWorker.last = this; this.url = url; this.asked = []; }
  postMessage(request) { this.asked.push(request); }
  answer(id, samples, rate) { this.onmessage({ data: { id, samples: Float32Array.from(samples), rate, ms: 3 } }); }
}

test('the worker renders the takes: the music waits for its samples, unknown names go back to the game', () => {
  const context = new FakeAudioContext();
  globalThis.Worker = FakeWorker;
  const renderedHere = [];
  globalThis.Module = { ccall: (name, type, types, args) => renderedHere.push([name, ...args]) };
  try {
    FakeWorker.last = null;
    const sound = freshSound(context);
    assert.equal(sound.renderElsewhere('bgSound#0', 'bgSound', 0), true);
    assert.equal(sound.renderElsewhere('demo#0', 'demo', 0), true);
    // The worker is fetched only on the first touch; what was asked before waits for it.
    assert.equal(FakeWorker.last, null);
    assert.equal(sound.state().pendingRenders, 2);

    // Touched and asked to play before the samples are here: the music starts when they come.
    sound.unlock();
    const worker = FakeWorker.last;
    assert.equal(worker.url, 'sevenrooms-sound.js');
    assert.deepEqual(worker.asked.map((r) => r.id), ['bgSound#0', 'demo#0']);
    sound.play('bgSound#0', true, 1.5);
    sound.play('demo#0', false, 0);
    assert.equal(context.sources.length, 0);
    worker.answer('bgSound#0', [0.5, 0.25], 22050);
    assert.equal(context.sources.length, 1);
    assert.ok(context.sources[0].loop && context.sources[0].started);
    assert.equal(sound.state().renderTimes['bgSound#0'], 3);

    // An empty answer: the worker does not know the name, and the game's module renders it.
    worker.answer('demo#0', [], 0);
    assert.deepEqual(renderedHere, [['sr_sound_render_here', 'demo', 0]]);
    assert.equal(sound.state().pendingRenders, 0);
    // A stop before the samples of a loop come: the music does not start later.
    sound.renderElsewhere('bgSound#1', 'bgSound', 1);
    sound.play('bgSound#1', true, 1.5);
    sound.stopAll(0.6);
    worker.answer('bgSound#1', [0.1], 22050);
    assert.equal(context.sources.length, 1);
  } finally {
    delete globalThis.Worker;
    delete globalThis.Module;
  }
});

test('without workers the game renders its sounds itself', () => {
  const sound = freshSound(new FakeAudioContext());
  assert.equal(sound.renderElsewhere('bgSound#0', 'bgSound', 0), false);
});

test('only web and mail addresses may be opened', () => {
  const cases = [
    ['https://example.com/privacy', true],
    ['http://example.com', true],
    ['mailto:help@example.com', true],
    ['javascript:alert(1)', false],
    ['JavaScript:alert(1)', false],
    ['data:text/html,<b>x</b>', false],
    ['file:///etc/passwd', false],
    ['not an address', false],
    ['', false],
  ];
  for (const [url, ok] of cases) assert.equal(SrPage.openable(url), ok, url);
});

// Runs `body` with a page address, a window.open that records, and a user activation state.
function onPage(active, body) {
  const saved = { location: globalThis.location, open: globalThis.open, navigator: globalThis.navigator };
  const opened = [];
  globalThis.location = { href: 'https://game.example/play/index.html' };
  globalThis.open = (...args) => opened.push(args[0]);
  Object.defineProperty(globalThis, 'navigator', {
    configurable: true, value: { userActivation: { isActive: active } },
  });
  try {
    body(opened);
  } finally {
    globalThis.location = saved.location;
    globalThis.open = saved.open;
    Object.defineProperty(globalThis, 'navigator', { configurable: true, value: saved.navigator });
  }
}

test('the game\'s own pages open beside it; without a gesture they wait for the finger to lift', () => {
  onPage(true, (opened) => {
    assert.equal(SrPage.open('walkthrough.html'), true);
    assert.equal(SrPage.open('javascript:alert(1)'), false);
    assert.deepEqual(opened, ['https://game.example/play/walkthrough.html']);
  });
  onPage(false, (opened) => {
    assert.equal(SrPage.open('rate.html'), true);
    assert.deepEqual(opened, []);
    SrPage.openWaiting();
    SrPage.openWaiting();
    assert.deepEqual(opened, ['https://game.example/play/rate.html']);
  });
});

test('Escape is the back key; other keys keep the browser code', () => {
  assert.equal(SrPage.keyCode({ key: 'Escape', keyCode: 27 }), SrPage.BACK_KEY);
  assert.equal(SrPage.keyCode({ key: 'Enter', keyCode: 13 }), 13);
});

// Runs `body` on a page whose document and display mode are as `page` says: `enabled` (the
// browser lets the page have full screen), `request` (the element can ask), `installed` (the
// game runs as an installed app, full screen already). Returns what the page asked for.
function onScreen(page, body) {
  const saved = { document: globalThis.document, matchMedia: globalThis.matchMedia };
  const asked = [];
  const root = {};
  if (page.request) {
    root.requestFullscreen = (options) => (asked.push(['enter', options]), Promise.resolve());
  }
  globalThis.document = {
    fullscreenEnabled: page.enabled,
    fullscreenElement: page.full ? root : null,
    documentElement: root,
    exitFullscreen: () => (asked.push(['leave']), Promise.resolve()),
  };
  globalThis.matchMedia = (query) => ({
    matches: page.installed && query === '(display-mode: fullscreen)',
  });
  try {
    body();
  } finally {
    globalThis.document = saved.document;
    globalThis.matchMedia = saved.matchMedia;
  }
  return asked;
}

test('full screen is offered where the page can have it, and asked for only to change it', () => {
  const cases = [
    [{ enabled: true, request: true }, true, [['enter', { navigationUI: 'hide' }]]],
    [{ enabled: true, request: true, full: true }, true, []],
    [{ enabled: false, request: true }, false, []],  // a phone's Safari
    [{ enabled: true, request: false }, false, []],
    [{ enabled: true, request: true, installed: true }, false, []],
  ];
  for (const [page, offered, asked] of cases) {
    const what = JSON.stringify(page);
    assert.deepEqual(onScreen(page, () => {
      assert.equal(SrPage.offersFullScreen(), offered, what);
      SrPage.setFullScreen(true);
    }), asked, what);
  }
  assert.deepEqual(onScreen({ enabled: true, request: true, full: true }, () => {
    assert.equal(SrPage.fullScreen(), true);
    SrPage.setFullScreen(false);
  }), [['leave']]);
});
