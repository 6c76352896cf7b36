#!/usr/bin/env bash
# The layer check against a copy of the tree with a planted include: audio including the rooms
# (allowed by a linear order of the layers, not by the graph) and the desktop including a
# headless file must fail; the tree as it is must pass.
set -euo pipefail
repo="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$repo/CMakeLists.txt" "$repo/cmake" "$repo/src" "$tmp/"
bash "$repo/scripts/check-layers.sh" "$tmp" >/dev/null

plant() {  # FILE INCLUDE EXPECTED
  echo "#include \"$2\"" > "$tmp/src/$1"
  if out=$(bash "$repo/scripts/check-layers.sh" "$tmp"); then
    echo "FAIL: the check passed with $1 including $2"; exit 1
  fi
  grep -qF "$3" <<<"$out" || { echo "FAIL: no '$3' in: $out"; exit 1; }
  rm "$tmp/src/$1"
}
plant audio/planted.cpp rooms/rooms.h "sr_audio does not reach sr_rooms"
plant backends/desktop/planted.cpp backends/headless/fake_ads.h "sr_desktop_core does not reach sr_headless"
plant engine/planted.h platform/sound.h "sr_engine does not reach sr_platform"
plant content/planted.cpp state/my_var.h "sr_content does not reach sr_state"
echo "The layer check refuses every planted include."
