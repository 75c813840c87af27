# Sourced by the real-window tests: an Xvfb server of the given screen size
# (e.g. 1024x768x24) on a display number it picks itself among the free ones,
# a settings folder of its own, both gone when the script ends, and helpers
# that start the game and find its window.
# Needs $close_window set to the close_window helper.
source "$(dirname "${BASH_SOURCE[0]}")/leak_check.sh"
home=$(mktemp -d)
game=""
xvfb=""
cleanup() {   # a game still running is ended first, then its server
  local p
  for p in $(jobs -p); do [ "$p" != "$xvfb" ] && kill -9 "$p" 2>/dev/null; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

# start_xvfb SIZE: a server as $xvfb on $DISPLAY; it fails the test, saying
# so, when the server does not answer within 60 s (a busy machine is slow).
start_xvfb() {
  : > "$home/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3> "$home/display" > "$home/xvfb.log" 2>&1 &
  xvfb=$!
  local number=""
  for _ in $(seq 600); do
    number=$(cat "$home/display")
    [ -n "$number" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$number" ]; then
    echo "Xvfb did not come up within 60 s:"; cat "$home/xvfb.log"; exit 1
  fi
  export DISPLAY=":$number"
  for _ in $(seq 600); do "$close_window" find __none__ >/dev/null 2>&1; [ $? -ne 3 ] && return 0; sleep 0.1; done
  echo "Xvfb on $DISPLAY does not answer after 60 s"; exit 1
}
start_xvfb "$1"

# wait_for_window: waits up to 60 s for a window titled Cybrant Classic from
# $game; it fails the test when none appears or the game ends first.
wait_for_window() {
  for _ in $(seq 600); do
    "$close_window" find "Cybrant Classic" && return 0
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  echo "no window titled Cybrant Classic"; cat "$home/out.log" "$home/err.log" 2>/dev/null
  "$close_window" find __none__ >/dev/null 2>&1
  if [ $? -eq 3 ]; then echo "(the X server on $DISPLAY no longer answers)"; else echo "(the X server on $DISPLAY still answers)"; fi
  exit 1
}

# start_game ANSWER PROGRAM: the game in the background as $game, answering
# the full-screen question with ANSWER; it fails the test when no window
# titled Cybrant Classic appears.
start_game() {
  CYBRANT_FULLSCREEN_ANSWER=$1 CYBRANT_HOME=$home SDL_AUDIODRIVER=dummy "$2" > "$home/out.log" 2>&1 &
  game=$!
  wait_for_window
}
