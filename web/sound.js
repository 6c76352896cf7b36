// The game's sounds through Web Audio. The game renders each sound's samples itself and hands
// them over once (define); this file turns them into buffers and plays them, the music as a
// loop that fades in, and fades everything out on a stop. The audio context starts on the
// player's first touch (browsers allow audio only after a gesture): an effect asked for before
// then is dropped, the music starts then. A page in the background suspends the context.
(function (global) {
  'use strict';

  const samples = new Map();  // id -> { data, rate }
  const buffers = new Map();  // id -> AudioBuffer, made when first played
  const playing = new Set();  // { source, gain, loop }
  let context = null;
  let pendingLoop = null;  // { id, fadeIn } asked for before the first touch
  let started = 0;  // buffers started since the page opened

  function define(id, data, rate) {
    samples.set(id, { data: Float32Array.from(data), rate });
    buffers.delete(id);
  }

  function buffer(id) {
    if (!buffers.has(id)) {
      const { data, rate } = samples.get(id);
      const b = context.createBuffer(1, data.length, rate);
      b.getChannelData(0).set(data);
      buffers.set(id, b);
    }
    return buffers.get(id);
  }

  function start(id, loop, fadeIn) {
    if (!samples.has(id)) return;
    const source = context.createBufferSource();
    source.buffer = buffer(id);
    source.loop = loop;
    const gain = context.createGain();
    if (fadeIn > 0) {
      const now = context.currentTime;
      gain.gain.setValueAtTime(0, now);
      gain.gain.linearRampToValueAtTime(1, now + fadeIn);
    }
    source.connect(gain);
    gain.connect(context.destination);
    const entry = { source, gain, loop };
    source.onended = () => playing.delete(entry);
    playing.add(entry);
    source.start();
    ++started;
  }

  // Runs inside the player's gesture: creates or resumes the context, starts a waiting loop.
  function unlock() {
    const Context = global.AudioContext || global.webkitAudioContext;
    if (!Context) return;
    if (!context) context = new Context();
    if (context.state !== 'running' && visible()) context.resume();
    if (pendingLoop !== null) {
      const { id, fadeIn } = pendingLoop;
      pendingLoop = null;
      start(id, true, fadeIn);
    }
  }

  function play(id, loop, fadeIn) {
    if (context) start(id, loop, fadeIn);
    else if (loop) pendingLoop = { id, fadeIn };
  }

  // Every sound fades to silence over `fadeOut` seconds and ends.
  function stopAll(fadeOut) {
    pendingLoop = null;
    for (const entry of playing) {
      const now = context.currentTime;
      const g = entry.gain.gain;
      g.cancelScheduledValues(now);
      g.setValueAtTime(g.value, now);
      g.linearRampToValueAtTime(0, now + fadeOut);
      entry.source.onended = null;
      entry.source.stop(now + fadeOut);
    }
    playing.clear();
  }

  function visible() {
    return !global.document || global.document.visibilityState !== 'hidden';
  }

  function visibilityChanged() {
    if (!context) return;
    if (visible()) context.resume();
    else context.suspend();
  }

  // What tests look at: whether audio runs, what plays, what waits for the first touch.
  function state() {
    const list = [...playing];
    return {
      running: !!context && context.state === 'running',
      context: context ? context.state : 'none',
      playing: list.length,
      loops: list.filter((e) => e.loop).length,
      pendingLoop: pendingLoop && pendingLoop.id,
      defined: samples.size,
      started,
    };
  }

  if (global.addEventListener) {
    global.addEventListener('pointerdown', unlock, true);
    global.addEventListener('keydown', unlock, true);
  }
  if (global.document) global.document.addEventListener('visibilitychange', visibilityChanged);

  const api = { define, play, stopAll, unlock, visibilityChanged, state };
  global.SrSound = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
