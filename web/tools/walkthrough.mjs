// Makes the walkthrough page from the tests' walkthrough script: the headless runner plays it
// with a shot of the screen before every step, ffmpeg turns the shots into small pictures and a
// WebM video of the whole game, and the page lists the steps part by part, each part folded
// until the player opens it; one page for each language of the game's text table, whose names
// of rooms, items and places and whose sentences it uses.
//
// With TABLE_SOURCE it also writes the step table the game ships (walkthrough-steps.mjs), from
// the English game's records.
//
// Usage: node web/tools/walkthrough.mjs RUNNER SCRIPT TEXT_DIR OUT_DIR [TABLE_SOURCE]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PAGE_META_POLICY } from './serve.mjs';
import { dumpedRecords, pageSteps, stepTable, stepTableSource } from './walkthrough-steps.mjs';

const SHOT_WIDTH = 480;      // the pictures on the page, in pixels (the stage is 800 x 480)
const VIDEO_WIDTH = 640;
const STEPS_PER_SECOND = 2;  // the video's pace

// One language of the text folder (text/<code>.json): `say(id, values)` its text with each
// {key} filled, and the house's names.
export function language(texts) {
  const say = (id, values = {}) => (texts[id] || id).replace(/\{(\w+)\}/g, (m, k) => (k in values ? String(values[k]) : m));
  const named = (prefix) => (n) => texts[`${prefix}.${n}`];
  return { say, room: named('room'), item: named('item'), spot: (r, k) => texts[`spot.${r}.${k}`] };
}

// The sentence for one command of the script, or null when it is no step a player takes.
export function describe(words, lang, room) {
  const [cmd, a, b] = words;
  const { say } = lang;
  const item = (id) => lang.item(Number(id)) || `item ${id}`;
  const times = Number(b || 1);
  switch (cmd) {
    case 'hotspot': {
      const spot = lang.spot(room, Number(a));
      return spot ? say('step.spot', { spot }) : say('step.spot.any');
    }
    case 'take': return say('step.take', { item: item(a) });
    case 'item': return say('step.item', { item: item(a) });
    case 'select': return say('step.select', { item: item(a) });
    case 'dial': return say(times === 1 ? 'step.dial' : 'step.dial.times', { n: a, k: times });
    case 'clue': return say('step.clue');
    case 'close': return say('step.close');
    case 'back': return say('step.back');
    case 'right': {
      const next = lang.room(room + 1);
      return next ? say('step.right', { room: next }) : say('step.right.any');
    }
    case 'left': {
      const before = lang.room(room - 1);
      return before ? say('step.left', { room: before }) : say('step.left.any');
    }
    case 'menu': return say('step.menu');
    case 'menuclose': return say('step.menuclose');
    case 'tapxy': return say('step.place');
    case 'tap': {
      const button = { play_btn: 'step.play', next_btn: 'step.next', loadbtn: 'step.continue', menubtn: 'step.menu' }[a];
      if (button) return say(button);
      const what = a.startsWith('closeup/') ? 'step.closeup' : 'step.place';
      return times > 1 ? say(`${what}.times`, { k: times }) : say(what);
    }
    default: return null;
  }
}

// A sentence begins with a capital letter.
const capital = (text) => text.charAt(0).toLocaleUpperCase() + text.slice(1);

