#!/usr/bin/env bash
# DISPLAY names a server that takes the connection and never answers (a
# frozen X server, a hung remote display). Left alone, the game must give up
# within its wait (about 10 s) with exit code 1 and one line of its own on
# standard error; a SIGTERM or SIGINT meanwhile must end it within 2 s, as
# the signal does. Each time config.txt stays as it was and no process of
# the game's is left (the renderer probe's child included, also after a
# SIGKILL of the game). The same again for a Wayland compositor that takes
# the connection and never answers, with DISPLAY unset.
#   hung_display_test.sh PROGRAM CLOSE_WINDOW LISTEN_ONLY
set -u
source "$(dirname "$0")/leak_check.sh"
program=$1
source "$(dirname "$0")/display_numbers.sh"
close_window=$2
listen_only=$3
home=$(mktemp -d)
hang=""
silent_compositor=""
cleanup() {
  [ -n "$hang" ] && kill "$hang" 2>/dev/null
  [ -n "$silent_compositor" ] && kill "$silent_compositor" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

# The silent server, on a display number no server has taken, far above the
# numbers the X servers of the other tests choose for themselves.
display=""
for _ in $(seq 100); do
  n=$(random_display_number)
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  "$close_window" hang "$n" > "$home/hang.log" 2>&1 &
  hang=$!
  for _ in $(seq 100); do
    grep -q listening "$home/hang.log" && break
    kill -0 "$hang" 2>/dev/null || break
    sleep 0.1
  done
  if grep -q listening "$home/hang.log"; then display=":$n"; break; fi
  kill "$hang" 2>/dev/null
  wait "$hang" 2>/dev/null
  hang=""
done
[ -n "$display" ] || { echo "no display number free for the silent server"; exit 1; }

printf '800x600\r\n640x480\r\nZX\r\n' > "$home/before.txt"
failed=0
# run_case NAME SIGNAL: SIGNAL is sent 2 s after the start, or none for "-".
run_case() {
  local name=$1 sig=$2
  cp "$home/before.txt" "$home/config.txt"
  # A process group of its own, to find every process of the game's after
  # it ended (a job started in the background of a script would otherwise
  # ignore SIGINT from the start).
  set -m
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER "${session[@]}" CYBRANT_HOME="$home" \
    CYBRANT_FULLSCREEN_ANSWER=no SDL_AUDIODRIVER=dummy "$program" > /dev/null 2> "$home/err.log" &
  local game=$!
  set +m
  local start limit
  start=$(date +%s%N)
  limit=40000000000
  if [ "$sig" != - ]; then
    sleep 2
    # The game waits for its probe, which is held by the silent server.
    local probe
    probe=$(ps -o pid= --ppid $game | tr -d ' ')
    if [ -z "$probe" ]; then echo "$name: no probe process beside the game"; failed=1; fi
    kill -0 $game 2>/dev/null || { echo "$name: the game ended before the signal"; cat "$home/err.log"; failed=1; }
    start=$(date +%s%N)
    kill -"$sig" $game
    limit=4000000000
  fi
  while kill -0 $game 2>/dev/null && [ $(( $(date +%s%N) - start )) -lt $limit ]; do sleep 0.05; done
  local took=$(( ($(date +%s%N) - start) / 1000000 ))
  if kill -0 $game 2>/dev/null; then
    echo "$name: still running ${took} ms after the $([ "$sig" = - ] && echo start || echo signal)"
    failed=1
    kill -9 $game
  fi
  wait $game 2>/dev/null
  local code=$?
  sleep 0.3   # the kernel's SIGKILL of the probe, had it been left
  # What is left of the group, the dead not yet reaped (zombies) aside.
  local left=""
  for p in $(pgrep -g $game); do
    ps -o stat= -p "$p" 2>/dev/null | grep -qv '^Z' && { left="$left $p"; kill -9 "$p" 2>/dev/null; }
  done
  local want=1 line=$'^Cybrant Classic: the display could not be opened \(800x600 window\): .*did not answer'
  [ "$sig" != - ] && want=$(( 128 + $(kill -l "$sig") ))
  if [ $code -ne $want ]; then
    echo "$name: exit status $code, not $want"; cat "$home/err.log"; failed=1
  elif [ -n "$left" ]; then
    echo "$name: processes of the game's left: $left"; failed=1
  elif ! cmp -s "$home/config.txt" "$home/before.txt"; then
    echo "$name: config.txt changed"; failed=1
  elif [ "$sig" = - ] && { [ "$(grep -c . "$home/err.log")" -ne 1 ] || ! grep -qE "$line" "$home/err.log"; }; then
    echo "$name: standard error is not the one line expected:"; cat "$home/err.log"; failed=1
  elif [ "$sig" = - ] && [ $took -gt 25000 ]; then
    echo "$name: gave up only after $took ms"; failed=1
  elif [ "$sig" != - ] && [ $took -gt 2000 ]; then
    echo "$name: took $took ms to end"; failed=1
  else
    echo "$name: ended in $took ms with status $code, nothing left, config.txt as it was $(cat "$home/err.log")"
  fi
}
session=(DISPLAY="$display")
run_case "left alone" -
run_case "SIGTERM" TERM
run_case "SIGINT" INT
run_case "SIGKILL" KILL   # nothing of the game's runs then: the probe must end by itself

# The silent compositor: a socket in a runtime folder of the test's own.
mkdir -m 700 "$home/runtime"
socket=cybrant-silent-${display#:}
"$listen_only" "$home/runtime/$socket" > "$home/listen.log" 2>&1 &
silent_compositor=$!
for _ in $(seq 100); do grep -q listening "$home/listen.log" && break; sleep 0.1; done
grep -q listening "$home/listen.log" || { echo "the silent compositor did not start"; exit 1; }
session=(-u DISPLAY XDG_RUNTIME_DIR="$home/runtime" WAYLAND_DISPLAY="$socket")
run_case "Wayland, left alone" -
run_case "Wayland, SIGTERM" TERM
exit $failed
