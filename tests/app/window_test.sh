#!/usr/bin/env bash
# Starts the real game under Xvfb and works it with the mouse, the keyboard and the window's size.
# usage: window_test.sh PATH/TO/burrowick
set -euo pipefail
game=$1
work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
arguments=(--data "$work/save" --size 375x667 --set time.server= --set reminder.timer=)

fail() {
  echo "$1"
  cat "$work/log"
  exit 1
}

# await WHAT COMMAND...
await() {
  local deadline=$((SECONDS + 45))
  while ((SECONDS < deadline)); do
    "${@:2}" && return
    sleep 0.2
  done
  fail "Waited in vain for $1"
}

# The brightness, from 0 to 100, of the screen around a point.
brightness() {
  xwd -root -silent | convert xwd:- -crop "8x8+$1+$2" -colorspace Gray -format '%[fx:int(mean*100)]' info:
}
is_bright() { (($(brightness "$1" "$2") > 55)); }
is_dark() { (($(brightness "$1" "$2") < 45)); }
click_until() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.5
  "${@:3}"
}

"$game" "${arguments[@]}" 2>"$work/log" && fail "It claims to have run without a display"
grep -q "needs a display" "$work/log" || fail "It did not say that the display is missing"
"$game" --no-such-option 2>"$work/log" && fail "It took an unknown option"
grep -q "Usage" "$work/log" || fail "It did not print the usage"

# A save that is past the tutorial, so that the lobby's buttons work.
echo "wait 1" | "$(dirname "$game")/burrowick-drive" --data "$work/save" --past-tutorial >"$work/log" 2>&1

Xvfb -displayfd 3 -screen 0 1000x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
started+=($!)
await "the X server" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")
"$game" "${arguments[@]}" 2>"$work/log" &
pid=$!
started+=("$pid")
await "the window" xdotool search --onlyvisible --name '^Burrowick$'
window=$(xdotool search --onlyvisible --name '^Burrowick$')
xdotool windowmove "$window" 0 0

# The lobby's cream dock is bright until the game list dims it.
await "the lobby" is_bright 122 606
await "the play button to open the game list" click_until 187 574 is_dark 122 606

# At twice the width the stage stays portrait between dark margins, with the list in its middle.
xdotool windowsize "$window" 900 800
await "the stage to follow the window" is_bright 450 400
is_dark 100 400 || fail "The margin of a wide window is not dark"
await "the close button, at its new place" click_until 637 112 is_bright 372 728

kill -TERM "$pid"
wait "$pid" || fail "SIGTERM did not end it cleanly"
! grep " error: " "$work/log" || fail "It logged an error"
