#!/usr/bin/env bash
# The X server named by DISPLAY comes up a moment after the game starts (a
# session still starting): the game asks it again until it answers, opens
# its window and says nothing on standard error of the tries that failed
# (such as the Wayland library's "XDG_RUNTIME_DIR is invalid" of each).
#   late_display_test.sh PROGRAM CLOSE_WINDOW
# Skipped (77) when on this machine the server never comes up within the
# second or so that the game waits for it.
set -u
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
program=$1
close_window=$2
home=$(mktemp -d)
game=""
xvfb=""
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

for try in 1 2 3; do
  # A display number no server has taken, far above those the other tests' servers choose.
  display=""
  for _ in $(seq 100); do
    n=$(( 600 + RANDOM % 300 ))
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "no free display number found"; exit 1; }
  env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" CYBRANT_HOME="$home" \
    CYBRANT_FULLSCREEN_ANSWER=no SDL_AUDIODRIVER=dummy "$program" > "$home/out.log" 2> "$home/err.log" &
  game=$!
  sleep 0.3
  Xvfb "$display" -nolisten tcp > "$home/xvfb.log" 2>&1 &
  xvfb=$!
  found=0
  for _ in $(seq 600); do
    DISPLAY="$display" "$close_window" find "Cybrant Classic" && { found=1; break; }
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  if [ $found -eq 1 ]; then
    DISPLAY="$display" "$close_window" close "Cybrant Classic"
    for _ in $(seq 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$game" 2>/dev/null; then echo "the game did not quit when its window was closed"; exit 1; fi
    wait "$game"
    code=$?
    game=""
    if [ $code -ne 0 ] || [ -s "$home/err.log" ]; then
      echo "try $try: exit code $code (0 expected), standard error (empty expected):"; cat "$home/err.log"; exit 1
    fi
    echo "try $try: the window came on $display, nothing on standard error, exit 0"
    exit 0
  fi
  wait "$game"
  game=""
  if ! grep -q '^Cybrant Classic: the display could not be opened' "$home/err.log"; then
    echo "try $try: no window and not the game's own line:"; cat "$home/err.log"; exit 1
  fi
  echo "try $try: the server on $display came too late for the game"
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=""
done
echo "the server never came up within the game's wait"
exit 77
