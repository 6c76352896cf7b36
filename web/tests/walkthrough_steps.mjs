// The hint's place in the walkthrough, checked against the game itself through the runner:
// - the step table the game ships is the one the walkthrough script gives today;
// - after every line of the walkthrough the record, saved and read back, makes the game name
//   exactly the page's step that comes next (a step of the page may be a run of the script's
//   steps that the record cannot tell apart);
// - from each saved game in tests/records the named step is one the runner can play there:
//   walked to its room and close-up, its steps up to the next one that leaves something done
//   run and leave that done.
//
// Usage: node web/tests/walkthrough_steps.mjs RUNNER   (run by ctest as walkthrough.steps)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { language, plan } from '../tools/walkthrough.mjs';
import { pageSteps, positionOf, stepTable, stepTableSource } from '../tools/walkthrough-steps.mjs';

const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const runner = process.argv[2];
const failures = [];
const fail = (what) => failures.push(what);

function play(script, args = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-steps-'));
  try {
    const file = path.join(dir, 'check.play');
    fs.writeFileSync(file, `${script.join('\n')}\n`);
    const r = spawnSync(runner, [...args, file], { encoding: 'utf8', maxBuffer: 1 << 30 });
    const dumps = r.stdout.split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l));
    return { status: r.status, stderr: r.stderr, dumps };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function parseFragment(address) {
  const m = /^walkthrough\/#step-(\d+)(-own)?$/.exec(address);
  return m ? { step: Number(m[1]), ownWay: Boolean(m[2]) } : null;
}

const scriptText = fs.readFileSync(path.join(repo, 'tests/scripts/walkthrough.play'), 'utf8');
const english = language(JSON.parse(fs.readFileSync(path.join(repo, 'text/en.json'), 'utf8')));
const steps = plan(scriptText, english).parts.flatMap((p) => p.steps);
const scriptLines = scriptText.split('\n');

// The walkthrough with a dump before its first line and after every line.
const played = [];  // the script line (from 1) of each command played
const script = ['dump'];
scriptLines.forEach((raw, i) => {
  const line = raw.trim();
  if (line === '' || line.startsWith('#')) return;
  played.push(i + 1);
  script.push(line, 'dump');
});
const run = play(script);
if (run.status !== 0) throw new Error(`the walkthrough failed: ${run.stderr.slice(-1000)}`);
// The record before the command at script line L, and before each step.
const beforeLine = (line) => run.dumps[played.indexOf(line)];
const before = steps.map((s) => beforeLine(s.line));
const records = [...before, run.dumps.at(-1)].map((d) => d.MyVar);
const runs = pageSteps(steps, records);
const table = stepTable(steps, records, runs);
// The page's step of each of the script's steps.
const runOf = steps.map((_, k) => runs.findIndex((r) => r.first <= k && k <= r.last));

const shipped = fs.readFileSync(path.join(repo, 'src/content/walkthrough_steps.cpp'), 'utf8');
if (shipped !== stepTableSource(table)) {
  fail('src/content/walkthrough_steps.cpp is not the table the walkthrough gives: write it again ' +
    'with scripts/walkthrough.sh OUT_DIR src/content/walkthrough_steps.cpp');
}
const effects = table.trimEnd().split('\n').map((l) => l.split(' ').slice(1).filter((t) => !t.startsWith('+')));

// After every line: the page's step that holds the script's next step.
let checked = 0;
played.forEach((line, i) => {
  const now = run.dumps[i + 1];
  const next = steps.findIndex((s) => s.line > line);
  if (next < 0) return;  // past the last step
  const expected = runOf[next] + 1;
  const named = parseFragment(now.walkthrough);
  const where = `after line ${line} (${scriptLines[line - 1].trim()}), next step ${expected}`;
  if (!named) return fail(`${where}: the game names ${now.walkthrough}`);
  if (named.ownWay) fail(`${where}: the game finds the walkthrough's own house differs`);
  if (named.step !== expected) fail(`${where}: the game names step ${named.step}`);
  checked += 1;
});

// From each saved game: the named step plays there.
const positionOfRoom = (p) => ({ room: Number(p[0]), zoom: Number(p[1]) });
const firstEffective = (k) => { while (k < runs.length - 1 && effects[k].length === 0) k += 1; return k; };
const expectDone = (token) => {
  const list = { o: 'ObjArr', h: 'HitArr', p: 'openArr', b: 'BlackArr', z: 'PuzzleArr' }[token[0]];
  return `expect MyVar.${list}.${token.slice(1)} ${token[0] === 'z' ? '"Done"' : 0}`;
};
const recordsDir = path.join(repo, 'tests/records');
const fromSaves = [];
for (const name of fs.readdirSync(recordsDir).filter((f) => f.endsWith('.json')).sort()) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sr-save-'));
  try {
    const store = path.join(dir, 'store.json');
    fs.copyFileSync(path.join(recordsDir, name), store);
    const args = ['--services', 'none', '--store', store];
    const opened = play(['settle', 'tap loadbtn', 'settle', 'dump'], args);
    const at = opened.status === 0 && parseFragment(opened.dumps.at(-1).walkthrough);
    if (!at) { fail(`${name}: no step named after Continue (${opened.stderr.slice(-300)})`); continue; }
    const k = at.step - 1;
    const target = positionOfRoom(positionOf(records[runs[k].first]));
    const here = positionOfRoom(positionOf(opened.dumps.at(-1).MyVar));
    const way = ['settle', 'tap loadbtn', 'settle'];
    if (here.zoom !== 0) way.push('back');
    for (let r = here.room; r < target.room; r++) way.push('right');
    for (let r = here.room; r > target.room; r--) way.push('left');
    if (target.zoom !== 0) way.push(`hotspot ${target.zoom}`);
    const last = firstEffective(k);
    const end = last + 1 < runs.length ? steps[runs[last + 1].first].line : scriptLines.length + 1;
    // A step back where the record has no close-up open (the one just emptied is closed on
    // Continue) has nothing to step back from.
    let closed = target.zoom === 0;
    for (let l = steps[runs[k].first].line; l < end; l++) {
      const line = scriptLines[l - 1].trim();
      if (line === '' || line.startsWith('#') || line.startsWith('expect ')) continue;
      if (line === 'back' && closed) continue;
      closed = false;
      way.push(line);
    }
    way.push(...effects[last].map(expectDone));
    const r = play(way, args);
    if (r.status !== 0) fail(`${name}: step ${at.step} does not play from the save: ${r.stderr.trim().split('\n').at(-1)}`);
    fromSaves.push(`${name} step ${at.step}${at.ownWay ? ' (its own way)' : ''}`);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

if (failures.length > 0) {
  console.error(`walkthrough steps: ${failures.length} failures\n${failures.slice(0, 30).join('\n')}`);
  process.exit(1);
}
console.log(`walkthrough steps: ${steps.length} steps of the script, ${runs.length} on the page; ` +
  `after ${checked} lines exactly the next step; from the saves: ${fromSaves.join(', ')}`);
