#!/usr/bin/env bash
# Game code (state up to game) includes no backend's own library: Emscripten, cairo, librsvg and
# SDL are for src/backends/ only. The calls the platform hides are refused by the compiler
# (cmake/game_seams.h, forced into the game's layers); headers found on the system's own
# include path are refused here. Fails with the offending lines.
set -uo pipefail
cd "$(dirname "$0")/.."

pattern='#include *<(emscripten[^>]*|cairo[^>]*|librsvg[^>]*|SDL[^>]*)>'
hits=$(grep -rnE "$pattern" src/state src/content src/shell src/inventory src/rooms src/services src/audio src/art src/game 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Game code reaches past the platform layer:"
  echo "$hits"
  exit 1
fi
echo "Game code stays behind the platform layer."
