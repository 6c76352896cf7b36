#!/usr/bin/env bash
# Rebuilds the stored golden pictures tests/golden/<name>.png from the current drawing code.
# Run it after a drawing change that is meant, look at the new pictures (git diff shows which
# changed), and commit them with the change. The screens and the scripts that reach them are
# the table in tests/golden/golden_test.cpp and tests/golden/*.play; this script runs that
# test with SR_GOLDEN_UPDATE=1, so the rendered shots replace the stored ones.
#   bash scripts/update-golden.sh [BUILD_DIR]
# BUILD_DIR is a configured build folder; the default is build/debug, from the debug preset.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  build="$1"
else
  cmake --preset debug >/dev/null
  build=build/debug
fi
cmake --build "$build" --target sr_tests
SR_GOLDEN_UPDATE=1 "$build/tests/sr_tests" --gtest_filter='Golden.*'
git status --short tests/golden/
