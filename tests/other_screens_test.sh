#!/usr/bin/env bash
# Screens of other kinds. On screen 1 of an X server of two (DISPLAY=:N.1)
# the question's box and then the game's window show on that screen, none on
# screen 0. On an 8-bit screen (a palette) the game says in one line that
# the display's depth is not one it can use and ends with code 1.
#   other_screens_test.sh PROGRAM CLOSE_WINDOW
set -u
source "$(dirname "$0")/leak_check.sh"
program=$1
close_window=$2
source "$(dirname "$0")/display_numbers.sh"
title="Cybrant Classic"
home=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

# start_server SCREENS...: an Xvfb with those screens (-screen arguments) on
# a free number of the range, as $xvfb on $display.
start_server() {
  display=""
  for _ in $(seq 100); do
    local n
    n=$(random_display_number)
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" "$@" -nolisten tcp > "$home/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 300); do
      DISPLAY=":$n" "$close_window" find __none__ > /dev/null 2>&1
      [ $? -ne 3 ] && { display=":$n"; return; }
      kill -0 $xvfb 2>/dev/null || break
      sleep 0.1
    done
    kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; xvfb=""
  done
  echo "no X server came up"; exit 1
}

# on_screens: where the game's window titled $title is, as "screen S WxH" for each screen that has it.
on_screens() {
  local s
  for s in 0 1; do
    local size
    size=$(DISPLAY="$display.$s" "$close_window" size "$title" 2>/dev/null) && echo -n "screen $s ${size%%+*} "
  done
}

failed=0
start_server -screen 0 1024x768x24 -screen 1 800x600x24
env -u CYBRANT_FULLSCREEN_ANSWER -u WAYLAND_DISPLAY DISPLAY="$display.1" CYBRANT_HOME="$home" SDL_AUDIODRIVER=dummy \
  "$program" > "$home/out.log" 2>&1 &
game=$!
box=""
for _ in $(seq 600); do
  box=$(on_screens)
  [ -n "$box" ] && break
  kill -0 $game 2>/dev/null || break
  sleep 0.1
done
case $box in
  "screen 1 "*x*" ") echo "the box: on screen 1" ;;
  *) echo "the box: wanted on screen 1 alone, got '${box:-none}'"; cat "$home/out.log"; failed=1 ;;
esac
sleep 0.5
for s in 0 1; do DISPLAY="$display.$s" "$close_window" key "$title" n 2> /dev/null; done
window=""
for _ in $(seq 300); do
  window=$(on_screens)
  [[ $window == *640x480* ]] && break
  sleep 0.1
done
if [ "$window" = "screen 1 640x480 " ]; then
  echo "the window: on screen 1"
else
  echo "the window: wanted 640x480 on screen 1 alone, got '${window:-none}'"; cat "$home/out.log"; failed=1
fi
kill -9 $game 2>/dev/null; wait $game 2>/dev/null; game=""
kill $xvfb; wait $xvfb 2>/dev/null; xvfb=""

start_server -screen 0 640x480x8
rm -f "$home/config.txt"
env -u CYBRANT_FULLSCREEN_ANSWER -u WAYLAND_DISPLAY DISPLAY="$display" CYBRANT_HOME="$home" SDL_AUDIODRIVER=dummy \
  timeout 60 "$program" > /dev/null 2> "$home/err.log"
code=$?
line="^$title: the display could not be opened \(640x480 window\): the display's colour depth is not one the game can use"
if [ $code -eq 1 ] && [ "$(grep -c . "$home/err.log")" -eq 1 ] && grep -qE "$line" "$home/err.log"; then
  echo "8-bit screen: status 1, $(cat "$home/err.log")"
else
  echo "8-bit screen: wanted status 1 and the depth's line, got status $code:"; cat "$home/err.log"; failed=1
fi
exit $failed
