// The walkthrough's step table, which the game ships to know where in the walkthrough a player
// stands: for every step, where the player is before it (room and open close-up), what the
// step leaves done in the saved game (items taken, used, openables opened, pieces placed, locks
// solved) and, for a step that leaves something done, the held items its stretch of steps
// needs. It is read off the records the runner dumps while it plays the walkthrough.
//
// One line per step, in step order: two digits (room 1 to 7, 0 before the first room; the
// open close-up's hotspot, 0 for none), then tokens: `o12` item 12 taken, `h12` item 12 used,
// `p12` openable 12 opened, `b12` place 12 of the counted item done, `z12` lock 12 solved,
// `+12` item 12 needed in the bar.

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

// The table's lines from the steps ({words}) and the records dumped before each step and once
// after the last (`records.length` is `steps.length + 1`).
export function stepTable(steps, records) {
  const lines = [];
  let stretchStart = 0;
  for (let k = 0; k < steps.length; k++) {
    const before = factsOf(records[k]);
    const effects = [...factsOf(records[k + 1])].filter((f) => !before.has(f));
    const tokens = [positionOf(records[k]), ...effects];
    if (effects.length > 0) {
      // What the stretch of steps up to this one takes from the bar it found: the items it
      // names there and the ones that leave it.
      const heldAtStart = records[stretchStart].array || [];
      const heldAfter = new Set(records[k + 1].array || []);
      const needs = new Set(heldAtStart.filter((id) => !heldAfter.has(id)));
      for (let s = stretchStart; s <= k; s++) {
        const id = namedItem(steps[s].words);
        if (id !== null && heldAtStart.includes(id)) needs.add(id);
      }
      tokens.push(...[...needs].sort((a, b) => a - b).map((id) => `+${id}`));
      stretchStart = k + 1;
    }
    lines.push(tokens.join(' '));
  }
  return `${lines.join('\n')}\n`;
}

// The table as the game's source file.
export function stepTableSource(table) {
  return `// The walkthrough's steps as the hint reads them (content/walkthrough_steps.h), written
// by \`scripts/walkthrough.sh OUT_DIR src/content/walkthrough_steps.cpp\` from
// tests/scripts/walkthrough.play: change that script and write this file again.
#include "content/walkthrough_steps.h"

namespace sr::content {

const std::string_view kWalkthroughSteps =
${table.trimEnd().split('\n').map((l) => `    "${l}\\n"`).join('\n')};

}  // namespace sr::content
`;
}

// The game's records (`MyVar`) in the dumps of a runner's standard output, one JSON line each.
export function dumpedRecords(stdout) {
  return stdout.split('\n').filter((l) => l.startsWith('{')).map((l) => JSON.parse(l).MyVar);
}
