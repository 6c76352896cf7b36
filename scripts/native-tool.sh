#!/usr/bin/env bash
# Builds one of the headless tools and prints its path, for build steps that run it: the ci
# build's when there is one (brought up to date), else the release build's.
set -euo pipefail
target="${1:?usage: scripts/native-tool.sh TARGET}"
cd "$(dirname "$0")/.."
preset=release
[ -d build/ci ] && preset=ci
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target "$target" >/dev/null
echo "$PWD/build/$preset/$target"
