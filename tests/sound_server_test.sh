#!/usr/bin/env bash
# The real program under Xvfb beside a sound server.
# 1. A server that takes the connection and never answers (a socket that
#    only listens): the window comes after the game's wait for the device
#    (about 5 s), with the one no-sound-device line, and a close then ends
#    the game at once; a SIGTERM or SIGINT during the wait ends it at once
#    as the signal does. No process of the game's is left.
# 2. A real server (pulseaudio on a null sink, with a folder of its own)
#    killed under the running game and started again: the game says once
#    that the device went away, and its stream is on the new server within
#    a few seconds. This part skips (77) when pulseaudio cannot start here.
#   sound_server_test.sh PROGRAM CLOSE_WINDOW LISTEN_ONLY
set -u
program=$1
close_window=$2
listen_only=$3
source "$(dirname "$0")/xvfb_session.sh" 1024x768x24
failed=0
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# start_beside SERVER: the game in a process group of its own as $game, its
# sound asked of SERVER by the usual drivers.
start_beside() {
  set -m
  env -u SDL_AUDIODRIVER PULSE_SERVER="$1" CYBRANT_FULLSCREEN_ANSWER=no CYBRANT_HOME="$home" \
    "$program" > "$home/out.log" 2> "$home/err.log" &
  game=$!
  set +m
  started=$(now_ms)
}
# ends_within MS: waits up to MS for the game to end; its status in $code, or fails.
ends_within() {
  local limit=$(( $(now_ms) + $1 ))
  while kill -0 $game 2>/dev/null && [ "$(now_ms)" -lt $limit ]; do sleep 0.05; done
  if kill -0 $game 2>/dev/null; then
    echo "$case: still running $1 ms later"; kill -9 $game; failed=1
  fi
  wait $game 2>/dev/null
  code=$?
  took=$(( $(now_ms) - $2 ))
  sleep 0.3
  local p left=""
  for p in $(pgrep -g $game); do
    ps -o stat= -p "$p" 2>/dev/null | grep -qv '^Z' && { left="$left $p"; kill -9 "$p" 2>/dev/null; }
  done
  [ -z "$left" ] || { echo "$case: processes of the game's left:$left"; failed=1; }
}
window_within() {   # MS: the game's window, or fails
  local limit=$(( $(now_ms) + $1 ))
  while [ "$(now_ms)" -lt $limit ]; do
    "$close_window" find "Cybrant Classic" > /dev/null 2>&1 && return 0
    kill -0 $game 2>/dev/null || break
    sleep 0.05
  done
  return 1
}

# ---- 1. the frozen server
"$listen_only" "$home/frozen" > "$home/listen.log" 2>&1 &
for _ in $(seq 100); do grep -q listening "$home/listen.log" && break; sleep 0.05; done
grep -q listening "$home/listen.log" || { echo "the silent socket did not come up"; cat "$home/listen.log"; exit 1; }
frozen="unix:$home/frozen"
line='^Cybrant Classic: no sound device \(it did not answer within 5 s\), playing silent\.$'

case="frozen server, left alone"
start_beside "$frozen"
if window_within 30000; then
  shown=$(( $(now_ms) - started ))
  if [ "$(grep -c . "$home/err.log")" -ne 1 ] || ! grep -qE "$line" "$home/err.log"; then
    echo "$case: standard error is not the one line expected:"; cat "$home/err.log"; failed=1
  fi
  sleep 1
  "$close_window" close "Cybrant Classic"
  closed=$(now_ms)
  ends_within 5000 $closed
  if [ $code -ne 0 ]; then echo "$case: exit status $code after the close"; cat "$home/err.log"; failed=1; fi
  if [ $shown -gt 15000 ]; then echo "$case: the window came after $shown ms"; failed=1; fi
  echo "$case: window after $shown ms, ended $took ms after the close with status $code"
else
  echo "$case: no window within 30 s"; cat "$home/err.log"; failed=1
  kill -9 $game 2>/dev/null
