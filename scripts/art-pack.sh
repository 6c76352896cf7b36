#!/usr/bin/env bash
# Packs a (minified) art folder for the web build into two files: OUT, the picture index that
# the engine reads (written by the headless sevenrooms-art-index) with the text of the pictures
# up to the first room, and rest.json beside it with every other picture's text (the page draws
# them; web/tools/art-pack.mjs splits them), with their gzip and brotli twins beside them (the
# slowest to make of the web build's twins). OUT's folder holds those alone; it is kept in the
# cache of scripts/made-once.sh and reused while the art and the index's reader are unchanged, so a
# fresh build needs neither a headless build nor zopfli for it.
set -euo pipefail
usage="usage: scripts/art-pack.sh ART_DIR OUT"
art="$(realpath "${1:?$usage}")"
out="$(realpath -m "${2:?$usage}")"
cd "$(dirname "$0")/.."

exec bash scripts/made-once.sh \
  --key "$(dpkg-query -W librsvg2-2 libcairo2 zopfli 2>/dev/null || true)" --key "node $(node --version)" \
  --key "$(basename "$out")" \
  art-pack "$(dirname "$out")" \
  "$art" apps/art_index src/engine src/platform src/backends/native CMakeLists.txt \
  web/tools/art-pack.mjs web/tools/precompress.mjs scripts/art-pack.sh -- \
  bash -c 'mkdir -p "$(dirname "$1")"
    "$(bash scripts/native-tool.sh sevenrooms-art-index)" "$2" "$1.index"
    node web/tools/art-pack.mjs "$2" "$1.index" "$1"
    rm -f "$1.index"
    node web/tools/precompress.mjs "$(dirname "$1")"' art-pack "$out" "$art"
