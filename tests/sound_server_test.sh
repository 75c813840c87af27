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
#    a few seconds. This part and those below skip (77) when pulseaudio
#    cannot start here.
# 3. The real server stopped (SIGSTOP) under the game, or killed and a
#    socket that never answers put in its place while the game tries again:
#    SIGTERM, Escape on the title and the window's close each end the game
#    within a few seconds, as a quit (status 0, the settings saved).
# 4. The real server stopped before the game starts and let go on after the
#    game's wait: the device is taken up late, the stream on the server.
# 5. The real server restarted several times (CYBRANT_SOUND_RESTARTS, 5):
#    the game's descriptors and threads stay as they were after the first
#    restart.
#   sound_server_test.sh PROGRAM CLOSE_WINDOW LISTEN_ONLY
set -u
program=$1
close_window=$2
listen_only=$3
source "$(dirname "$0")/xvfb_session.sh" 1024x768x24
# The sound server's client library keeps one block to the end that the leak
# check's suppression knows only by its whole stack.
export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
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
if [ $code -ne 0 ]; then echo "$case: exit status $code after the close"; failed=1; fi
lost=$(grep -c "the sound device went away" "$home/err.log")
if [ "$lost" -ne 1 ] || [ "$(grep -c . "$home/err.log")" -ne 1 ]; then
  echo "$case: standard error is not the one line of the loss:"; cat "$home/err.log"; failed=1
fi
echo "$case: said after $said ms, stream back ${back:-never} ms after the restart, status $code"

# ---- 3. a real server that stops answering (SIGSTOP) under the game
# Each way of ending the game ends it within the bound of the device's close
# (about a second), as a quit: status 0 and the settings saved. "retry": the
# server killed and a socket that never answers put in its place, so that
# the game's next try is held in the server's library when it ends.
# The bound of an end: a second for the device's close and the rest of the
# quit; a sanitizer's build takes a few seconds more for the rest.
bound=3000
ldd "$program" | grep -qE 'lib(a|t)san' && bound=8000
settings() { printf '640x480\r\n640x480\r\nZX\r\n' > "$home/config.txt"; }
saved() { grep -q '^Graphics modes found' "$home/config.txt" && [ "$(sed -n 3p "$home/config.txt" | tr -d '\r')" = ZX ]; }
end_game() {   # HOW: the game told to end, $sent the time it was
  sent=$(now_ms)
  case $1 in
    term) kill -TERM $game ;;
    close) "$close_window" close "Cybrant Classic" ;;
    escape)   # Escape quits only on the title menu, once loading is done: pressed until the window goes
      local window=$(xdotool search --name "^Cybrant Classic$" | head -1) limit=$(( $(now_ms) + 90000 ))
      while [ "$(now_ms)" -lt $limit ] && "$close_window" find "Cybrant Classic" > /dev/null 2>&1; do
        sent=$(now_ms)
        xdotool windowfocus --sync "$window" 2>/dev/null
        xdotool key Escape
        sleep 0.5
      done ;;
  esac
}
# how   | what holds the device
while read -r how held; do
  case="ended by $how, $held"
  settings
  start_beside "unix:$runtime/run/native"
  if ! window_within 30000; then echo "$case: no window"; cat "$home/err.log"; kill -9 $game; failed=1; continue; fi
  for _ in $(seq 100); do [ "$(streams)" -gt 0 ] && break; sleep 0.1; done
  [ "$(streams)" -gt 0 ] || { echo "$case: the game's stream is not on the server"; failed=1; }
  listener=""
  if [ "$held" = "a frozen server" ]; then
    kill -STOP $pulse
  else
    kill -9 $pulse; wait $pulse 2>/dev/null
    for _ in $(seq 100); do grep -q "went away" "$home/err.log" && break; sleep 0.1; done
    "$listen_only" "$runtime/run/native" > "$home/listen.log" 2>&1 &
    listener=$!
    sleep 4   # the next try, kSoundRetryMs after the first, meets the silent socket
  fi
  sleep 1   # the device's thread held by now
  end_game $how
  ends_within 10000 $sent
  if [ $code -ne 0 ]; then echo "$case: exit status $code, not 0"; cat "$home/err.log"; failed=1; fi
  if [ $took -gt $bound ]; then echo "$case: took $took ms to end"; failed=1; fi
  saved || { echo "$case: the settings were not saved"; cat "$home/config.txt"; failed=1; }
  echo "$case: ended $took ms after it with status $code"
  if [ -n "$listener" ]; then
    kill $listener; wait $listener 2>/dev/null
    start_pulse || { echo "pulseaudio did not start again"; exit 1; }
  else
    kill -CONT $pulse
  fi
