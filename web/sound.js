// The game's sounds through Web Audio. Each take's samples are rendered once by the sound
// worker (sevenrooms-sound.js, the synthesizer in a Web Worker, off the main thread) or, for a
// sound it does not know or where there are no workers, by the game's module (the players'
// module has no synthesizer: such a take stays silent; the debug build's demo renders its own),
// and handed over (define). The worker is fetched and started on the player's first touch, so
// that it does not share the link with what the title needs; the engine's requests wait for it.
// This file turns the samples into buffers and plays them, the music as a loop that fades in,
// and fades everything out on a stop. The audio context starts on the player's first touch
// (browsers allow audio only after a gesture): an effect asked for before then, or before its
// samples are here, is dropped; the music starts once both the touch and its samples are here.
// A page in the background suspends the context.
(function (global) {
  'use strict';

  const samples = new Map();  // id -> { data, rate }
  const buffers = new Map();  // id -> AudioBuffer, made when first played
  const playing = new Set();  // { source, gain, loop }
  let context = null;
  let pendingLoop = null;  // { id, fadeIn } asked for before the first touch or its samples
  let started = 0;  // buffers started since the page opened
  const WORKER = 'sevenrooms-sound.js';
  let worker = null;
  let workerWanted = false;  // the first touch came, or a sound was played: the worker may start
  const rendering = new Map();  // id -> { name, take } asked of the worker
  const renderTimes = {};  // id -> milliseconds the worker took

  function define(id, data, rate) {
    samples.set(id, { data: Float32Array.from(data), rate });
    buffers.delete(id);
    if (context && pendingLoop && pendingLoop.id === id) startPendingLoop();
  }

  // The game's module renders what the worker cannot (`Module._sr_sound_render_here`).
  function renderHere(id) {
    const { name, take } = rendering.get(id);
    rendering.delete(id);
    const M = global.Module;
    if (M && typeof M.ccall === 'function') {
      M.ccall('sr_sound_render_here', null, ['string', 'number'], [name, take]);
    }
  }

  function received(event) {
    const { id, samples: data, rate, ms } = event.data;
    if (!rendering.has(id)) return;
    renderTimes[id] = ms;
    if (!data.length || !(rate > 0)) {
      renderHere(id);
      return;
    }
    rendering.delete(id);
    define(id, data, rate);
  }

  // Starts the worker, once it is wanted, and hands it every take asked for so far. False where
  // the page cannot start one.
  function startWorker() {
    if (worker || !workerWanted) return true;
    try {
      worker = new global.Worker(WORKER);
    } catch (e) {
      return false;
    }
    worker.onmessage = received;
    worker.onerror = (event) => {
      event.preventDefault();
      console.error(`sound: the sound worker failed (${event.message || 'no module'}); ` +
        'the game renders its sounds itself');
      const waiting = [...rendering.keys()];
      worker = null;
      waiting.forEach(renderHere);
    };
    for (const [id, { name, take }] of rendering) worker.postMessage({ id, name, take });
    return true;
  }

  function wantWorker() {
    workerWanted = true;
    if (!startWorker()) [...rendering.keys()].forEach(renderHere);
  }

  // Asks the worker for the take `take` of `name`, to be defined as `id` (once the worker runs);
  // false where the page has no worker, and the game's module renders it then.
  function renderElsewhere(id, name, take) {
    if (typeof global.Worker !== 'function' || !startWorker()) return false;
    rendering.set(id, { name, take });
    if (worker) worker.postMessage({ id, name, take });
    return true;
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

  function startPendingLoop() {
    const { id, fadeIn } = pendingLoop;
    pendingLoop = null;
    start(id, true, fadeIn);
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
    wantWorker();
    const Context = global.AudioContext || global.webkitAudioContext;
    if (!Context) return;
    if (!context) context = new Context();
    if (context.state !== 'running' && visible()) context.resume();
    if (pendingLoop !== null && samples.has(pendingLoop.id)) startPendingLoop();
  }

  function play(id, loop, fadeIn) {
    if (loop && (!context || !samples.has(id))) pendingLoop = { id, fadeIn };
    else if (context) start(id, loop, fadeIn);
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
      pendingRenders: rendering.size,
      renderTimes: { ...renderTimes },
    };
  }

  if (global.addEventListener) {
    global.addEventListener('pointerdown', unlock, true);
    global.addEventListener('keydown', unlock, true);
  }
  if (global.document) global.document.addEventListener('visibilitychange', visibilityChanged);

  const api = { define, renderElsewhere, play, stopAll, unlock, visibilityChanged, state };
  global.SrSound = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
