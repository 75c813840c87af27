#!/usr/bin/env bash
# A first start with nobody answering the "Full screen?" question, then a
# signal that ends a program: SIGTERM (a service stop), SIGINT (Ctrl+C),
# SIGHUP (the terminal closed, a log-out), SIGQUIT (Ctrl+\). The program and
# its question box must be gone within 2 s, ended by that signal (not as a
# Cancel, exit status 0), with config.txt byte for byte as it was before the
# signal, and no process of the game's left. SIGINT and SIGQUIT,
# which a job started in the background ignores from the start, stay ignored.
# Then the question answered from the keyboard and SIGTERM in play: the game
# quits as it does at a closed window, saving its settings.
set -u
program=$1
close_window=$2
source "$(dirname "$0")/xvfb_session.sh" 1024x768x24
failed=0
ulimit -c 0   # SIGQUIT ends a program with a core file

# ask_question NAME own|background: the game in the background as $game,
# in a process group of its own (as a shell with job control starts it) or
# in the script's (SIGINT and SIGQUIT then ignored from the start). It waits
# for config.txt and the question's box on the screen, then takes the
# game's children, if any, as $helpers: none may outlive the game.
ask_question() {
  [ "$2" = own ] && set -m
  env -u CYBRANT_FULLSCREEN_ANSWER CYBRANT_HOME="$home" SDL_AUDIODRIVER=dummy "$program" > "$home/out.log" 2>&1 &
  game=$!
  set +m
  helpers=""
  local asked=""
  for _ in $(seq 600); do
    if [ -s "$home/config.txt" ] && "$close_window" shown "Cybrant Classic"; then
      helpers=$(ps -o pid= -o stat= --ppid $game | awk '$2 !~ /^Z/ { print $1 }')
      asked=1
      break
    fi
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$asked" ]; then
    if kill -0 $game 2>/dev/null; then
      echo "$1: the question was not asked within 60 s; the game's processes:"
      ps -o pid=,stat=,args= --ppid $game; ps -o pid=,stat=,args= -p $game
    else
      wait $game; echo "$1: the game ended (status $?) before it asked the question"
    fi
    cat "$home/out.log"; exit 1
  fi
}

# helpers_running: those of $helpers still running; helpers_left: the same,
# killed on the way.
helpers_running() {
  local p
  for p in $helpers; do ps -o stat= -p "$p" 2>/dev/null | grep -qv '^Z' && echo -n " $p"; done
}
helpers_left() {
  local left=$(helpers_running)
  [ -n "$left" ] && kill -9 $left
  echo "$left"
}

# await_end LIMIT_MS: waits up to LIMIT_MS for $game to end; sets $took (ms)
# and $code (its exit status, or "running" when it was killed at the limit).
await_end() {
  local start=$(date +%s%N)
  while kill -0 $game 2>/dev/null && [ $(( $(date +%s%N) - start )) -lt $(( $1 * 1000000 )) ]; do sleep 0.02; done
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  if kill -0 $game 2>/dev/null; then
    kill -9 $game; wait $game 2>/dev/null; code=running
  else
    wait $game 2>/dev/null; code=$?
  fi
}

for sig in TERM INT HUP QUIT; do
  rm -f "$home/config.txt"
  ask_question SIG$sig own
  sleep 1
  cp "$home/config.txt" "$home/before.txt" || { echo "SIG$sig: no config.txt while the question shows"; failed=1; }
  kill -$sig $game
  await_end 4000
  sleep 0.2
  left=$(helpers_left)
  want=$(( 128 + $(kill -l $sig) ))
  if [ "$code" = running ]; then
    echo "SIG$sig: still running ${took} ms after the signal"; failed=1
  elif [ $code -ne $want ]; then
    echo "SIG$sig: exit status $code, not $want (ended by the signal)"; cat "$home/out.log"; failed=1
  elif [ $took -gt 2000 ]; then
    echo "SIG$sig: took $took ms to end"; failed=1
  elif [ -n "$left" ]; then
    echo "SIG$sig: a process of the game's is still running:$left"; failed=1
  elif ! cmp -s "$home/config.txt" "$home/before.txt"; then
    echo "SIG$sig: config.txt changed"; failed=1
  else
    echo "SIG$sig: ended by it in $took ms, nothing of the game's left, config.txt as it was"
  fi
done

# Started in the background of this script: SIGINT and SIGQUIT are ignored
# there from the start, and stay so while the question shows.
rm -f "$home/config.txt"
ask_question "ignored SIGINT and SIGQUIT" background
kill -INT $game
kill -QUIT $game
sleep 1
if ! kill -0 $game 2>/dev/null; then
  wait $game; echo "ignored SIGINT and SIGQUIT: the game ended (status $?)"; failed=1
elif ! "$close_window" shown "Cybrant Classic"; then
  echo "ignored SIGINT and SIGQUIT: the question's box is gone"; failed=1
fi
kill -TERM $game 2>/dev/null
await_end 4000
left=$(helpers_left)
if [ "$code" != 143 ] || [ -n "$left" ]; then
  echo "ignored SIGINT and SIGQUIT: SIGTERM after them gave status $code, processes left:$left"; failed=1
else
  echo "ignored SIGINT and SIGQUIT: the question still asked, then ended by SIGTERM"
fi

# The question answered with Return (Yes, full screen) as a player does, then
# SIGTERM once the game runs: it quits as at a closed window, exit 0, and
# the save at the quit rewrites config.txt (its third line in capitals, the
# list of modes after it), which the first start left as it was.
printf '640x480\r\n640x480\r\ncpc\r\n' > "$home/config.txt"
ask_question "answered" own
# The keys are sent again every 2 s until the game is full screen: a box
# that is still being set up may drop what came before.
size=""
for try in $(seq 300); do
  [ $(( try % 20 )) -eq 1 ] && "$close_window" key "Cybrant Classic" Return
  size=$("$close_window" size "Cybrant Classic" 2>/dev/null)
  [ "$size" = "1024x768+0+0" ] && [ -z "$(helpers_running)" ] && break
  kill -0 $game 2>/dev/null || break
  sleep 0.1
done
if [ "$size" != "1024x768+0+0" ]; then
  echo "answered: after Return the window is '$size', not full screen 1024x768+0+0"; cat "$home/out.log"; exit 1
fi
sleep 2   # into the first loading screen
kill -TERM $game
await_end 30000
tr -d '\r' < "$home/config.txt" > "$home/after.txt"
if [ "$code" != 0 ]; then
  echo "answered: SIGTERM in play gave exit status $code, not 0 (a quit)"; cat "$home/out.log"; failed=1
elif ! sed -n 3p "$home/after.txt" | grep -qx CPC || ! grep -qx 'Graphics modes found...' "$home/after.txt"; then
  echo "answered: config.txt was not saved at the quit:"; cat "$home/after.txt"; failed=1
else
  echo "answered: full screen after Return, SIGTERM in play quit with exit 0 and saved config.txt"
fi
exit $failed
