#!/usr/bin/env bash
# A Wayland session without an X display: a weston of the test's own, shown
# in an Xvfb of its own, and the game started with DISPLAY unset. The
# full-screen question must show there and take its keys and its clicks
# (given through the Xvfb, the pointer on weston's output); the game then
# plays, full screen or in a window, and a SIGTERM ends it with code 0, its
# settings saved. One case a line below. Skips (77) where weston cannot start.
#   wayland_session_test.sh PROGRAM SCREEN_SPOT
set -u
# On Wayland, SDL's driver and the GL libraries that it loads keep blocks of
# their own to the end, and some are unloaded before the leak check runs, so
# that they cannot be left out by name: the check is off here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
program=$1
spot=$2
source "$(dirname "$0")/display_numbers.sh"
home=$(mktemp -d)
xvfb=""
weston=""
game=""
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null
  [ -n "$weston" ] && kill "$weston" 2>/dev/null && wait "$weston" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
command -v weston > /dev/null || { echo "weston is not installed"; exit 77; }

# The Xvfb on a free number of the test's range; weston's socket is named after it.
for _ in $(seq 100); do
  n=$(random_display_number)
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp > "$home/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 300); do DISPLAY=":$n" "$spot" at 0 0 > /dev/null 2>&1 && break; kill -0 $xvfb 2>/dev/null || break; sleep 0.1; done
  if DISPLAY=":$n" "$spot" at 0 0 > /dev/null 2>&1; then export DISPLAY=":$n"; break; fi
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; xvfb=""
done
[ -n "$xvfb" ] || { echo "no display number free for the Xvfb"; exit 1; }
export XDG_RUNTIME_DIR=$home/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=cybrant-wayland-${DISPLAY#:}
weston --backend=x11-backend.so --use-pixman --socket="$socket" --width=1024 --height=768 --idle-time=0 \
  --no-config > "$home/weston.log" 2>&1 &
weston=$!
for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; kill -0 $weston 2>/dev/null || break; sleep 0.1; done
if ! [ -S "$XDG_RUNTIME_DIR/$socket" ] || ! kill -0 $weston 2>/dev/null; then
  echo "weston did not start:"; cat "$home/weston.log"; exit 77
fi
sleep 2   # its shell: the desktop drawn
corner=$("$spot" at 2 2)   # weston's panel, which only a full-screen window covers
# The pointer on weston's output: the keys typed in the Xvfb go to it.
xdotool mousemove 1000 700

# name | what is done at the question | outcome wanted
#   full, window: the game plays (full screen, in a window), a SIGTERM ends it with 0, config.txt written;
#   ended:N: the game ended by itself with exit status N.
cases="
y        | key y            | full
n        | key n            | window
return   | key Return       | full
tab      | key Tab;key Return | window
escape   | key Escape       | ended:0
click-no | click-no         | window
"

failed=0
while IFS='|' read -r name what want; do
  name=$(echo $name); what=$(echo $what); want=$(echo $want)
  [ -z "$name" ] && continue
  rm -f "$home/config.txt"
  env -u DISPLAY -u SDL_VIDEODRIVER -u CYBRANT_FULLSCREEN_ANSWER WAYLAND_DISPLAY="$socket" CYBRANT_HOME="$home" \
    SDL_AUDIODRIVER=dummy "$program" > "$home/out.log" 2>&1 &
  game=$!
  # The box: its caption band and its focused button's edge, one blue.
  box=""
  for _ in $(seq 600); do
    box=$("$spot" 31 95 191) && break
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  got=""
  if [ -z "$box" ]; then
    got="no question"
  else
    sleep 0.5   # the box set up to take what comes
    IFS=';' read -ra steps <<< "$what"
    for step in "${steps[@]}"; do
      case $step in
        key\ *) xdotool key "${step#key }" ;;
        click-no)   # the middle button: its middle is 17 pixels above the bottom of the blue (the focused button's edge)
          read -r x y w h count <<< "$box"
          xdotool mousemove $(( x + w / 2 )) $(( y + h - 17 )) click 1 mousemove 1000 700 ;;
      esac
      sleep 0.3
    done
    # What became of the game: ended, or the box gone and the game playing.
    for _ in $(seq 300); do
      kill -0 $game 2>/dev/null || break
      "$spot" 31 95 191 > /dev/null || { sleep 3; break; }
      sleep 0.1
    done
    if ! kill -0 $game 2>/dev/null; then
      wait $game; code=$?
      got="ended:$code"
    elif "$spot" 31 95 191 > /dev/null; then
      got="still asking"
    else
      if [ "$("$spot" at 2 2)" = "$corner" ]; then got=window; else got=full; fi
      kill -TERM $game
      for _ in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
      wait $game; code=$?
      [ $code -ne 0 ] && got="$got, SIGTERM ended it with $code"
      [ -s "$home/config.txt" ] || got="$got, no config.txt"
    fi
  fi
  kill -9 $game 2>/dev/null; wait $game 2>/dev/null; game=""
  if [ "$got" = "$want" ]; then
    echo "$name: $want"
  else
    echo "$name: wanted $want, got $got"; cat "$home/out.log"; failed=1
  fi
done <<< "$cases"
exit $failed
