#!/usr/bin/env bash
# Builds the web game and installs what a player downloads into dist/ (minified, precompressed).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's JavaScript tools need acorn

cmake --preset web >/dev/null
cmake --build --preset web -j "${SR_JOBS:-$(nproc)}"
rm -rf dist  # laid out afresh, so nothing of an earlier build is served
cmake --install build/web >/dev/null
