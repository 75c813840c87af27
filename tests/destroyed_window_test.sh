#!/usr/bin/env bash
# Another program destroys the game's window (XDestroyWindow, as
# `xdotool windowclose` does) as soon as it shows, on the loading screens and
# again later on: the game must end as at a close, with exit code 0, nothing
# on standard error (none of the X library's lines) and its settings saved.
#   destroyed_window_test.sh PROGRAM CLOSE_WINDOW
set -u
program=$1
close_window=$2
source "$(dirname "$0")/xvfb_session.sh" 1024x768x24
failed=0

for wait in 0 1 8; do
  # Three lines only: a save adds the file's last line.
  printf '640x480\r\n640x480\r\nZX\r\n' > "$home/config.txt"
  start_game no "$program"
  sleep $wait
  kill -0 $game 2>/dev/null || { echo "after $wait s: the game ended before its window was destroyed"; cat "$home/out.log"; exit 1; }
  "$close_window" destroy "Cybrant Classic" || { echo "after $wait s: the window was not destroyed"; failed=1; }
  for _ in $(seq 300); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
  if kill -0 $game 2>/dev/null; then echo "after $wait s: still running 30 s after its window was destroyed"; exit 1; fi
  wait $game
  code=$?
  if [ $code -ne 0 ] || [ -s "$home/out.log" ]; then
    echo "after $wait s: exit code $code (0 expected), output (none expected):"; cat "$home/out.log"; failed=1
  elif ! grep -q $'^Delete file to refresh list, game will create new file.\r$' "$home/config.txt" ||
    [ "$(head -3 "$home/config.txt" | tr -d '\r' | tr '\n' ' ')" != "640x480 640x480 ZX " ]; then
    echo "after $wait s: the settings were not saved:"; cat "$home/config.txt"; failed=1
  else
    echo "after $wait s: exit code 0, nothing said, settings saved"
  fi
done
exit $failed
