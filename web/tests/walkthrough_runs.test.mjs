// The walkthrough page's steps as runs of the script's steps: a step that the record before it
// cannot tell from an earlier one of its stretch joins that one, with every step between.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pageSteps, stepTable } from '../tools/walkthrough-steps.mjs';

// The record before a step: its room and open close-up, and the items taken so far.
function record(room, zoom, taken = []) {
  const ObjArr = Array(20).fill(1);
  ObjArr[0] = '';
  for (const id of taken) ObjArr[id] = 0;
  return { lastFrame: room + 3, TopCount: zoom, ObjArr, array: [] };
}

// Each case: the records before the steps and after the last, and the runs the page shows.
const cases = [
  { name: 'every step where no other began: one page step each',
    records: [record(1, 0), record(1, 2), record(1, 2, [5]), record(1, 0, [5])],
    runs: [[0, 0], [1, 1], [2, 2]] },
  { name: 'wheels turned in a close-up: one step with the first turn',
    records: [record(1, 0), record(1, 6), record(1, 6), record(1, 6), record(1, 0)],
    runs: [[0, 0], [1, 3]] },
  { name: 'a clue read and the close-up left again: back where the stretch began',
    records: [record(1, 0), record(1, 6), record(1, 6), record(1, 0), record(2, 0), record(2, 0, [7])],
    runs: [[0, 3], [4, 4]] },
  { name: 'a thing done ends the stretch: the same place after it is a step of its own',
    records: [record(1, 0), record(1, 0, [5]), record(1, 3, [5])],
    runs: [[0, 0], [1, 1]] },
  { name: 'a run that went on into a close-up of its room takes the next close-up there too',
    records: [record(2, 0), record(2, 4), record(2, 4), record(2, 0), record(2, 5), record(3, 0), record(3, 0, [9])],
    runs: [[0, 4], [5, 5]] },
];

test('the page joins the steps the record cannot tell apart', () => {
  for (const c of cases) {
    const steps = c.records.slice(1).map(() => ({ words: ['tap', 'x'] }));
    const runs = pageSteps(steps, c.records).map((r) => [r.first, r.last]);
    assert.deepEqual(runs, c.runs, c.name);
    assert.equal(stepTable(steps, c.records).trimEnd().split('\n').length, c.runs.length, `${c.name}: a row a page step`);
  }
});
