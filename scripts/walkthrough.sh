#!/usr/bin/env bash
# Makes the walkthrough page, its step pictures and its video in OUT_DIR by playing
# tests/scripts/walkthrough.play in the headless runner: the one named by SR_RUNNER, else the
# ci build's (brought up to date) when there is one, else the release build's. With
# TABLE_SOURCE (src/content/walkthrough_steps.cpp) it writes the game's step table there too.
set -euo pipefail
out="$(realpath -m "${1:?usage: scripts/walkthrough.sh OUT_DIR [TABLE_SOURCE]}")"
table="${2:+$(realpath -m "$2")}"
cd "$(dirname "$0")/.."

runner="${SR_RUNNER:-$(bash scripts/native-tool.sh sevenrooms-play)}"
node web/tools/walkthrough.mjs "$runner" tests/scripts/walkthrough.play docs/house.md "$out" ${table:+"$table"}
