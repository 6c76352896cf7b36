// Unit tests of the picture loader with the browser's image classes faked: which files it
// starts decoding, and when.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import test from 'node:test';

// The browser pieces the loader uses; every image made records the file it decodes.
const decoding = [];
globalThis.DOMParser = class {
  parseFromString(text) {
    const svg = { nodeName: 'svg', getAttribute: () => '0 0 10 10', setAttribute() {},
      insertBefore() {}, firstChild: null, text };
    return { documentElement: svg, getElementsByTagName: () => [],
      createElementNS: () => ({}) };
  }
};
globalThis.XMLSerializer = class { serializeToString(doc) { return doc.documentElement.text; } };
globalThis.Blob = class { constructor(parts) { this.text = parts.join(''); } };
globalThis.URL.createObjectURL = (blob) => blob.text;
globalThis.URL.revokeObjectURL = () => {};
globalThis.Image = class { set src(text) { decoding.push(text); } };
const files = {
  'rooms/3/room-hall.svg': 'rooms/3/room-hall.svg',
  'rooms/3/m1.zoom@1..15-umbrella-stand.svg': 'rooms/3/m1.zoom@1..15-umbrella-stand.svg',
  'rooms/3/m1.zoom.mc1-mouth-of-the-stand.svg': 'rooms/3/m1.zoom.mc1-mouth-of-the-stand.svg',
  'rooms/4/room-study.svg': 'rooms/4/room-study.svg',
  'items/18-magnet-on-string.svg': 'items/18-magnet-on-string.svg',
};
globalThis.fetch = async () => ({ ok: true, json: async () => ({ index: {}, files }) });
createRequire(import.meta.url)('../pictures.js');
const pictures = globalThis.SrPictures;
const context = { getTransform: () => ({ a: 1, b: 0, c: 0, d: 1 }), drawImage() {} };

test('the first picture of a room asked for decodes the whole room, zoom views too', async () => {
  await pictures.fetchPack();
  pictures.draw(context, 'items/18-magnet-on-string.svg', 0, 0, 58, 58);
  assert.deepEqual(decoding, ['items/18-magnet-on-string.svg'], 'an item decodes alone');
  pictures.draw(context, 'rooms/3/room-hall.svg', 90, 0, 710, 480);
  assert.deepEqual(decoding.slice(1).sort(), [
    'rooms/3/m1.zoom.mc1-mouth-of-the-stand.svg',
    'rooms/3/m1.zoom@1..15-umbrella-stand.svg',
    'rooms/3/room-hall.svg',
  ]);
  pictures.draw(context, 'rooms/3/m1.zoom@1..15-umbrella-stand.svg', 90, 0, 710, 480);
  assert.equal(decoding.length, 4, 'each file is decoded once, and the room is started once');
});
