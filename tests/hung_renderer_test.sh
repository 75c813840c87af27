#!/usr/bin/env bash
# The renderer probe's judgement hangs (a GL driver that never returns from
# making its context): a shim loaded with LD_PRELOAD holds the accelerated
# renderer's creation for good in the probe's process, not in the game's.
# The game's window is up and it waits for the probe; a SIGTERM or SIGINT
# then must end it within a moment, as a quit does: exit code 0, the
# settings saved (the look kept), no process of the game's left. A SIGKILL,
# which the game never sees, must take the hung probe with it all the same.
#   hung_renderer_test.sh PROGRAM CLOSE_WINDOW HANG_SHIM
set -u
program=$1
close_window=$2
shim=$3
here=$(dirname "$0")
source "$here/xvfb_session.sh" 640x480x24
# The shim comes before the sanitizer's runtime in the list of libraries.
export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"

failed=0
for sig in TERM INT; do
  name="SIG$sig while the probe hangs"
  printf '640x480\r\n640x480\r\nZX\r\n' > "$home/config.txt"
  rm -f "$home/hung"
  set -m   # a process group of its own, to find what is left of the game's
  env -u SDL_RENDER_DRIVER -u SDL_VIDEODRIVER LD_PRELOAD="$shim" HANG_MARK="$home/hung" CYBRANT_HOME="$home" \
    CYBRANT_FULLSCREEN_ANSWER=no SDL_AUDIODRIVER=dummy "$program" > /dev/null 2> "$home/err.log" &
  game=$!
  set +m
  wait_for_window
  for _ in $(seq 600); do [ -e "$home/hung" ] && break; sleep 0.1; done
  if [ ! -e "$home/hung" ]; then echo "$name: the probe's renderer was never asked for"; failed=1; kill -9 $game; wait $game; continue; fi
  sleep 1
  kill -0 $game 2>/dev/null || { echo "$name: the game ended before the signal"; cat "$home/err.log"; failed=1; continue; }
  start=$(date +%s%N)
  kill -$sig $game
  while kill -0 $game 2>/dev/null && [ $(( $(date +%s%N) - start )) -lt 30000000000 ]; do sleep 0.05; done
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  if kill -0 $game 2>/dev/null; then kill -9 $game; fi
  wait $game
  code=$?
  group=$game
  game=""
  sleep 0.3   # the kernel's SIGKILL of the probe, had it been left
  # What is left of the game's group, the dead not yet reaped (zombies) aside.
  left=""
  for p in $(ps -eo pid=,pgid=,stat= | awk -v g="$group" '$2 == g && $3 !~ /^Z/ {print $1}'); do
    left="$left $p"; kill -9 "$p"
  done
  if [ $code -ne 0 ]; then
    echo "$name: exit code $code (0 expected) after $took ms"; cat "$home/err.log"; failed=1
  elif [ -n "$left" ]; then
    echo "$name: processes of the game's left:$left"; failed=1
  elif ! grep -q '^Graphics modes found' "$home/config.txt" || [ "$(sed -n 3p "$home/config.txt" | tr -d '\r')" != ZX ]; then
    echo "$name: the settings were not saved as a quit saves them:"; cat "$home/config.txt"; failed=1
  elif [ $took -gt 3000 ]; then
    echo "$name: took $took ms to end"; failed=1
  else
    echo "$name: ended in $took ms with exit code 0, the settings saved, nothing left"
  fi
done

# SIGKILL while the probe hangs: the probe ends with the game.
name="SIGKILL while the probe hangs"
printf '640x480\r\n640x480\r\nZX\r\n' > "$home/config.txt"
rm -f "$home/hung"
env -u SDL_RENDER_DRIVER -u SDL_VIDEODRIVER LD_PRELOAD="$shim" HANG_MARK="$home/hung" CYBRANT_HOME="$home" \
  CYBRANT_FULLSCREEN_ANSWER=no SDL_AUDIODRIVER=dummy "$program" > /dev/null 2> "$home/err.log" &
game=$!
wait_for_window
for _ in $(seq 600); do [ -e "$home/hung" ] && break; sleep 0.1; done
probe=$(ps -o pid= --ppid $game | tr -d ' ')
if [ ! -e "$home/hung" ] || [ -z "$probe" ]; then
  echo "$name: no hung probe under the game"; failed=1; kill -9 $game; wait $game
else
  kill -9 $game
  wait $game 2>/dev/null
  game=""
  # Gone, or dead and not yet reaped by its new parent.
  for _ in $(seq 200); do ps -o stat= -p $probe | grep -qv '^Z' || break; sleep 0.1; done
  if ps -o stat= -p $probe | grep -qv '^Z'; then
    echo "$name: the probe ($probe) still runs 20 s after the game was killed"; kill -9 $probe; failed=1
  else
    echo "$name: the probe ended with the game"
  fi
fi
exit $failed
