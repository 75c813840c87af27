#!/usr/bin/env bash
# The X server named by DISPLAY comes up a moment after the game first asks
# for it (a session still starting): the game asks it again until it
# answers, opens its window and says nothing on standard error of the tries
# that failed (such as the Wayland library's "XDG_RUNTIME_DIR is invalid" of
# each).
# The display comes at a moment the test chooses: a server runs on a number
# of its own, and the game is given another number, whose socket appears
# (a link to the server's) once the game's first try has failed: its
# renderer probe, which connects first, has ended. A game that does not ask
# again has given up by then, and the test fails.
#   late_display_test.sh PROGRAM CLOSE_WINDOW
# Skipped (77) only when no X server can run here.
set -u
source "$(dirname "$0")/leak_check.sh"
program=$1
source "$(dirname "$0")/display_numbers.sh"
close_window=$2
home=$(mktemp -d)
game=""
xvfb=""
link=""
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  [ -n "$link" ] && rm -f "$link"
  rm -rf "$home"
}
trap cleanup EXIT

# The server, on a number it picks itself.
Xvfb -displayfd 3 -nolisten tcp 3> "$home/display" > "$home/xvfb.log" 2>&1 &
xvfb=$!
number=""
for _ in $(seq 600); do
  number=$(cat "$home/display")
  [ -n "$number" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$number" ]; then echo "no X server could run here:"; cat "$home/xvfb.log"; exit 77; fi
socket=/tmp/.X11-unix/X$number
[ -S "$socket" ] || { echo "the server on :$number has no socket at $socket"; exit 1; }

# The game's number: one that no server has taken, far above those the
# other tests' servers choose.
late=""
for _ in $(seq 100); do
  n=$(random_display_number)
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then late=$n; break; fi
done
[ -n "$late" ] || { echo "no free display number found"; exit 1; }

env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$late" CYBRANT_HOME="$home" \
  CYBRANT_FULLSCREEN_ANSWER=no SDL_AUDIODRIVER=dummy "$program" > "$home/out.log" 2> "$home/err.log" &
game=$!
start=$(date +%s%N)
# The probe has ended (the game has not reaped it yet) once it found no
# display. Read from /proc, with nothing started, to see it at once.
probed=0
for _ in $(seq 3000); do
  kids=""
  read -r kids 2>/dev/null < "/proc/$game/task/$game/children"   # one line, without its end
  for kid in $kids; do
    read -r stat 2>/dev/null < "/proc/$kid/stat" || continue
    stat=${stat##*) }
    [ "${stat%% *}" = Z ] && probed=1
  done
  [ $probed -eq 1 ] && break
  [ -d "/proc/$game" ] || break
  sleep 0.01
done
probe_ms=$(( ($(date +%s%N) - start) / 1000000 ))
if [ $probed -ne 1 ]; then
  kill -0 "$game" 2>/dev/null && { echo "the renderer probe did not end within 30 s"; exit 1; }
  wait "$game"
  code=$?
  game=""
  echo "the game gave up after $probe_ms ms (exit code $code) before the display came; standard error:"
  cat "$home/err.log"
  exit 1
fi
sleep 0.2
ln -s "$socket" "/tmp/.X11-unix/X$late" || { echo "could not make /tmp/.X11-unix/X$late"; exit 1; }
link=/tmp/.X11-unix/X$late
came_ms=$(( ($(date +%s%N) - start) / 1000000 ))
found=0
for _ in $(seq 600); do
  DISPLAY=":$number" "$close_window" find "Cybrant Classic" && { found=1; break; }
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if [ $found -ne 1 ]; then
  kill -0 "$game" 2>/dev/null && { echo "no window 60 s after the display came"; exit 1; }
  wait "$game"
  code=$?
  game=""
  echo "no window: the probe found no display at $probe_ms ms, the display came at $came_ms ms, and the game" \
    "ended with exit code $code after $(( ($(date +%s%N) - start) / 1000000 )) ms; standard error:"
  cat "$home/err.log"
  exit 1
fi
DISPLAY=":$number" "$close_window" close "Cybrant Classic"
for _ in $(seq 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "the game did not quit when its window was closed"; exit 1; fi
wait "$game"
code=$?
game=""
if [ $code -ne 0 ] || [ -s "$home/err.log" ]; then
  echo "exit code $code (0 expected), standard error (empty expected):"; cat "$home/err.log"; exit 1
fi
echo "the probe found no display at $probe_ms ms, the display came at $came_ms ms: the window came," \
  "nothing on standard error, exit 0"
exit 0
