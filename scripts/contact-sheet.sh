#!/usr/bin/env bash
# Plays the whole game by touch (tests/scripts/walkthrough.play) and shoots the screen on the
# way: every room on entry, every zoom view and close-up when it opens and after each step
# worked in it, every page of the clue viewer. The shots go into one folder, numbered in play
# order and named after the line of the walkthrough that led to them, and are laid out in one
# contact-sheet PNG, so the whole game can be reviewed in one picture. Beside it, one sheet per
# place (places/room<R>-hotspot<K>.png, places/item<ID>.png): the room as it was before the
# zoom view opened, the zoom view and each stage worked in it, and the room after it closed
# (its twin), so a reviewer can check that the close-up agrees with the room and with itself.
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
# places.txt lists each shot with the place it shows ("-" for none): a zoom view from its
# `hotspot` to its `back`, a close-up from its `item` to its `close` (or the next move), each
# with the room shot before it. The walkthrough starts in room 1; the arrows walk the row.
awk -v places="$out/places.txt" '
  function shoot(kind) {
    name = word[1] (word[2] == "" ? "" : "-" word[2])
    gsub(/[^A-Za-z0-9_-]/, "_", name)
    shot = sprintf("%04d-line%d-%s.png", ++n, NR, name)
    printf "shot %s\n", shot
    print (place == "" ? "-" : place), shot > places
  }
  BEGIN { room = 1 }
  { print }
  {
    line = $0; sub(/#.*/, "", line); split(line, word, " ")
    if (word[1] !~ /^(right|left|back|hotspot|item|settle|tap|take|clue|close)$/) next
    if (word[1] == "right" && room < 7) room++
    if (word[1] == "left" && room > 1) room--
    if (word[1] == "hotspot" || (word[1] == "item" && place !~ /^room/)) {
      opened = word[1] == "hotspot" ? "room" room "-hotspot" word[2] : "item" word[2]
      if (opened != place) {
        if (place != "") print place, lastRoomShot > places  # a close-up left for another
        place = opened
        if (lastRoomShot != "") print place, lastRoomShot > places
      }
    }
    shoot()
    if (word[1] == "back" || word[1] == "close" || word[1] == "right" || word[1] == "left") {
      if (word[1] != "close" || place ~ /^item/) place = ""
    }
    if (place == "") lastRoomShot = shot
  }
' tests/scripts/walkthrough.play >"$out/walkthrough-shots.play"

"$build/sevenrooms-play" --shots "$out/shots" "$out/walkthrough-shots.play"

# Small copies first: the whole set at full size is more than ImageMagick takes at once.
mkdir -p "$out/small"
mogrify -path "$out/small" -resize 320x192 "$out"/shots/*.png
montage "$out"/small/*.png -tile 10x -geometry +4+4 -background '#232842' -fill '#fff3d2' \
  -pointsize 11 -label '%t' "$out/contact-sheet.png"
mkdir -p "$out/places"
font="$(fc-match -f "%{file}" "Quicksand:bold")"
for place in $(awk '$1 != "-" { print $1 }' "$out/places.txt" | sort -u); do
  montage $(awk -v p="$place" -v dir="$out/small" '$1 == p { print dir "/" $2 }' \
    "$out/places.txt") -tile 6x -geometry +4+4 -background '#232842' -fill '#fff3d2' \
    -pointsize 11 -label '%t' -font "$font" -title "$place" "$out/places/$place.png"
done
echo "$(ls "$out/shots" | wc -l) shots in $out/shots; the sheet is $out/contact-sheet.png," \
  "one sheet per place in $out/places ($(ls "$out/places" | wc -l) places)"
