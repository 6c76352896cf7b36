#!/usr/bin/env bash
# Makes the walkthrough page, its step pictures and its video in OUT_DIR by playing
# tests/scripts/walkthrough.play in the headless runner: the one named by SR_RUNNER (built from
# this tree), else the ci build's (brought up to date) when there is one, else the release
# build's. What it makes is kept in the cache of scripts/made-once.sh and reused while the
# walkthrough script, the game's sources, the art and the tools that draw and encode it are
# unchanged.
set -euo pipefail
out="$(realpath -m "${1:?usage: scripts/walkthrough.sh OUT_DIR}")"
cd "$(dirname "$0")/.."

exec bash scripts/made-once.sh \
  --key "$(ffmpeg -version | head -n 1)" --key "node $(node --version)" \
  --key "$(dpkg-query -W librsvg2-2 libcairo2 fonts-quicksand 2>/dev/null || true)" \
  walkthrough "$out" \
  tests/scripts/walkthrough.play docs/house.md src apps/play apps/demo art CMakeLists.txt \
  web/tools/walkthrough.mjs scripts/walkthrough.sh -- \
  bash -c 'node web/tools/walkthrough.mjs "${SR_RUNNER:-$(bash scripts/native-tool.sh sevenrooms-play)}" \
    tests/scripts/walkthrough.play docs/house.md "$1"' walkthrough "$out"
