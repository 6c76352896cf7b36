// The walkthrough's step table, which the game ships to know where in the walkthrough a player
// stands: for every step, where the player is before it (room and open close-up), what the
// step leaves done in the saved game (items taken, used, openables opened, pieces placed, locks
// solved) and, for a step that leaves something done, the held items its stretch of steps
// needs. It is read off the records the runner dumps while it plays the walkthrough.
//
// Worked out as text, one line per step of the page in step order: two digits (room 1 to 7, 0 before the
// first room; the open close-up's hotspot, 0 for none), then tokens: `o12` item 12 taken, `h12`
// item 12 used, `p12` openable 12 opened, `b12` place 12 of the counted item done, `z12` lock
// 12 solved, `+12` item 12 needed in the bar; the game gets it as rows of constants.

const DONE_LISTS = [['ObjArr', 'o'], ['HitArr', 'h'], ['openArr', 'p'], ['BlackArr', 'b']];
const FIRST_ROOM_SCREEN = 4;

// The done entries of a dumped record, as tokens.
export function factsOf(myVar) {
  const facts = new Set();
  for (const [list, letter] of DONE_LISTS) {
    (myVar[list] || []).forEach((v, i) => { if (i > 0 && v === 0) facts.add(`${letter}${i}`); });
  }
  (myVar.PuzzleArr || []).forEach((v, i) => { if (i > 0 && v === 'Done') facts.add(`z${i}`); });
  return facts;
}

// Room (1 to 7, 0 before any) and open close-up of a dumped record, as the table's two digits.
export function positionOf(myVar) {
  const room = myVar.lastFrame >= FIRST_ROOM_SCREEN ? myVar.lastFrame - FIRST_ROOM_SCREEN + 1 : 0;
  return `${room}${myVar.TopCount || 0}`;
}

// The items a step names in the bar (tapping or choosing it).
function namedItem(words) {
  return (words[0] === 'item' || words[0] === 'select') ? Number(words[1]) : null;
}

// The effects of the script's steps `first` to `last`: the done entries the record gains.
function effectsOf(records, first, last) {
  const before = factsOf(records[first]);
  return [...factsOf(records[last + 1])].filter((f) => !before.has(f));
}

// The walkthrough's steps as the page shows them and the game names them: runs of the script's
// steps ({first, last}, indices into the steps). The game knows a step from the record before it
// (where the player stands and what is done): the run of the stretch (the steps since the last
// one that left something done) that begins where the player stands, else the last one that
// begins in the player's room. So a step that begins where an earlier step of the stretch began
// (a wheel turned, a clue read and closed, a close-up left again), or in a room where an
// earlier run went on past its beginning, joins that run with every step between. `records`
// holds the record before each step and once after the last.
export function pageSteps(steps, records) {
  const runs = [];
  let began = new Map();   // where each step of the stretch began, to its run's index
  let passed = new Map();  // a room a run of the stretch went on in, to the first such run
  const room = (at) => at[0];
  for (let k = 0; k < steps.length; k++) {
    const at = positionOf(records[k]);
    const seen = began.get(at) ?? passed.get(room(at));
    if (seen === undefined) {
      runs.push({ first: k, last: k });
    } else {
      runs.splice(seen + 1);
      runs[seen].last = k;
      const joined = (map) => { for (const [key, run] of map) if (run > seen) map.set(key, seen); };
      joined(began);
      joined(passed);
      for (const [where, run] of began) {
        if (run === seen && where !== positionOf(records[runs[seen].first]) && !passed.has(room(where))) {
          passed.set(room(where), seen);
        }
      }
    }
    began.set(at, runs.length - 1);
    if (effectsOf(records, k, k).length > 0) {
      began = new Map();
      passed = new Map();
    }
  }
  return runs;
}

// The table's lines from the steps ({words}), the records dumped before each step and once
// after the last (`records.length` is `steps.length + 1`), and the page's runs of steps.
export function stepTable(steps, records, runs = pageSteps(steps, records)) {
  const lines = [];
  let stretchStart = 0;
  for (const { first, last } of runs) {
    const effects = effectsOf(records, first, last);
    const tokens = [positionOf(records[first]), ...effects];
    if (effects.length > 0) {
      // What the stretch of steps up to this one takes from the bar it found: the items it
      // names there and the ones that leave it.
      const heldAtStart = records[stretchStart].array || [];
      const heldAfter = new Set(records[last + 1].array || []);
      const needs = new Set(heldAtStart.filter((id) => !heldAfter.has(id)));
      for (let s = stretchStart; s <= last; s++) {
        const id = namedItem(steps[s].words);
        if (id !== null && heldAtStart.includes(id)) needs.add(id);
      }
      tokens.push(...[...needs].sort((a, b) => a - b).map((id) => `+${id}`));
      stretchStart = last + 1;
    }
    lines.push(tokens.join(' '));
  }
  return `${lines.join('\n')}\n`;
}

// The table as the game's source file: a row a step, {room, zoom, done, number, {needs}}.
// The game reads one record and two needed items a step; a walkthrough that needs more fails.
export function stepTableSource(table) {
  const rows = table.trimEnd().split('\n').map((line, k) => {
    const [where, ...tokens] = line.split(' ');
    const done = tokens.filter((t) => !t.startsWith('+'));
    const needs = tokens.filter((t) => t.startsWith('+')).map((t) => Number(t.slice(1)));
    if (done.length > 1 || needs.length > 2 || tokens.some((t) => Number(t.slice(1)) > 255)) {
      throw new Error(`step ${k + 1} (${line}) leaves more done or needs more than a row holds`);
    }
    const record = done.length ? `'${done[0][0]}', ${done[0].slice(1)}` : '0, 0';
    return `    {${where[0]}, ${where[1]}, ${record}, {${[...needs, 0, 0].slice(0, 2).join(', ')}}},  // ${k + 1}`;
  });
  return `// The walkthrough's steps as the hint reads them (content/walkthrough_steps.h), written
// by \`scripts/walkthrough.sh OUT_DIR src/content/walkthrough_steps.cpp\` from
// tests/scripts/walkthrough.play: change that script and write this file again.
#include "content/walkthrough_steps.h"

namespace sr::content {

namespace {
// clang-format off
constexpr WalkthroughStep kSteps[] = {
${rows.join('\n')}
};
// clang-format on
}  // namespace

const std::span<const WalkthroughStep> kWalkthroughSteps = kSteps;

}  // namespace sr::content
`;
}

// The game's records (`MyVar`) in the dumps of a runner's standard output, one JSON line each.
export function dumpedRecords(stdout) {
  return stdout.split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l).MyVar);
}