// The parts of the walkthrough, each a list of steps {number, text, shot, words, line} (`line`
// is the step's line of the script, from 1), and the runner's script with a shot and a dump of
// the record before every step and after the last.
export function plan(script, lang) {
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
    const described = describe(words, lang, room);
    const text = described === null ? null : capital(described);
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

// The parts with the page's steps: each run of the script's steps (`runs`, from
// walkthrough-steps.mjs) one step, numbered anew, its sentences in order and its picture the
// first one's, in the part where it begins.
export function pageParts(parts, runs) {
  const steps = parts.flatMap((p) => p.steps.map((s) => ({ ...s, part: p })));
  const shown = parts.map((p) => ({ ...p, steps: [] }));
  runs.forEach(({ first, last }, k) => {
    const run = steps.slice(first, last + 1);
    shown[parts.indexOf(run[0].part)].steps.push({
      number: k + 1, text: run.map((s) => s.text).join(' '), shot: run[0].shot,
      words: run[0].words, line: run[0].line,
    });
  });
  return shown.filter((p) => p.steps.length > 0);
}

function escape(text) {
  return text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
}

function roomList(rooms, lang) {
  const titles = rooms.map((r) => lang.room(r) || `room ${r}`);
  const listed = titles.length > 1
    ? lang.say('walkthrough.and', { list: titles.slice(0, -1).join(', '), last: titles.at(-1) })
    : titles[0];
  return capital(listed);
}

const picture = (shot) => shot.replace(/\.png$/, '.webp');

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

function stepList(steps, lang) {
  return steps.map((s) => `      <li id="step-${s.number}" value="${s.number}"><img src="${picture(s.shot)}" width="${SHOT_WIDTH}" height="${SHOT_WIDTH * 0.6}" loading="lazy" alt="${escape(lang.say('walkthrough.shot'))}"><span>${escape(s.text)}</span></li>`).join('\n');
}

// The page of one language. `up` leads from its folder to the game's; `video` is the address
// of the video; `others` are the links to the pages of the other languages.
export function page(parts, lang, last, { code = 'en', up = '../', video = 'walkthrough.webm', others = [] } = {}) {
  const { say } = lang;
  const intro = parts.filter((p) => p.intro).flatMap((p) => p.steps);
  const sections = parts.filter((p) => !p.intro).map((p, k) => `  <details class="part" id="part-${k + 1}">
    <summary>${escape(say('walkthrough.part', { n: k + 1, rooms: roomList(p.rooms, lang) }))} <small>${escape(say('walkthrough.steps', { n: p.steps.length }))}</small><span class="tick"></span></summary>
    <ol start="${p.steps[0].number}">
${stepList(p.steps, lang)}
    </ol>
  </details>`);
  const start = intro.length === 0 ? '' : `  <h2>${escape(say('walkthrough.starting'))}</h2>
  <p>${intro.map((s) => escape(s.text)).join(' ')}</p>
`;
  // The video shows every picture the runner took, the last one included.
  const minutes = Math.round(Number(/\d+/.exec(last)[0]) / STEPS_PER_SECOND / 60);
  const links = others.map((o) => `<a href="${o.href}" hreflang="${o.code}" lang="${o.code}">${escape(o.name)}</a>`).join(' ');
  return `<!doctype html>
<html lang="${code}">
<head>
  <meta charset="utf-8">
  <meta http-equiv="Content-Security-Policy" content="${PAGE_META_POLICY}">
  <meta name="referrer" content="no-referrer">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>${escape(say('walkthrough.title'))}</title>
  <link rel="icon" href="${up}icons/icon-192.png">
  <link rel="stylesheet" href="${up}pages/pages.css">
</head>
<body>
<main>
  <nav class="languages">${links}</nav>
  <h1>${escape(say('walkthrough.title'))}</h1>
  <p>${escape(say('walkthrough.intro'))}</p>
  <details class="video">
    <summary>${escape(say('walkthrough.video'))} <small>${escape(say('walkthrough.video.length', { n: minutes }))}</small></summary>
    <video src="${video}" controls preload="none" width="${VIDEO_WIDTH}" height="${VIDEO_WIDTH * 0.6}" poster="${picture(last)}"></video>
  </details>
${start}  <h2>${escape(say('walkthrough.way'))}</h2>
${sections.join('\n')}
  <p class="differs" id="differs" hidden>${escape(capital(say('hint.differs')))}</p>
  <button type="button" class="next-step" id="next-step" hidden>${escape(capital(say('hint.next')))}</button>
  <p><a href="${up}">${escape(say('page.back'))}</a></p>
</main>
<script src="${up}walkthrough/follow.js"></script>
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

// The English page in OUT_DIR with the video; each other language's in OUT_DIR/<code>/, its
// pictures shot in that language, its video the English one.
function main([runner, scriptFile, textDir, out, tableFile]) {
  if (!out) {
    console.error('usage: node web/tools/walkthrough.mjs RUNNER SCRIPT TEXT_DIR OUT_DIR [TABLE_SOURCE]');
    process.exit(2);
  }
  const codes = fs.readdirSync(textDir).filter((f) => f.endsWith('.json')).map((f) => f.slice(0, -5)).sort();
  const texts = Object.fromEntries(codes.map((c) => [c, JSON.parse(fs.readFileSync(path.join(textDir, `${c}.json`), 'utf8'))]));
  const folder = (code) => (code === 'en' ? '' : `${code}/`);
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  // The page's following of the player's step, a script of its own (the pages allow no inline
  // script), shared by every language's page.
  fs.writeFileSync(path.join(out, 'follow.js'), `${FOLLOW_SCRIPT}\n`);
  let told = '';
  for (const code of codes) {
    const lang = language(texts[code]);
    const { parts, script, last } = plan(fs.readFileSync(scriptFile, 'utf8'), lang);
    const dir = path.join(out, folder(code));
    const up = code === 'en' ? '../' : '../../';
    const others = codes.filter((c) => c !== code).map((c) => ({
      code: c, name: texts[c].language, href: `${up}walkthrough/${folder(c)}`,
    }));
    const shots = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-walkthrough-'));
    let shown = [];
    try {
      const played = path.join(shots, 'walkthrough.play');
      fs.writeFileSync(played, script);
      const records = dumpedRecords(run(runner, ['--lang', code, '--shots', shots, played]));
      const steps = parts.flatMap((p) => p.steps);
      const runs = pageSteps(steps, records);
      if (tableFile && code === 'en') {
        fs.writeFileSync(tableFile, stepTableSource(stepTable(steps, records, runs)));
      }
      shown = pageParts(parts, runs);
      fs.mkdirSync(dir, { recursive: true });
      const frames = path.join(shots, 'step-%03d.png');
      run('ffmpeg', ['-loglevel', 'error', '-i', frames, '-vf', `scale=${SHOT_WIDTH}:-2`,
        '-c:v', 'libwebp', '-quality', '60', path.join(dir, 'step-%03d.webp')]);
      if (code === 'en') {
        run('ffmpeg', ['-loglevel', 'error', '-framerate', String(STEPS_PER_SECOND), '-i', frames,
          '-vf', `scale=${VIDEO_WIDTH}:-2,format=yuv420p`, '-c:v', 'libvpx', '-b:v', '400k',
          '-deadline', 'realtime', '-cpu-used', '8', '-an', path.join(dir, 'walkthrough.webm')]);
      }
      const video = code === 'en' ? 'walkthrough.webm' : '../walkthrough.webm';
      // Only the pictures of the page's steps (and the video's poster) stay.
      const kept = new Set([...shown.flatMap((p) => p.steps.map((s) => picture(s.shot))), picture(last)]);
      for (const f of fs.readdirSync(dir).filter((f) => f.endsWith('.webp') && !kept.has(f))) {
        fs.rmSync(path.join(dir, f));
      }
      fs.writeFileSync(path.join(dir, 'index.html'), page(shown, lang, last, { code, up, video, others }));
    } finally {
      fs.rmSync(shots, { recursive: true, force: true });
    }
    told = `${shown.filter((p) => !p.intro).length} parts, ${shown.reduce((n, p) => n + p.steps.length, 0)} steps`;
  }
  console.log(`walkthrough: ${told} in ${codes.length} languages in ${out}`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  try {
    main(process.argv.slice(2));
  } catch (e) {
    console.error(e.message);
    process.exit(1);
  }
}
