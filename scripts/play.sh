#!/usr/bin/env bash
# Builds the web game and serves it on this machine; open the printed address in a browser
# (on a phone on the same network, use this machine's address instead of localhost).
# With --desktop, builds the desktop game instead and plays it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
if [ "${1:-}" = "--desktop" ]; then
  cmake --preset desktop
  cmake --build --preset desktop -j "$(nproc)"
  exec build/desktop/sevenrooms
fi
cmake --preset web
cmake --build --preset web -j "$(nproc)"

port="${PORT:-8080}"
echo "Seven Rooms is at http://localhost:${port}/ (Ctrl-C stops the server)"
if [ -n "${DISPLAY:-}" ] && command -v chromium >/dev/null 2>&1; then
  (sleep 1 && chromium "http://localhost:${port}/" >/dev/null 2>&1 &)
fi
exec python3 -m http.server "$port" --bind 0.0.0.0 --directory build/web
