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

  const api = { read, write, remove, setAside };
  global.SrStorage = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
