#!/usr/bin/env bash
# Starts the real program where no display can be opened: a video driver that
# does not exist, no DISPLAY at all (with and without XDG_RUNTIME_DIR), and a
# DISPLAY with no server behind it. Each time it must stop at once with a
# non-zero exit code and one line on standard error, alone, that says the
# display could not be opened, and why.
set -u
source "$(dirname "$0")/leak_check.sh"
program=$1
source "$(dirname "$0")/display_numbers.sh"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"   # as a desktop session has it
# A display number no server has taken (no lock file, no socket), far above
# the numbers the X servers of the other tests choose for themselves.
unused=""
for _ in $(seq 100); do
  n=$(random_display_number)
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then unused=":$n"; break; fi
done
[ -n "$unused" ] || { echo "no free display number found"; exit 1; }
failed=0
run_case() {   # name, then env(1) options and settings
  local name=$1; shift
  rm -f "$home/err.log"
  XDG_RUNTIME_DIR="$home/run" env -u CYBRANT_FULLSCREEN_ANSWER -u WAYLAND_DISPLAY "$@" CYBRANT_HOME="$home" \
    SDL_AUDIODRIVER=dummy \
    timeout 20 "$program" > /dev/null 2> "$home/err.log"
  local code=$?
  local lines
  lines=$(grep -c . "$home/err.log")
  if [ $code -eq 124 ]; then
    echo "$name: still running after 20 s"; failed=1
  elif [ $code -eq 0 ]; then
    echo "$name: exit code 0"; failed=1
  elif [ "$lines" -ne 1 ] || ! grep -q '^Cybrant Classic: the display could not be opened (640x480 window): .' "$home/err.log"; then
    echo "$name: standard error is not the one line expected:"; cat "$home/err.log"; failed=1
  else
    echo "$name: exit code $code, $(cat "$home/err.log")"
  fi
}
run_case "no such video driver" SDL_VIDEODRIVER=nonexistent
run_case "no DISPLAY" -u DISPLAY -u SDL_VIDEODRIVER
run_case "no DISPLAY, no XDG_RUNTIME_DIR" -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR
run_case "no server on DISPLAY" -u SDL_VIDEODRIVER DISPLAY="$unused"
exit $failed
