#!/usr/bin/env bash
# The desktop app in a real window under Xvfb: it opens at the largest window of the stage's
# shape that fits the screen with a margin, centred (the geometry expected is given), and shows
# the title (its screenshot
# agrees with the headless golden title), a click on Play reaches the instructions (they agree
# with the headless runner's picture of them), a click on Next enters room 1 and its music
# plays (SDL's disk audio driver writes what the device would play); the options menu's full
# screen switch takes the window to full screen and back; a window made taller than wide shows
# the picture asking for a wider one and sends the game to the background (it saves), and made
# wide again shows room 1; closing the window writes the progress store in
# $XDG_DATA_HOME/sevenrooms. Started again as its third launch, the app shows the rating prompt
# as the game's own card, whose Rate opens the rating page through the browser's opener (a
# stand-in that writes the address down); the answer is kept, so the fourth launch shows none.
#
# With --window-only it stops once the window's place and the title are checked, and closes it.
#
# usage: xvfb_scenario.sh SEVENROOMS SEVENROOMS_PLAY GOLDEN_DIR SCREEN X Y WIDTH HEIGHT [--window-only]
#   SCREEN is the Xvfb screen's size (1280x800); X Y WIDTH HEIGHT the window expected on it.
set -euo pipefail

app=$1 play=$2 golden=$3 screen=$4
expected_place="$5 $6 $7 $8"
window_only=${9:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "desktop scenario: $*" >&2
  [ -f "$work/app.log" ] && sed 's/^/  app: /' "$work/app.log" >&2
  if [ -n "${SR_DESKTOP_KEEP:-}" ]; then cp -r "$work" "$SR_DESKTOP_KEEP"; fi
  exit 1
}

# Stage points of the buttons pressed: Play on the title, Next on the instructions, the menu
# button in a room, the menu's full-screen switch and its Close.
readonly play_xy=(400 240) next_xy=(400 410) menu_xy=(755 28) full_xy=(400 322) close_xy=(495 392)
# Screens are compared at 200 x 120, where text drawn at twice the size (its glyphs fall a
# little differently) looks as at the stage's size: pixels whose channels differ by more than
# 20% count, and at most 1% of them may. A missing button differs in some 3%, another screen
# in over 15%.
readonly compare_size=200x120 fuzz=20% max_differing=240

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

# The headless runner's picture of the instructions screen.
printf 'settle\ntap play_btn\nsettle\nexpect screen instrcutionpage\nshot instructions.png\n' |
  "$play" --services none --shots "$work" >"$work/play.log" 2>&1 ||
  fail "the runner did not reach the instructions: $(cat "$work/play.log")"

# The browser's opener the app starts: a stand-in for xdg-open that writes down each address.
mkdir -p "$work/data" "$work/home" "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
readonly pages_base="http://pages.test/game/"
start_app() {  # starts the app on the scenario's data folder, its log in app.log
  XDG_DATA_HOME="$work/data" HOME="$work/home" SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE="$work/audio.raw" PATH="$work/bin:$PATH" SEVENROOMS_PAGES_BASE="$pages_base" \
    "$app" >"$work/app.log" 2>&1 &
  app_pid=$!
}
started=$(date +%s%N)
start_app

differing() {  # the number of differing pixels between the window now and a picture
  import -window root -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$work/screen.png"
  convert "$work/screen.png" -resize "$compare_size!" "$work/screen-small.png"
  convert "$1" -resize "$compare_size!" "$work/expected-small.png"
  compare -metric AE -fuzz "$fuzz" "$work/screen-small.png" "$work/expected-small.png" null: 2>&1 || true
}

wait_for() {  # waits up to $2 seconds for the screen to show picture $1
  local deadline=$(($(date +%s) + $2)) n
  while :; do
    kill -0 "$app_pid" 2>/dev/null || fail "the app ended while waiting for $(basename "$1")"
    n=$(differing "$1")
    [[ "$n" =~ ^[0-9]+$ ]] && [ "$n" -le "$max_differing" ] && return 0
    [ "$(date +%s)" -ge "$deadline" ] && fail "the screen never showed $(basename "$1") ($n pixels differ)"
    sleep 0.5
  done
}

click() {  # clicks at a stage point (the stage is stretched over the window)
  xdotool mousemove $((win_x + $1 * win_w / 800)) $((win_y + $2 * win_h / 480)) click 1
}

find_window() {  # waits for the app's window
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --name "^Seven Rooms$" 2>/dev/null | head -n1) || true
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the app ended before its window opened"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window named Seven Rooms"
}
place() {  # reads where the window stands now
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}
find_window
place
[ "$win_x $win_y $win_w $win_h" = "$expected_place" ] ||
  fail "on a $screen screen the window opened at $win_x $win_y $win_w $win_h, not $expected_place"
echo "on a $screen screen the window opened at ${win_w} x ${win_h} at ${win_x}, ${win_y}"

wait_for "$golden/title.png" 60
echo "title shown $((($(date +%s%N) - started) / 1000000)) ms after start"
if [ "$window_only" = "--window-only" ]; then
  python3 "$here/close_window.py" "$window"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the app did not end when its window was closed"
  app_pid=""
  echo "desktop window placement passed"
  exit 0
fi
click "${play_xy[@]}"
wait_for "$work/instructions.png" 10
click "${next_xy[@]}"
sleep 2

log_shows() {  # waits up to 5 seconds for the app's debug log to hold $2 lines of $1
  for _ in $(seq 50); do
    [ "$(grep -cxF "[debug] $1" "$work/app.log")" -ge "$2" ] && return 0
    sleep 0.1
  done
  fail "the app never logged \"$1\" $2 time(s)"
}

