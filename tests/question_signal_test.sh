#!/usr/bin/env bash
# A first start with nobody answering the "Full screen?" question, then
# SIGTERM (a log-out, a service stop) or SIGINT (Ctrl+C): the program and its
# question box must be gone within 2 s, ended by that signal, with
# config.txt byte for byte as it was before the signal.
set -u
program=$1
close_window=$2
source "$(dirname "$0")/xvfb_session.sh" 1024x768x24
failed=0

for sig in TERM INT; do
  rm -f "$home/config.txt"
  # A process group of its own: a job started in the background of a script
  # would otherwise ignore SIGINT from the start.
  set -m
  env -u CYBRANT_FULLSCREEN_ANSWER CYBRANT_HOME="$home" SDL_AUDIODRIVER=dummy "$program" > "$home/out.log" 2>&1 &
  game=$!
  set +m
  # SDL shows the question from a process of its own, a child of the game's
  # (on a server without a window manager the box may never be mapped; the
  # question is asked all the same): wait for it and the first config.txt.
  helpers=""
  for _ in $(seq 600); do
    helpers=$(ps -o pid= -o stat= --ppid $game | awk '$2 !~ /^Z/ { print $1 }')
    [ -n "$helpers" ] && [ -s "$home/config.txt" ] && break
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$helpers" ]; then echo "SIG$sig: the question was not asked"; cat "$home/out.log"; exit 1; fi
  sleep 1
  cp "$home/config.txt" "$home/before.txt" || { echo "SIG$sig: no config.txt while the question shows"; failed=1; }
  start=$(date +%s%N)
  kill -$sig $game
  while kill -0 $game 2>/dev/null && [ $(( $(date +%s%N) - start )) -lt 4000000000 ]; do sleep 0.02; done
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  if kill -0 $game 2>/dev/null; then
    echo "SIG$sig: still running ${took} ms after the signal"; failed=1
    kill -9 $game
  fi
  wait $game 2>/dev/null
  code=$?
  sleep 0.2
  left=""
  for p in $helpers; do
    ps -o stat= -p "$p" 2>/dev/null | grep -qv '^Z' && { left="$left $p"; kill -9 "$p"; }
  done
  want=$(( 128 + $(kill -l $sig) ))
  if [ $code -ne $want ]; then
    echo "SIG$sig: exit status $code, not $want (ended by the signal)"; cat "$home/out.log"; failed=1
  elif [ $took -gt 2000 ]; then
    echo "SIG$sig: took $took ms to end"; failed=1
  elif [ -n "$left" ]; then
    echo "SIG$sig: the question box's process is still running:$left"; failed=1
  elif ! cmp -s "$home/config.txt" "$home/before.txt"; then
    echo "SIG$sig: config.txt changed"; failed=1
  else
    echo "SIG$sig: ended in $took ms, the question's process gone, config.txt as it was"
  fi
done
exit $failed
