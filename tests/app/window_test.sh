#!/usr/bin/env bash
# Starts the real game under Xvfb and works it with the mouse, the keyboard and the window's size.
# usage: window_test.sh PATH/TO/burrowick PATH/TO/ask_to_close
set -euo pipefail
game=$1
ask_to_close=$2
work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
arguments=(--data "$work/save" --size 375x667 --set time.server= --set reminder.timer=)

# says_only SENTENCE: the log is that one line and nothing else.
says_only() { [[ $(cat "$work/log") == "$1" ]]; }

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
says_only "Burrowick needs a display, and none could be opened." || fail "It did not say that the display is missing"
"$game" --no-such-option 2>"$work/log" && fail "It took an unknown option"
grep -q "Usage" "$work/log" || fail "It did not print the usage"

# A save that is past the tutorial, so that the lobby's buttons work.
echo "wait 1" | "$(dirname "$game")/burrowick-drive" --data "$work/save" --past-tutorial >"$work/log" 2>&1

Xvfb -displayfd 3 -screen 0 1000x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
started+=($!)
await "the X server" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")

# Graphics that stop short of OpenGL ES 3.
MESA_GLES_VERSION_OVERRIDE=2.0 "$game" "${arguments[@]}" 2>"$work/log" && fail "It claims to have run without OpenGL ES 3"
says_only "Burrowick needs OpenGL ES 3, which this computer's graphics do not offer." ||
  fail "It did not say that OpenGL ES 3 is missing"

# start_game [full]: starts it, waits for its window, and sets pid and window. On a full disk, where no file of it but
# the log may grow, it starts a new game in a folder of its own, and what the start writes stays pending.
start_game() {
  if [[ ${1-} == full ]]; then
    (trap '' XFSZ && ulimit -f 0 && exec "$game" --data "$work/full" "${arguments[@]:2}") 2> >(cat >"$work/log") &
  else
    "$game" "${arguments[@]}" 2>"$work/log" &
  fi
  pid=$!
  started+=("$pid")
  await "the window" xdotool search --onlyvisible --name '^Burrowick$'
  window=$(xdotool search --onlyvisible --name '^Burrowick$')
  xdotool windowmove "$window" 0 0
}

# ends_cleanly HOW: the game has gone, with status 0 and no error in its log.
ends_cleanly() {
  local deadline=$((SECONDS + 20))
  while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "It went on running after $1"
    sleep 0.2
  done
  wait "$pid" || fail "$1 did not end it cleanly"
  ! grep " error: " "$work/log" || fail "It logged an error"
}

start_game

# The lobby's cream dock is bright until the game list dims it.
await "the lobby" is_bright 122 606
await "the play button to open the game list" click_until 187 574 is_dark 122 606

# At twice the width the stage stays portrait between dark margins, with the list in its middle.
xdotool windowsize "$window" 900 800
await "the stage to follow the window" is_bright 450 400
is_dark 100 400 || fail "The margin of a wide window is not dark"
await "the close button, at its new place" click_until 637 112 is_bright 372 728

kill -TERM "$pid"
ends_cleanly SIGTERM

# Closing the window, as the close button of a window manager asks it to.
start_game
await "the lobby" is_bright 122 606
"$ask_to_close" "$window"
ends_cleanly "Closing the window"

# On a full disk, closing the window tries to save once more and then waits for the player, whom trying again does not
# help; quitting anyway ends it with a failure.
start_game full
await "the first write to fail" grep -q "Could not write the save" "$work/log"
"$ask_to_close" "$window"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "Closing the window on a full disk quit without asking"
await "the notice to answer trying again" click_until 256 449 kill -0 "$pid"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "Trying again on a full disk quit"
xdotool mousemove 119 449 click 1
status=0
wait "$pid" || status=$?
((status == 1)) || fail "Quitting anyway with progress unsaved ended with status $status"
grep -q "progress that could not be saved" "$work/log" || fail "It did not say that progress was left unsaved"
