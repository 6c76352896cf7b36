// Measures the game's sounds on the web target and prints the figures: the time the
// synthesizer takes in WebAssembly (in the sound worker) to render every sound after the first touch, as this machine runs it
// and with the processor slowed four times (as on a modest phone), and the bytes of the
// download. Fails only when the sounds are not rendered at all.
//
// Usage: node tests/sound_measure.mjs [SERVED_DIR]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  check, defaultServed, firstTouch, shippedServed, state, waitFor, waitForEngine, withBrowser,
} from './browser.mjs';

const served = path.resolve(process.argv[2] || defaultServed);

// Milliseconds of each rendered take: the sound worker's times, and the engine's (from its
// debug log) for any take it rendered itself.
async function renderTimes(page) {
  await waitFor(page, 'the sounds to be rendered', () => SrSound.state().defined > 0 &&
    SrSound.state().pendingRenders === 0);
  const times = { ...(await page.evaluate(() => SrSound.state().renderTimes)) };
  for (const line of (await state(page)).log) {
    const m = /sound: rendered (\S+) in ([\d.]+) ms/.exec(line);
    if (m) times[m[1]] = Number(m[2]);
  }
  check(Object.keys(times).length > 0, 'no render times, neither from the worker nor in the log');
  return times;
}

function summary(times) {
  const all = Object.values(times).reduce((a, b) => a + b, 0);
  const music = Object.entries(times).filter(([id]) => id.startsWith('bgSound'))
    .reduce((a, [, ms]) => a + ms, 0);
  return `${all.toFixed(0)} ms for ${Object.keys(times).length} takes (music ${music.toFixed(0)} ms, ` +
    `effects ${(all - music).toFixed(1)} ms)`;
}

// The size of a file as the players download it (the module of dist/, not its debug build).
function bytes(file) {
  const data = fs.readFileSync(path.join(shippedServed, file));
  return `${file} ${data.length} B (${zlib.gzipSync(data, { level: 9 }).length} B gzipped)`;
}

withBrowser('web sound', served, async (context, url) => {
  const page = context.pages()[0] || (await context.newPage());
  const lines = [];
  for (const rate of [1, 4]) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await page.goto(url);
    await waitForEngine(page);
    await firstTouch(page);
    lines.push(`render${rate > 1 ? `, processor ${rate}x slower` : ''}: ${summary(await renderTimes(page))}`);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await cdp.detach();
  }
  lines.push(`download: ${['sevenrooms.wasm', 'sevenrooms.js', 'sound.js', 'sevenrooms-sound.wasm', 'sevenrooms-sound.js'].map(bytes).join(', ')}`);
  return lines.join('; ');
});
