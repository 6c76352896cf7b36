#!/usr/bin/env bash
# Plays the whole game by touch (tests/scripts/walkthrough.play) and shoots the screen on the
# way: every room on entry, every zoom view and close-up when it opens and after each step
# worked in it, every page of the clue viewer. The shots go into one folder, numbered in play
# order and named after the line of the walkthrough that led to them, and are laid out in one
# contact-sheet PNG, so the whole game can be reviewed in one picture.
#   bash scripts/contact-sheet.sh [BUILD_DIR [OUT_DIR]]
# BUILD_DIR is a built build folder (default build/debug, built from the debug preset);
# OUT_DIR defaults to BUILD_DIR/contact-sheet and is made afresh.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  build="$1"
else
  cmake --preset debug >/dev/null
  cmake --build --preset debug --target sevenrooms-play
  build=build/debug
fi
out="${2:-$build/contact-sheet}"
rm -rf "$out"
mkdir -p "$out/shots"

# The walkthrough with a `shot` after every line that changes what a player sees and then
# rests: a room entered, a zoom view opened or closed, a tap or press in it, a settle.
awk '
  { print }
  {
    line = $0; sub(/#.*/, "", line); split(line, word, " ")
    if (word[1] ~ /^(right|left|back|hotspot|item|settle|tap|take|clue|close)$/) {
      name = word[1] (word[2] == "" ? "" : "-" word[2])
      gsub(/[^A-Za-z0-9_-]/, "_", name)
      printf "shot %04d-line%d-%s.png\n", ++n, NR, name
    }
  }
' tests/scripts/walkthrough.play >"$out/walkthrough-shots.play"

"$build/sevenrooms-play" --shots "$out/shots" "$out/walkthrough-shots.play"

# Small copies first: the whole set at full size is more than ImageMagick takes at once.
mkdir -p "$out/small"
mogrify -path "$out/small" -resize 320x192 "$out"/shots/*.png
montage "$out"/small/*.png -tile 10x -geometry +4+4 -background '#232842' -fill '#fff3d2' \
  -pointsize 11 -label '%t' "$out/contact-sheet.png"
echo "$(ls "$out/shots" | wc -l) shots in $out/shots; the sheet is $out/contact-sheet.png"