done <<'CASES'
term   a frozen server
escape a frozen server
close  a frozen server
term   a retry held
CASES

# ---- 4. a server that answers only after the game's wait: taken up late
case="a server that answers late"
kill -STOP $pulse
start_beside "unix:$runtime/run/native"
if window_within 30000; then
  grep -q "did not answer within 5 s" "$home/err.log" || { echo "$case: the wait was not said"; cat "$home/err.log"; failed=1; }
  kill -CONT $pulse
  resumed=$(now_ms)
  back=""
  for _ in $(seq 100); do [ "$(streams)" -gt 0 ] && { back=$(( $(now_ms) - resumed )); break; }; sleep 0.1; done
  [ -n "$back" ] || { echo "$case: the game's stream is not on the server 10 s after it answered"; failed=1; }
  "$close_window" close "Cybrant Classic"
  closed=$(now_ms)
  ends_within 5000 $closed
  echo "$case: stream on the server ${back:-never} ms after it answered, status $code"
else
  echo "$case: no window"; cat "$home/err.log"; kill -9 $game; failed=1; kill -CONT $pulse
fi

# ---- 5. restarts without growth: the game's descriptors and threads after
# each restart of the server are those after the first restart.
restarts=${CYBRANT_SOUND_RESTARTS:-5}
case="server restarted $restarts times"
start_beside "unix:$runtime/run/native"
if window_within 30000; then
  counts() { echo "$(ls /proc/$game/fd | wc -l) descriptors, $(ls /proc/$game/task | wc -l) threads"; }
  first="" ; rss=""
  for round in $(seq 0 "$restarts"); do
    if [ "$round" -gt 0 ]; then
      kill -9 $pulse; wait $pulse 2>/dev/null
      sleep 0.5
      start_pulse || { echo "pulseaudio did not start again"; exit 1; }
    fi
    back=""
    for _ in $(seq 100); do [ "$(streams)" -gt 0 ] && { back=1; break; }; sleep 0.1; done
    [ -n "$back" ] || { echo "$case: no stream after restart $round"; failed=1; break; }
    sleep 0.5
    now=$(counts)
    rss="$rss $(awk '/VmRSS/ {print $2}' /proc/$game/status)"
    # The audio driver's own connection to the first server goes with it.
    if [ "$round" -le 1 ]; then first=$now
    elif [ "$now" != "$first" ]; then echo "$case: after restart $round $now, at first $first"; failed=1; fi
  done
  echo "$case: $first after the first restart, $now at the end; resident KB:$rss"
  "$close_window" close "Cybrant Classic"
  closed=$(now_ms)
  ends_within 5000 $closed
  [ $code -eq 0 ] || { echo "$case: exit status $code"; cat "$home/err.log"; failed=1; }
  # The driver the game started with, and no other's complaints: the game's line of each loss only.
  if grep -qv "^Cybrant Classic: the sound device went away, playing silent until it is back\.$" "$home/err.log"; then
    echo "$case: standard error has more than the lines of the losses:"; cat "$home/err.log"; failed=1
  fi
else
  echo "$case: no window"; cat "$home/err.log"; kill -9 $game; failed=1
fi
kill $pulse 2>/dev/null; wait $pulse 2>/dev/null
exit $failed
