#!/usr/bin/env bash
# Starts the real program full screen on an X server whose only mode is
# 1280x1024 while the settings ask for 640x480, and checks that the window
# covers the whole screen (the game takes the screen's real size as its
# display), then closes it and checks the exit code.
set -u
program=$1
close_window=$2
source "$(dirname "$0")/xvfb_session.sh" 1280x1024x24

printf '640x480\r\n640x480\r\nCPC\r\n' > "$home/config.txt"
start_game yes "$program"
# The window may be made again once while the game starts: wait for the one that stays.
size=""
for _ in $(seq 200); do
  size=$("$close_window" size "Cybrant Classic")
  [ "$size" = "1280x1024+0+0" ] && break
  sleep 0.1
done
for _ in $(seq 200); do
  kill -0 $game 2>/dev/null || break
  "$close_window" close "Cybrant Classic" >/dev/null 2>&1
  sleep 0.5
done
if kill -0 $game 2>/dev/null; then echo "the game did not quit when its window was closed"; kill $game; exit 1; fi
wait $game
code=$?
if [ "$size" != "1280x1024+0+0" ]; then echo "the full screen window is $size, not 1280x1024+0+0"; exit 1; fi
if [ $code -ne 0 ]; then echo "exit code $code"; cat "$home/out.log"; exit 1; fi
echo "full screen window $size, closed, exit 0"
