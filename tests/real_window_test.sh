#!/usr/bin/env bash
# Starts the real program in a real X window under Xvfb, the full-screen
# question answered No: finds the window by its title, checks that it is a
# window of the default size (640x480), not the whole 1024x768 screen, closes
# it as a user would, and checks the exit code and the settings file written
# on the way out.
set -u
program=$1
close_window=$2
source "$(dirname "$0")/xvfb_session.sh" 1024x768x24

start_game no "$program"
# The window may be made again once while the game starts: wait for the one that stays.
size=""
for _ in $(seq 200); do
  size=$("$close_window" size "Cybrant Classic")
  case $size in 640x480+*) break ;; esac
  sleep 0.1
done
case $size in
  640x480+*) ;;
  *) echo "answered No, the game's window is $size, not a 640x480 window on the 1024x768 screen"; kill $game; exit 1 ;;
esac
sleep 2   # let it get past the first loading screen
"$close_window" close "Cybrant Classic"
for _ in $(seq 200); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
if kill -0 $game 2>/dev/null; then echo "the game did not quit when its window was closed"; kill $game; exit 1; fi
wait $game
code=$?
if [ $code -ne 0 ]; then echo "exit code $code"; cat "$home/out.log"; exit 1; fi
if [ ! -f "$home/config.txt" ]; then echo "config.txt was not written"; exit 1; fi
head -3 "$home/config.txt" | tr -d '\r' > "$home/head.txt"
sed -n 1p "$home/head.txt" | grep -qx '640x480' && sed -n 2p "$home/head.txt" | grep -qE '^[0-9]+x[0-9]+$' &&
  sed -n 3p "$home/head.txt" | grep -qx 'CPC' || { echo "config.txt is not as expected:"; cat "$home/head.txt"; exit 1; }
grep -q $'^Delete file to refresh list, game will create new file.\r$' "$home/config.txt" || { echo "config.txt lacks its last line"; exit 1; }
echo "window found, closed, exit 0, config.txt written"
