// The game's texts on the page: the pack of every language (text/pack.json, the files of
// text/ as one object) fetched while the module loads and handed to the engine; the browser's
// languages; the player's choice, kept in its own storage item beside the page's other
// settings; and the language in use, marked on the page and its live region, in which the
// page's own words (the turn card, the house ads, the closing card) are written.
(function (global) {
  'use strict';
  const PACK = 'text/pack.json';
  const KEPT_KEY = 'sevenrooms.language';
  let pack = null;
  let packText = null;
  let current = 'en';

  function fetchPack() {
    return fetch(PACK)
      .then((r) => {
        if (!r.ok) throw new Error(`HTTP ${r.status}`);
        return r.text();
      })
      .then((t) => { packText = t; pack = JSON.parse(t); },
        (e) => console.error(`texts: cannot load ${PACK}: ${e.message}`));
  }

  // The text of `id` in the language in use, else in English, else the id itself.
  function text(id) {
    const own = pack && pack[current];
    const en = pack && pack.en;
    return (own && own[id]) || (en && en[id]) || id;
  }

  function use(code) {
    current = code;
    const doc = global.document;
    doc.documentElement.lang = code;
    const region = doc.getElementById('sr-announce');
    if (region) region.lang = code;
    for (const e of doc.querySelectorAll('[data-text]')) e.textContent = text(e.dataset.text);
  }

  function kept() {
    try {
      return global.localStorage.getItem(KEPT_KEY) || '';
    } catch (e) {
      return '';
    }
  }

  function keep(code) {
    try {
      global.localStorage.setItem(KEPT_KEY, code);
    } catch (e) { /* kept for this visit only */ }
  }

  function deviceLanguages() {
    const n = global.navigator;
    return (n.languages && n.languages.length ? Array.from(n.languages) : [n.language || ''])
      .filter((l) => l);
  }

  const api = {
    fetchPack,
    packText: () => packText,
    text,
    use,
    current: () => current,
    kept,
    keep,
    deviceLanguages,
  };
  global.SrTexts = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
