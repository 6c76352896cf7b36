#!/usr/bin/env bash
# Builds the web target (Emscripten) and runs its browser tests: the unit tests of the page's
# JavaScript in Node, then the smoke, platform-service, game and touch-play tests in headless
# Chromium. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's JavaScript tools need acorn

if [ ! -d web/node_modules/playwright-core ] || [ ! -d web/node_modules/svgo ]; then
  (cd web && npm ci --no-audit --no-fund)
fi
cmake --preset web >/dev/null
cmake --build --preset web
node --test web/tests/canvas_replay.test.mjs web/tests/services.test.mjs
node web/tests/smoke.mjs
node web/tests/services.mjs
node web/tests/game.mjs
node web/tests/play.mjs
node web/tests/fit.mjs
node web/tests/headless_match.mjs
node web/tests/sound_measure.mjs
node web/tests/touch_ads.mjs
