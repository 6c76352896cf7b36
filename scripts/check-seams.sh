#!/usr/bin/env bash
# Game code never touches a wall clock, a file, a thread, Emscripten, cairo or SDL: only
# src/platform/ does. Fails with the offending lines if that stops being true.
set -uo pipefail
cd "$(dirname "$0")/.."

pattern='#include *<(chrono|ctime|time\.h|thread|mutex|fstream|cstdio|stdio\.h|filesystem|unistd\.h|emscripten[^>]*|cairo[^>]*|SDL[^>]*)>|std::chrono|std::thread|fopen|getenv'
hits=$(grep -rnE "$pattern" src/state src/content src/shell src/inventory src/rooms src/services src/audio src/art src/game 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Game code reaches past the platform layer:"
  echo "$hits"
  exit 1
fi
echo "Game code stays behind the platform layer."
