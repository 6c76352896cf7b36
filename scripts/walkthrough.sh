#!/usr/bin/env bash
# Makes the walkthrough pages (one a language), their step pictures and the video in OUT_DIR by
# playing tests/scripts/walkthrough.play in the headless runner: the one named by SR_RUNNER (built
# from this tree), else the ci build's (brought up to date) when there is one, else the release
# build's. What it makes is kept in the cache of scripts/made-once.sh and reused while the
# walkthrough script, the texts, the game's sources, the art and the tools that draw and encode
# it are unchanged. With TABLE_SOURCE (src/content/walkthrough_steps.cpp) it plays afresh and
# writes the game's step table there too.
set -euo pipefail
out="$(realpath -m "${1:?usage: scripts/walkthrough.sh OUT_DIR [TABLE_SOURCE]}")"
table="${2:+$(realpath -m "$2")}"
cd "$(dirname "$0")/.."

if [ -n "$table" ]; then
  exec node web/tools/walkthrough.mjs "${SR_RUNNER:-$(bash scripts/native-tool.sh sevenrooms-play)}" \
    tests/scripts/walkthrough.play text "$out" "$table"
fi
exec bash scripts/made-once.sh \
  --key "$(ffmpeg -version | head -n 1)" --key "node $(node --version)" \
  --key "$(dpkg-query -W librsvg2-2 libcairo2 fonts-quicksand 2>/dev/null || true)" \
  walkthrough "$out" \
  tests/scripts/walkthrough.play docs/house.md text src apps/play apps/demo art CMakeLists.txt \
  web/tools/walkthrough.mjs web/tools/walkthrough-steps.mjs web/tools/serve.mjs scripts/walkthrough.sh -- \
  bash -c 'node web/tools/walkthrough.mjs "${SR_RUNNER:-$(bash scripts/native-tool.sh sevenrooms-play)}" \
    tests/scripts/walkthrough.play text "$1"' walkthrough "$out"
