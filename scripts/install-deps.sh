#!/usr/bin/env bash
# Installs every Debian and npm package the build, the tests, the web and the desktop targets
# need.
# Safe to run again; on a machine that has everything it changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev librsvg2-dev nlohmann-json3-dev
  emscripten node-acorn zopfli ffmpeg librsvg2-bin ccache
  chromium fonts-dejavu-core fonts-quicksand python3 sox fonttools python3-brotli
  libsdl2-dev xvfb xdotool imagemagick
)
# Node.js and npm: Debian's packages unless the machine already has a Node.js with npm
# (a Node.js from elsewhere conflicts with Debian's npm package).
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser tests drive Debian's Chromium through playwright-core (it never downloads a
# browser); the web build minifies the art with svgo and the page's scripts with terser, and
# Closure minifies the engine's glue.
if [ ! -d web/node_modules/playwright-core ] || [ ! -d web/node_modules/svgo ] || [ ! -d web/node_modules/terser ] || [ ! -d web/node_modules/google-closure-compiler ]; then
  (cd web && npm ci --no-audit --no-fund 2>/dev/null || npm install --no-audit --no-fund)
fi
