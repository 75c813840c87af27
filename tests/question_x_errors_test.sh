#!/usr/bin/env bash
# The question answered at once, many times over on several X servers side
# by side (a busy machine): Escape as soon as the box shows must end the game
# with 0, and N then a SIGTERM in the game's window with 0 too, never with
# the X library's own report of an error ("X Error of failed request") nor
# any other line of it on standard error. The game plays its sound through a
# real sound server of the test's own where pulseaudio runs (its device's
# messages come from SDL's threads while the box waits), else none.
#   question_x_errors_test.sh PROGRAM CLOSE_WINDOW
# QUESTION_LANES=N servers side by side (4), QUESTION_RUNS=N runs on each (8).
set -u
source "$(dirname "$0")/leak_check.sh"
# The sound server's client library keeps one block to the end that the leak
# check's suppression knows only by its whole stack.
export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
program=$1
close_window=$2
source "$(dirname "$0")/display_numbers.sh"
lanes=${QUESTION_LANES:-4}
runs=${QUESTION_RUNS:-8}
title="Cybrant Classic"
work=$(mktemp -d)
cleanup() {
  local p
  for p in $(jobs -p); do kill -9 "$p" 2>/dev/null; done
  for p in "$work"/*/xvfb.pid "$work"/pulse.pid; do [ -e "$p" ] && kill "$(cat "$p")" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

sound=(SDL_AUDIODRIVER=dummy)
if command -v pulseaudio > /dev/null; then
  mkdir -p "$work/pulse/home" "$work/pulse/run"
  chmod 700 "$work/pulse/run"
  XDG_RUNTIME_DIR="$work/pulse/run" HOME="$work/pulse/home" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --system=no --log-target=stderr \
    -L "module-native-protocol-unix socket=$work/pulse/run/native auth-anonymous=1" -L module-null-sink \
    > /dev/null 2> "$work/pulse.log" &
  echo $! > "$work/pulse.pid"
  for _ in $(seq 100); do
    if PULSE_SERVER="unix:$work/pulse/run/native" pactl info > /dev/null 2>&1; then
      sound=(-u SDL_AUDIODRIVER PULSE_SERVER="unix:$work/pulse/run/native"); break
    fi
    sleep 0.1
  done
fi

# lane N: an Xvfb of its own, then the runs one after the other; each run's
# outcome a line in the lane's tally.
lane() {
  local dir=$work/$1 display="" i
  mkdir -p "$dir"
  for _ in $(seq 100); do
    local n
    n=$(random_display_number)
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp > "$dir/xvfb.log" 2>&1 &
    echo $! > "$dir/xvfb.pid"
    for _ in $(seq 300); do
      DISPLAY=":$n" "$close_window" find __none__ > /dev/null 2>&1
      [ $? -ne 3 ] && { display=":$n"; break; }
      kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$display" ] && break
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
  done
  [ -n "$display" ] || { echo "no X server" > "$dir/tally"; return; }
  for i in $(seq "$runs"); do
    rm -f "$dir/config.txt"
    env -u CYBRANT_FULLSCREEN_ANSWER "${sound[@]}" DISPLAY="$display" CYBRANT_HOME="$dir" "$program" \
      > /dev/null 2> "$dir/err.log" &
    local game=$! shown=""
    for _ in $(seq 600); do
      DISPLAY="$display" "$close_window" shown "$title" && { shown=1; break; }
      kill -0 $game 2>/dev/null || break
      sleep 0.05
    done
    local how=escape
    [ $(( i % 2 )) -eq 0 ] && how=n-then-sigterm
    if [ -z "$shown" ]; then
      echo "$how: no question" >> "$dir/tally"; kill -9 $game 2>/dev/null; wait $game 2>/dev/null; continue
    fi
    if [ $how = escape ]; then
      DISPLAY="$display" "$close_window" key "$title" Escape
    else
      DISPLAY="$display" "$close_window" key "$title" n
      # The game's window, bigger than the box, then a quit.
      for _ in $(seq 200); do
        case $(DISPLAY="$display" "$close_window" size "$title" 2>/dev/null) in 640x480+*) break ;; esac
        sleep 0.05
      done
      sleep 0.5
      kill -TERM $game 2>/dev/null
    fi
    local t
    for t in $(seq 300); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
    kill -9 $game 2>/dev/null
    wait $game 2>/dev/null
    local code=$?
    if [ $code -ne 0 ] || [ -s "$dir/err.log" ]; then
      echo "$how: status $code: $(head -c 300 "$dir/err.log" | tr '\n' ' ')" >> "$dir/tally"
    else
      echo "$how: ok" >> "$dir/tally"
    fi
  done
}

lane_pids=()
for l in $(seq "$lanes"); do lane "$l" & lane_pids+=($!); done
wait "${lane_pids[@]}"
failed=0
total=$(cat "$work"/*/tally | grep -c .)
good=$(cat "$work"/*/tally | grep -c ': ok$')
if [ "$good" -ne $(( lanes * runs )) ]; then
  echo "$good of $(( lanes * runs )) runs ended cleanly ($total counted):"
  cat "$work"/*/tally | grep -v ': ok$' | sort | uniq -c
  failed=1
else
  echo "all $good runs ended with 0 and nothing on standard error"
fi
exit $failed
