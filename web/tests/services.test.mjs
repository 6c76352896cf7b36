// Unit tests of the page's service glue that runs without a browser: storage access that
// survives a refusing storage, the synthesised sounds, and which addresses may be opened.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import test from 'node:test';

const require = createRequire(import.meta.url);
const SrStorage = require('../storage.js');
const SrSound = require('../sound.js');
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

test('a tone rises from and dies back to silence, within full scale', () => {
  const samples = SrSound.toneSamples(48000, SrSound.pitchOf('Button'), 0.18);
  assert.equal(samples.length, Math.round(48000 * 0.18));
  assert.equal(samples[0], 0);
  assert.ok(Math.abs(samples[samples.length - 1]) < 1e-3);
  assert.ok(samples.every((v) => Math.abs(v) <= 1));
  assert.ok(Math.max(...samples) > 0.5, 'the tone is audible');
});

test('the tune loops without a click: its end meets its start at silence', () => {
  const samples = SrSound.tuneSamples(44100);
  assert.ok(samples.length > 44100, 'the loop lasts more than a second');
  assert.ok(Math.abs(samples[0]) < 1e-3 && Math.abs(samples[samples.length - 1]) < 1e-2);
  assert.ok(samples.every((v) => Math.abs(v) <= 0.6));
});

test('each asset keeps its own pitch, from the scale', () => {
  const names = ['Button', 'object', 'click', 'door'];
  const pitches = names.map(SrSound.pitchOf);
  assert.deepEqual(names.map(SrSound.pitchOf), pitches);
  assert.ok(new Set(pitches).size > 1, 'assets do not all sound alike');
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
