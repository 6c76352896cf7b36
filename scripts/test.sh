#!/usr/bin/env bash
# Builds everything and runs every test: headless unit and scenario tests (Debug, with
# AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors), the checks that game
# code stays off the platform and that includes point down the layers, the desktop app in a
# window under Xvfb, and the browser smoke test of the web build in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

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