fi

for sig in TERM INT; do
  case="frozen server, SIG$sig during the wait"
  start_beside "$frozen"
  sleep 2.5
  if "$close_window" find "Cybrant Classic" > /dev/null 2>&1; then
    echo "$case: the window came before the signal, not waiting for the device"; failed=1
  fi
  sent=$(now_ms)
  kill -$sig $game
  ends_within 4000 $sent
  want=$(( 128 + $(kill -l $sig) ))
  if [ $code -ne $want ]; then echo "$case: exit status $code, not $want"; cat "$home/err.log"; failed=1; fi
  if [ $took -gt 2000 ]; then echo "$case: took $took ms to end"; failed=1; fi
  echo "$case: ended $took ms after the signal with status $code"
done

# ---- 2. a real server killed and started again
runtime="$home/pulse"
mkdir -p "$runtime/home" "$runtime/run"
chmod 700 "$runtime/run"
pulse=""
start_pulse() {
  XDG_RUNTIME_DIR="$runtime/run" HOME="$runtime/home" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --system=no --log-target=stderr \
    -L "module-native-protocol-unix socket=$runtime/run/native auth-anonymous=1" -L module-null-sink \
    > /dev/null 2>> "$runtime/pulse.log" &
  pulse=$!
  for _ in $(seq 100); do
    PULSE_SERVER="unix:$runtime/run/native" pactl info > /dev/null 2>&1 && return 0
    kill -0 $pulse 2>/dev/null || break
    sleep 0.1
  done
  return 1
}
streams() { PULSE_SERVER="unix:$runtime/run/native" pactl list short sink-inputs 2>/dev/null | grep -c .; }
if ! command -v pulseaudio > /dev/null || ! start_pulse; then
  echo "skipped the real server: pulseaudio does not start here"; tail -5 "$runtime/pulse.log" 2>/dev/null
  [ $failed -eq 0 ] && exit 77
  exit 1
fi
case="real server killed and started again"
start_beside "unix:$runtime/run/native"
if ! window_within 30000; then echo "$case: no window"; cat "$home/err.log"; kill -9 $game; kill $pulse; exit 1; fi
for _ in $(seq 100); do [ "$(streams)" -gt 0 ] && break; sleep 0.1; done
[ "$(streams)" -gt 0 ] || { echo "$case: the game's stream is not on the server at first"; failed=1; }
kill -9 $pulse; wait $pulse 2>/dev/null
killed=$(now_ms)
for _ in $(seq 100); do grep -q "went away" "$home/err.log" && break; sleep 0.1; done
said=$(( $(now_ms) - killed ))
grep -q "went away" "$home/err.log" || { echo "$case: nothing said when the server went"; failed=1; }
sleep 2
start_pulse || { echo "$case: pulseaudio did not start again"; kill -9 $game; exit 1; }
restarted=$(now_ms)
back=""
for _ in $(seq 200); do [ "$(streams)" -gt 0 ] && { back=$(( $(now_ms) - restarted )); break; }; sleep 0.1; done
if [ -z "$back" ]; then echo "$case: the game's stream is not back 20 s after the server came back"; failed=1; fi
kill -0 $game 2>/dev/null || { echo "$case: the game ended"; cat "$home/err.log"; failed=1; }
"$close_window" close "Cybrant Classic"
closed=$(now_ms)
ends_within 5000 $closed
kill $pulse 2>/dev/null; wait $pulse 2>/dev/null
if [ $code -ne 0 ]; then echo "$case: exit status $code after the close"; failed=1; fi
lost=$(grep -c "the sound device went away" "$home/err.log")
if [ "$lost" -ne 1 ] || [ "$(grep -c . "$home/err.log")" -ne 1 ]; then
  echo "$case: standard error is not the one line of the loss:"; cat "$home/err.log"; failed=1
fi
echo "$case: said after $said ms, stream back ${back:-never} ms after the restart, status $code"
exit $failed