# SDL's word for full screen counts (without a window manager the window is only moved and
# sized over the screen). A click while the window changes to or from full screen can be lost:
# each waits a little, and the next click is aimed at where the window stands then.
opened="$win_x $win_y $win_w $win_h"
click "${menu_xy[@]}"
sleep 0.5
click "${full_xy[@]}"
log_shows "window: full screen" 1
sleep 0.5
# In full screen SDL draws the stage over the screen's size, from where the window stood.
place
win_w=${screen%x*} win_h=${screen#*x}
click "${full_xy[@]}"
log_shows "window: full screen left" 1
# Without a window manager the X window never changed its size, so SDL hears of none on the
# way back: a resize and back tells it the size again, as a manager's restore would.
read -r _ _ opened_w opened_h <<<"$opened"
xdotool windowsize "$window" $((opened_w - 200)) $((opened_h - 120))
sleep 0.5
xdotool windowsize "$window" "$opened_w" "$opened_h"
sleep 0.5
place
click "${close_xy[@]}"

store="$work/data/sevenrooms/qmtvbr83sk27.json"
xdotool windowsize "$window" 480 720
for _ in $(seq 50); do [ -f "$store" ] && break; sleep 0.1; done
[ -f "$store" ] || fail "a window taller than wide did not send the game to the background (no save)"
sleep 0.5
import -window root -crop "480x720+${win_x}+${win_y}" +repage "$work/portrait.png"
# The picture's background at the window's top: the slate of the web page's one (#3a4266 or a
# little darker), where room 1 would show its dark bar or its walls.
top=$(convert "$work/portrait.png" -crop 480x40+0+0 -resize 1x1! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
read -r red green blue <<<"$top"
[ "$blue" -ge 85 ] && [ "$blue" -le 110 ] && [ $((blue - red)) -ge 30 ] ||
  fail "a window taller than wide does not show the picture asking for a wider one (top $top)"
xdotool windowsize "$window" "$win_w" "$win_h"
wait_for "$golden/room1.png" 10
echo "portrait window: the wider-window picture shown, the game saved, room 1 back when wide"

close_app() {  # closes the window as a window manager would; the app must end well
  python3 "$here/close_window.py" "$window"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the app did not end when its window was closed"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the app ended with status $status"
}
close_app

# The device's stream is mono 32-bit float: the last second before the close must not be silent.
level=$(python3 -c '
import array, math, sys
samples = array.array("f", open(sys.argv[1], "rb").read()[-4 * 44100:])
print(round(math.sqrt(sum(x * x for x in samples) / max(len(samples), 1)), 4))
' "$work/audio.raw")
python3 -c "import sys; sys.exit(0 if $level > 0.005 else 1)" ||
  fail "room 1 is silent (level $level of the audio written)"
echo "sound level in room 1: $level"

[ -f "$store" ] || fail "closing the window wrote no progress store at $store"
grep -q '"lastFrame":4' "$store" || fail "the store does not hold room 1: $(head -c 300 "$store")"
grep '^\[debug\] window:' "$work/app.log" || true

# The rating prompt, on the third launch (two counted already), is the game's own card, in the
# game's look; its Rate opens the rating page against the pages' base, and the answer is kept:
# the next launch asks no more, while the title's rate button still opens the page.
rating="$work/data/sevenrooms/qmtvbr83sk27.rating.json"
[ -f "$rating" ] || fail "the first launch kept no rating counts at $rating"
sed -i 's/"launches":[0-9]*/"launches":2/' "$rating"
start_app
find_window
place
log_shows "rating: prompt shown" 1
sleep 1
import -window root -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$work/rating-card.png"
# The card's slate in the middle of the stage, where the start-up screen has its picture.
middle=$(convert "$work/rating-card.png" -crop 40x10+$((win_w / 2 - 20))+$((win_h * 240 / 480)) \
  -resize 1x1! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
read -r red green blue <<<"$middle"
# The card's #263447, give or take what the scaling blends in.
[ $((red - 38)) -le 6 ] && [ $((38 - red)) -le 6 ] && [ $((blue - 71)) -le 6 ] &&
  [ $((71 - blue)) -le 6 ] && [ $((green - 52)) -le 6 ] && [ $((52 - green)) -le 6 ] ||
  fail "the rating prompt is not the game's card (the middle shows $middle)"
[ ! -f "$work/opened" ] || fail "an address opened before any answer: $(cat "$work/opened")"
click 165 300
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
[ "$(cat "$work/opened" 2>/dev/null)" = "${pages_base}pages/rate.html" ] ||
  fail "Rate on the card opened $(cat "$work/opened" 2>/dev/null || echo nothing), not the rating page"
echo "rating prompt: the game's card on the third launch; its Rate opened $(cat "$work/opened")"
close_app
grep -q '"done":true' "$rating" || fail "the answer to the prompt was not kept: $(cat "$rating")"

rm "$work/opened"
start_app
find_window
place
wait_for "$golden/title.png" 60
grep -qxF "[debug] rating: prompt shown" "$work/app.log" && fail "the prompt came again after Rate"
click 720 450
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
[ "$(cat "$work/opened" 2>/dev/null)" = "${pages_base}pages/rate.html" ] ||
  fail "the title's rate button opened $(cat "$work/opened" 2>/dev/null || echo nothing)"
echo "after a restart: no prompt; the title's rate button opened the rating page"
close_app
echo "desktop scenario passed"
