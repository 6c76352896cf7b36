// Item-by-item access to a Web Storage object (the page's localStorage) that never throws:
// browsers refuse storage in some private modes and when the quota is full.
(function (global) {
  'use strict';

  function reason(e) {
    return (e && (e.name || e.message)) || String(e);
  }

  // The item's text, or null when there is none or storage cannot be read.
  function read(storage, key) {
    try {
      return storage ? storage.getItem(key) : null;
    } catch (e) {
      console.warn(`storage: cannot read ${key}: ${reason(e)}`);
      return null;
    }
  }

  // null when the item now holds `text`, else the reason it does not.
  function write(storage, key, text) {
    if (!storage) return 'no storage';
    try {
      storage.setItem(key, text);
      return null;
    } catch (e) {
      return reason(e);
    }
  }

  function remove(storage, key) {
    try {
      if (storage) storage.removeItem(key);
    } catch (e) {
      console.warn(`storage: cannot remove ${key}: ${reason(e)}`);
    }
  }

  // Copies `text` under the first free "<key>.damaged-N"; {key} on success, else {error}.
  function setAside(storage, key, text) {
    if (!storage) return { error: 'no storage' };
    for (let n = 1; ; ++n) {
      const aside = `${key}.damaged-${n}`;
      let taken;
      try {
        taken = storage.getItem(aside) !== null;
      } catch (e) {
        return { error: reason(e) };
      }
      if (taken) continue;
      const error = write(storage, aside, text);
      return error === null ? { key: aside } : { error };
    }
  }

  // One game is live at a time over a record kept under `key`: beside it, "<key>.generation"
  // counts the writes of the record (an old store without it is at 0). A page remembers the
  // count it loaded or last wrote, and writes only over that one: once another tab has written
  // the record, this page's game is no longer the newest and is not written over it.
  const seen = new Map();
  const generationKey = (key) => `${key}.generation`;

  function generation(storage, key) {
    const n = Number(read(storage, generationKey(key)));
    return Number.isSafeInteger(n) && n > 0 ? n : 0;
  }

  // The record's text (null when there is none), its count remembered.
  function readRecord(storage, key) {
    seen.set(key, generation(storage, key));
    return read(storage, key);
  }

  // Moves the count on and makes it this page's.
  function claim(storage, key) {
    const next = generation(storage, key) + 1;
    const error = write(storage, generationKey(key), String(next));
    if (error === null) seen.set(key, next);
    return error;
  }

  function superseded(storage, key) {
    return seen.has(key) && generation(storage, key) !== seen.get(key);
  }

  // null when the record now holds `text`, else the reason it does not (among them that
  // another tab has written a newer one).
  function writeRecord(storage, key, text) {
    if (superseded(storage, key)) return 'another tab has saved a newer game';
    const error = write(storage, key, text);
    return error !== null ? error : claim(storage, key);
  }

  // Empties the record for a new game in this page, which is then the live one.
  function removeRecord(storage, key) {
    remove(storage, key);
    claim(storage, key);
  }

  const api = {
    read, write, remove, setAside, generation, readRecord, writeRecord, removeRecord, superseded,
    claim,
  };
  global.SrStorage = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
