#!/usr/bin/env bash
# Builds the web game (only what a player downloads), installs it into dist/ and serves only
# that folder, on this machine (http://localhost:8080/). The walkthrough page and the art pack
# come from the cache of scripts/made-once.sh while their inputs are unchanged. Options: --lan
# also serves it to the local network, for a phone on the same network (the addresses to open
# are printed); --port N serves on port N (or PORT=N); --debug builds and serves the tests' copy
# instead, whose module has the debug hooks and, at ?demo, the engine demo; --desktop builds the
# desktop game instead and plays it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

port="${PORT:-8080}"
lan=()
desktop=""
served=dist
build=(--players)
while [ $# -gt 0 ]; do
  case "$1" in
    --lan) lan=(--lan) ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    --debug) served=build/web/test-dist build=() ;;
    --desktop) desktop=1 ;;
    *) echo "usage: bash scripts/play.sh [--lan] [--port N] [--debug] [--desktop]" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/install-deps.sh
if [ -n "$desktop" ]; then
  cmake --preset desktop
  cmake --build --preset desktop -j "$(nproc)"
  exec build/desktop/sevenrooms
fi
bash scripts/build-web.sh "${build[@]}"

if [ -n "${DISPLAY:-}" ] && command -v chromium >/dev/null 2>&1; then
  (sleep 1 && chromium "http://localhost:${port}/" >/dev/null 2>&1 &)
fi
exec node web/tools/serve.mjs "$served" --port "$port" "${lan[@]}"
