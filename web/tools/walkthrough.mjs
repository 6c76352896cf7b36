// Makes the walkthrough page from the tests' walkthrough script: the headless runner plays it
// with a shot of the screen before every step, ffmpeg turns the shots into small pictures and a
// WebM video of the whole game, and the page lists the steps part by part, each part folded
// until the player opens it. Item, room and hotspot names come from the house's design.
//
// With TABLE_SOURCE it also writes the step table the game ships (walkthrough-steps.mjs).
//
// Usage: node web/tools/walkthrough.mjs RUNNER SCRIPT DESIGN OUT_DIR [TABLE_SOURCE]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { dumpedRecords, stepTable, stepTableSource } from './walkthrough-steps.mjs';

const SHOT_WIDTH = 480;      // the pictures on the page, in pixels (the stage is 800 x 480)
const VIDEO_WIDTH = 640;
const STEPS_PER_SECOND = 2;  // the video's pace

// Names from the design of the house: rooms, each room's hotspots, items.
export function readNames(design) {
  const rooms = {};
  const hotspots = {};
  const items = {};
  let room = null;
  let inItems = false;
  for (const line of design.split('\n')) {
    const heading = line.match(/^### Room (\d+) — (.+)$/);
    if (heading) {
      room = Number(heading[1]);
      rooms[room] = heading[2].trim();
      hotspots[room] = {};
      continue;
    }
    if (line.startsWith('## ')) {
      inItems = line.trim() === '## The items';
      room = null;
      continue;
    }
    const row = line.match(/^\| (\d+) \| ([^|]+) \|/);
    if (!row) continue;
    if (inItems) items[Number(row[1])] = row[2].trim();
    else if (room !== null) hotspots[room][Number(row[1])] = row[2].split(',')[0].trim();
  }
  return { rooms, hotspots, items };
}

const BUTTONS = {
  play_btn: 'Tap Play.',
  next_btn: 'Tap Next.',
  loadbtn: 'Tap Continue.',
  menubtn: 'Open the menu.',
};

// The sentence for one command of the script, or null when it is no step a player takes.
export function describe(words, names, room) {
  const [cmd, a, b] = words;
  const item = (id) => names.items[Number(id)] || `item ${id}`;
  switch (cmd) {
    case 'hotspot': {
      const spot = (names.hotspots[room] || {})[Number(a)];
      return spot ? `Look closer at ${spot}.` : 'Look closer at the place shown.';
    }
    case 'take': return `Take the ${item(a)}.`;
    case 'item': return `Tap the ${item(a)} in your bar.`;
    case 'select': return `Choose the ${item(a)} in your bar.`;
    case 'dial': return `Turn wheel ${a} ${b || 1} ${Number(b || 1) === 1 ? 'time' : 'times'}.`;
    case 'clue': return 'Read the clue shown.';
    case 'close': return 'Close it.';
    case 'back': return 'Step back.';
    case 'right': return `Go right, to ${names.rooms[room + 1] || 'the next room'}.`;
    case 'left': return `Go left, to ${names.rooms[room - 1] || 'the room before'}.`;
    case 'menu': return 'Open the menu.';
    case 'menuclose': return 'Close the menu.';
    case 'tapxy': return 'Tap the place shown.';
    case 'tap': {
      if (BUTTONS[a]) return BUTTONS[a];
      const times = Number(b || 1);
      const what = a.startsWith('closeup/') ? 'Tap the close-up' : 'Tap the place shown';
      return times > 1 ? `${what} ${times} times.` : `${what}.`;
    }
    default: return null;
  }
}

// The parts of the walkthrough, each a list of steps {number, text, shot, words, line} (`line`
// is the step's line of the script, from 1), and the runner's script with a shot and a dump of
// the record before every step and after the last.
export function plan(script, names) {
  const parts = [];
  const lines = [];
  let room = 1;
  let part = null;
  let shots = 0;
  for (const [index, raw] of script.split('\n').entries()) {
    const line = raw.trim();
    if (line.startsWith('# ----')) {
      // A numbered part is a stretch of play; the others (the way in) open the page.
      part = { rooms: [], steps: [], intro: !/^# ---- \d+\./.test(line) };
      parts.push(part);
      continue;
    }
    if (line === '' || line.startsWith('#')) continue;
    const words = line.split(/\s+/);
    const text = describe(words, names, room);
    if (text !== null && part !== null) {
      const shot = `step-${String(++shots).padStart(3, '0')}.png`;
      lines.push('dump', `shot ${shot}`);
      part.steps.push({ number: shots, text, shot, words, line: index + 1 });
      if (!part.rooms.includes(room)) part.rooms.push(room);
    }
    lines.push(line);
    if (words[0] === 'right') room += 1;
    if (words[0] === 'left') room -= 1;
  }
  const last = `step-${String(++shots).padStart(3, '0')}.png`;
  lines.push('dump', `shot ${last}`);
  return { parts: parts.filter((p) => p.steps.length > 0), script: `${lines.join('\n')}\n`, last };
}

function escape(text) {
  return text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
}

function roomList(rooms, names) {
  const titles = rooms.map((r) => names.rooms[r] || `room ${r}`);
  const listed = titles.length > 1 ? `${titles.slice(0, -1).join(', ')} and ${titles.at(-1)}` : titles[0];
  return listed.charAt(0).toUpperCase() + listed.slice(1);
}

const picture = (shot) => shot.replace(/\.png$/, '.webp');

// The page's own words, in one place.
export const TEXTS = {
  title: 'Seven Rooms walkthrough',
  intro: `The whole way out of the house, part by part. Each part stays folded until you open it, so
  you see no more than you ask for. Every step shows the screen just before it.`,
  video: 'The whole game as a video',
  starting: 'Starting',
  wayOut: 'The way out',
  part: 'Part',
  steps: 'steps',
  back: 'Back to the game',
  differs: 'Your house differs a little from the walkthrough here.',
  next: 'Show the next step',
};

function stepList(steps) {
  return steps.map((s) => `      <li id="step-${s.number}"><img src="${picture(s.shot)}" width="${SHOT_WIDTH}" height="${SHOT_WIDTH * 0.6}" loading="lazy" alt="The screen before this step"><span>${escape(s.text)}</span></li>`).join('\n');
}

// Opened with a fragment that names a step (`#step-N`, or `#step-N-own` where the player's
// house differs from the walkthrough's), the page opens that step's part with only that step
// shown, folds the parts before it with a tick, and shows the steps after it one at a time on
// the player's asking. Without one it stays as it is built.
const FOLLOW_SCRIPT = `(() => {
  const steps = [...document.querySelectorAll('details.part li')];
  const button = document.getElementById('next-step');
  let current = null;
  function show(li) {
    li.hidden = false;
    li.closest('details').open = true;
    current = li;
    button.hidden = !steps[steps.indexOf(li) + 1];
    li.append(button);
  }
  function follow() {
    const m = /^#step-(\\d+)(-own)?$/.exec(location.hash);
    const at = m && document.getElementById('step-' + m[1]);
    if (!at || !steps.includes(at)) return;
    const part = at.closest('details');
    let before = true;
    for (const d of document.querySelectorAll('details.part')) {
      if (d === part) before = false;
      else d.open = false;
      d.classList.toggle('done', before);
    }
    for (const li of part.querySelectorAll('li')) li.hidden = li !== at;
    const note = document.getElementById('differs');
    note.hidden = !m[2];
    at.prepend(note);
    show(at);
    part.querySelector('summary').scrollIntoView({ block: 'start' });
  }
  button.addEventListener('click', () => {
    const next = current && steps[steps.indexOf(current) + 1];
    if (!next) return;
    const part = next.closest('details');
    if (part !== current.closest('details')) {
      for (const li of part.querySelectorAll('li')) li.hidden = true;
    }
    show(next);
    next.scrollIntoView({ block: 'nearest' });
  });
  addEventListener('hashchange', follow);
  follow();
})();`;

export function page(parts, names, last) {
  const intro = parts.filter((p) => p.intro).flatMap((p) => p.steps);
  const sections = parts.filter((p) => !p.intro).map((p, k) => `  <details class="part" id="part-${k + 1}">
    <summary>${TEXTS.part} ${k + 1}: ${escape(roomList(p.rooms, names))} <small>(${p.steps.length} ${TEXTS.steps})</small><span class="tick"></span></summary>
    <ol start="${p.steps[0].number}">
${stepList(p.steps)}
    </ol>
  </details>`);
  const start = intro.length === 0 ? '' : `  <h2>${TEXTS.starting}</h2>
  <p>${intro.map((s) => escape(s.text)).join(' ')}</p>
`;
  return `<!doctype html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>${TEXTS.title}</title>
  <link rel="icon" href="../icons/icon-192.png">
  <link rel="stylesheet" href="../pages/pages.css">
</head>
<body>
<main>
  <h1>${TEXTS.title}</h1>
  <p>${TEXTS.intro}</p>
  <details class="video">
    <summary>${TEXTS.video} <small>(every step, ${Math.round(parts.reduce((n, p) => n + p.steps.length, 0) / STEPS_PER_SECOND / 60)} minutes)</small></summary>
    <video src="walkthrough.webm" controls preload="none" width="${VIDEO_WIDTH}" height="${VIDEO_WIDTH * 0.6}" poster="${picture(last)}"></video>
  </details>
${start}  <h2>${TEXTS.wayOut}</h2>
${sections.join('\n')}
  <p class="differs" id="differs" hidden>${TEXTS.differs}</p>
  <button type="button" class="next-step" id="next-step" hidden>${TEXTS.next}</button>
  <p><a href="../">${TEXTS.back}</a></p>
</main>
<script>
${FOLLOW_SCRIPT}
</script>
</body>
</html>
`;
}

// Runs a command; its standard output.
function run(command, args) {
  const r = spawnSync(command, args, {
    stdio: ['ignore', 'pipe', 'pipe'], encoding: 'utf8', maxBuffer: 1 << 30,
  });
  if (r.status !== 0) {
    throw new Error(`${command} failed (${r.status ?? r.signal}):\n${(r.stderr || '').slice(-2000)}`);
  }
  return r.stdout;
}

function main([runner, scriptFile, designFile, out, tableFile]) {
  if (!out) {
    console.error('usage: node web/tools/walkthrough.mjs RUNNER SCRIPT DESIGN OUT_DIR [TABLE_SOURCE]');
    process.exit(2);
  }
  const names = readNames(fs.readFileSync(designFile, 'utf8'));
  const { parts, script, last } = plan(fs.readFileSync(scriptFile, 'utf8'), names);
  const shots = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-walkthrough-'));
  try {
    const played = path.join(shots, 'walkthrough.play');
    fs.writeFileSync(played, script);
    const records = dumpedRecords(run(runner, ['--shots', shots, played]));
    const steps = parts.flatMap((p) => p.steps);
    if (tableFile) fs.writeFileSync(tableFile, stepTableSource(stepTable(steps, records)));
    fs.rmSync(out, { recursive: true, force: true });
    fs.mkdirSync(out, { recursive: true });
    const frames = path.join(shots, 'step-%03d.png');
    run('ffmpeg', ['-loglevel', 'error', '-i', frames, '-vf', `scale=${SHOT_WIDTH}:-2`,
      '-c:v', 'libwebp', '-quality', '60', path.join(out, 'step-%03d.webp')]);
    run('ffmpeg', ['-loglevel', 'error', '-framerate', String(STEPS_PER_SECOND), '-i', frames,
      '-vf', `scale=${VIDEO_WIDTH}:-2,format=yuv420p`, '-c:v', 'libvpx', '-b:v', '400k',
      '-deadline', 'realtime', '-cpu-used', '8', '-an', path.join(out, 'walkthrough.webm')]);
    fs.writeFileSync(path.join(out, 'index.html'), page(parts, names, last));
  } finally {
    fs.rmSync(shots, { recursive: true, force: true });
  }
  const steps = parts.reduce((n, p) => n + p.steps.length, 0);
  console.log(`walkthrough: ${parts.filter((p) => !p.intro).length} parts, ${steps} steps in ${out}`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  try {
    main(process.argv.slice(2));
  } catch (e) {
    console.error(e.message);
    process.exit(1);
  }
}
