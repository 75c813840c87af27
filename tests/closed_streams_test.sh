#!/usr/bin/env bash
# The game started with standard input, output or error closed (by a
# launcher, or `cybrant <&- >&- 2>&-`): the numbers must not go to its
# connection to the display. With no sound device (its line said on standard
# error, wherever that is), the window must come, and a SIGTERM end the game
# as a quit does: exit code 0, the settings saved. Each stream closed is
# /dev/null in the running game, whatever else took its number meanwhile.
#   closed_streams_test.sh PROGRAM CLOSE_WINDOW
set -u
program=$1
close_window=$2
here=$(dirname "$0")
source "$here/xvfb_session.sh" 640x480x24

failed=0
# Which of the standard streams are closed, case by case.
for closed in "0 1 2" "2" "1 2" "0"; do
  name="closed $closed"
  # Settings of a run before, without the list a save writes after them.
  printf '640x480\r\n640x480\r\nZX\r\n' > "$home/config.txt"
  redirections=""
  for fd in $closed; do redirections="$redirections $fd>&-"; done
  eval "CYBRANT_FULLSCREEN_ANSWER=no CYBRANT_HOME=\$home SDL_AUDIODRIVER=no_such_device \"\$program\" >\"\$home/out.log\" 2>\"\$home/err.log\" $redirections &"
  game=$!
  came=0
  for _ in $(seq 600); do
    "$close_window" find "Cybrant Classic" && { came=1; break; }
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  if [ $came -ne 1 ]; then
    echo "$name: no window came"; failed=1; kill -9 $game 2>/dev/null; wait $game 2>/dev/null; game=""; continue
  fi
  streams=""
  for fd in $closed; do
    [ "$(readlink /proc/$game/fd/$fd)" = /dev/null ] || streams="$streams $fd:$(readlink /proc/$game/fd/$fd)"
  done
  kill -TERM $game
  for _ in $(seq 200); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
  if kill -0 $game 2>/dev/null; then
    echo "$name: still running 20 s after SIGTERM"; failed=1; kill -9 $game; wait $game; game=""; continue
  fi
  wait $game
  code=$?
  game=""
  if [ -n "$streams" ]; then
    echo "$name: standard streams closed at the start are not /dev/null in the game:$streams"; failed=1
  elif [ $code -ne 0 ]; then
    echo "$name: exit code $code (0 expected)"; failed=1
  elif ! grep -q '^Graphics modes found' "$home/config.txt" || [ "$(sed -n 3p "$home/config.txt" | tr -d '\r')" != ZX ]; then
    echo "$name: the settings were not saved"; failed=1
  else
    echo "$name: the window came, SIGTERM ended the game with exit code 0, the settings saved"
  fi
done
exit $failed
