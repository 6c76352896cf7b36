#!/usr/bin/env bash
# Builds the web game and installs what a player downloads into dist/ (minified, precompressed),
# then builds the debug module and lays out the browser tests' copy of the game beside the
# build. With --players it builds only what dist/ serves (no debug module, no tests' copy).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's JavaScript tools need acorn
players=""
case "${1:-}" in
  --players) players=1 ;;
  "") ;;
  *) echo "usage: bash scripts/build-web.sh [--players]" >&2; exit 2 ;;
esac

cmake --preset web >/dev/null
targets=(all)
[ -n "$players" ] || targets+=(sevenrooms_debug)
cmake --build --preset web -j "${SR_JOBS:-$(nproc)}" --target "${targets[@]}"
rm -rf dist  # laid out afresh, so nothing of an earlier build is served
cmake --install build/web >/dev/null
if [ -n "$players" ]; then
  exit 0
fi
# The browser tests' copy of the game: the same files with the debug build of the module, which
# adds the hooks the tests read the game through. Never served to players.
tests_dist=build/web/test-dist
rm -rf "$tests_dist"
cp -r dist "$tests_dist"
for file in sevenrooms.js sevenrooms.wasm; do
  rm -f "$tests_dist/$file.gz" "$tests_dist/$file.br"
  cp "build/web/debug/$file" "$tests_dist/$file"
done
