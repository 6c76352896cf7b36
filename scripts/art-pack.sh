#!/usr/bin/env bash
# Packs a (minified) art folder for the web build into one file, OUT: the picture index that
# the engine reads (written by the headless sevenrooms-art-index) and every picture's text,
# which the page draws.
set -euo pipefail
usage="usage: scripts/art-pack.sh ART_DIR OUT"
art="$(realpath "${1:?$usage}")"
out="$(realpath -m "${2:?$usage}")"
cd "$(dirname "$0")/.."
mkdir -p "$(dirname "$out")"
"$(bash scripts/native-tool.sh sevenrooms-art-index)" "$art" "$out.index"
node web/tools/art-pack.mjs "$art" "$out.index" "$out"
rm -f "$out.index"
