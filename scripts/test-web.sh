#!/usr/bin/env bash
# Builds and installs the web target (Emscripten) into dist/, checks the code's download size
# against its budget, and runs its browser tests: the unit tests of the page's JavaScript and
# tools in Node, then the smoke, first-download, platform-service, ad-flow, game, two-tab, touch-play, redraw, frame-loop, pictures, pages and install tests in
# headless Chromium (all but the install test on the tests' copy with the debug build of the
# module; the install test on dist/ as the players get it). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's JavaScript tools need acorn

if [ ! -d web/node_modules/playwright-core ] || [ ! -d web/node_modules/svgo ] || [ ! -d web/node_modules/terser ] || [ ! -d web/node_modules/google-closure-compiler ]; then
  (cd web && npm ci --no-audit --no-fund)
fi
bash scripts/build-web.sh
# The game's code (page, scripts, WebAssembly) a phone downloads before it starts, within its
# budget of 116 KB gzipped (docs/size.md; the sound worker is counted as sound).
node web/tools/sizes.mjs dist --budget 116
node --test web/tests/*.test.mjs
node web/tests/smoke.mjs
node web/tests/first_download.mjs
node web/tests/services.mjs
node web/tests/ad_flows.mjs
node web/tests/game.mjs
node web/tests/tabs.mjs
node web/tests/play.mjs
node web/tests/fit.mjs
node web/tests/redraw.mjs
node web/tests/frames.mjs
node web/tests/pictures.mjs
node web/tests/headless_match.mjs
node web/tests/sound_measure.mjs
node web/tests/phone_measure.mjs --smoke
node web/tests/touch_ads.mjs
node web/tests/pages.mjs
node web/tests/language.mjs
node web/tests/install.mjs
