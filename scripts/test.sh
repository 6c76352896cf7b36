#!/usr/bin/env bash
# Builds everything and runs every test: headless unit and scenario tests (Debug, with
# AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors), the checks that game
# code stays off the platform and that includes point down the layers, the desktop app in a
# window under Xvfb, and the browser smoke test of the web build in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
# Everything is made here at least once: what the web build would take from the cache of
# scripts/made-once.sh (the walkthrough page, the art pack) is cached in this tree's build
# folder only, never shared with another clone.
export SR_CACHE_DIR="${SR_CACHE_DIR:-$PWD/build/cache}"

bash scripts/install-deps.sh
bash scripts/check-seams.sh
bash scripts/check-layers.sh

cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)"
bash scripts/fuzz.sh 60

cmake --preset desktop
cmake --build --preset desktop -j "$(nproc)"
ctest --preset desktop

bash scripts/test-web.sh
echo "All tests passed."
