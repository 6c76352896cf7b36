// The game's sounds, made on the spot with Web Audio: an asset played once is a short tone
// whose pitch comes from the asset's name, a looped asset is a soft tune that repeats without
// a seam. The audio context starts on the player's first touch (browsers allow audio only
// after a gesture); a loop asked for before that starts then.
(function (global) {
  'use strict';

  const VOLUME = 0.25;
  // A pentatonic scale (Hz): every pair of its notes sounds well together.
  const SCALE = [392.0, 440.0, 523.25, 587.33, 659.25, 783.99];
  const TUNE = [0, 2, 4, 2, 3, 1, 2, 0];  // notes of the loop, as indices into SCALE
  const TUNE_NOTE_SECONDS = 0.5;
  const TONE_SECONDS = 0.18;

  function pitchOf(asset) {
    let h = 0;
    for (const ch of String(asset)) h = (h * 31 + ch.codePointAt(0)) >>> 0;
    return SCALE[h % SCALE.length];
  }

  // A sine of `frequency` rising over 5 ms and dying away by `seconds`.
  function toneSamples(sampleRate, frequency, seconds) {
    const n = Math.max(1, Math.round(sampleRate * seconds));
    const out = new Float32Array(n);
    const attack = Math.max(1, Math.round(sampleRate * 0.005));
    for (let i = 0; i < n; ++i) {
      const envelope = Math.min(1, i / attack) * Math.pow(1 - i / n, 2);
      out[i] = envelope * Math.sin((2 * Math.PI * frequency * i) / sampleRate);
    }
    return out;
  }

  // The loop: each note fades in and out, so the end meets the start at silence.
  function tuneSamples(sampleRate) {
    const perNote = Math.round(sampleRate * TUNE_NOTE_SECONDS);
    const out = new Float32Array(perNote * TUNE.length);
    TUNE.forEach((note, k) => {
      const f = SCALE[note] / 2;
      for (let i = 0; i < perNote; ++i) {
        const envelope = Math.sin((Math.PI * i) / perNote) * 0.6;
        out[k * perNote + i] = envelope * Math.sin((2 * Math.PI * f * i) / sampleRate);
      }
    });
    return out;
  }

  let context = null;
  let output = null;
  let pendingLoop = null;
  const buffers = new Map();
  const playing = new Set();

  function buffer(asset, loop) {
    const id = `${loop ? 'loop' : 'once'}:${asset}`;
    if (!buffers.has(id)) {
      const samples = loop ? tuneSamples(context.sampleRate)
        : toneSamples(context.sampleRate, pitchOf(asset), TONE_SECONDS);
      const b = context.createBuffer(1, samples.length, context.sampleRate);
      b.getChannelData(0).set(samples);
      buffers.set(id, b);
    }
    return buffers.get(id);
  }

  function start(asset, loop) {
    const source = context.createBufferSource();
    source.buffer = buffer(asset, loop);
    source.loop = loop;
    source.connect(output);
    source.onended = () => playing.delete(source);
    playing.add(source);
    source.start();
  }

  // Runs inside the player's gesture: creates or resumes the context.
  function unlock() {
    const Context = global.AudioContext || global.webkitAudioContext;
    if (!Context) return;
    if (!context) {
      context = new Context();
      output = context.createGain();
      output.gain.value = VOLUME;
      output.connect(context.destination);
    }
    if (context.state !== 'running') context.resume();
    if (pendingLoop !== null) {
      const asset = pendingLoop;
      pendingLoop = null;
      start(asset, true);
    }
  }

  // A tone played before the first touch is dropped: it would be late by then.
  function play(asset, loop) {
    if (context) start(asset, loop);
    else if (loop) pendingLoop = asset;
  }

  function stopAll() {
    pendingLoop = null;
    for (const source of playing) {
      source.onended = null;
      source.stop();
    }
    playing.clear();
  }

  // What tests look at: whether audio started, what plays, what waits for the first touch.
  function state() {
    const list = [...playing];
    return {
      running: !!context && context.state === 'running',
      playing: list.length,
      loops: list.filter((s) => s.loop).length,
      pendingLoop,
    };
  }

  if (global.addEventListener) {
    global.addEventListener('pointerdown', unlock, true);
    global.addEventListener('keydown', unlock, true);
  }

  const api = { pitchOf, toneSamples, tuneSamples, play, stopAll, state };
  global.SrSound = api;
  if (typeof module === 'object' && module.exports) module.exports = api;
})(typeof globalThis !== 'undefined' ? globalThis : this);
