#!/usr/bin/env bash
# Makes the walkthrough pages (one a language), their step pictures and the video in OUT_DIR by
# playing tests/scripts/walkthrough.play in the headless runner: the one named by SR_RUNNER,
# else the ci build's (brought up to date) when there is one, else the release build's.
set -euo pipefail
out="$(realpath -m "${1:?usage: scripts/walkthrough.sh OUT_DIR}")"
cd "$(dirname "$0")/.."

runner="${SR_RUNNER:-$(bash scripts/native-tool.sh sevenrooms-play)}"
node web/tools/walkthrough.mjs "$runner" tests/scripts/walkthrough.play text "$out"
