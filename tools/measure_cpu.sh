#!/usr/bin/env bash
# Measures the real program under Xvfb: its resident memory and CPU share on
# the title, then its CPU share in play (a one-player ARCADE game started with
# the keys 4 and 1, the hero left standing); also the time to the first
# window and the threads running on the title.
#   tools/measure_cpu.sh [program] [seconds]
# program defaults to build/cybrant, seconds (each measurement) to 20. The
# renderer is SDL's choice unless SDL_RENDER_DRIVER says (software, opengl).
# Needs Xvfb and xdotool (./build.sh installs both). With SHOT_DIR set and xwd
# at hand (Debian x11-apps), the screen is saved there after each measurement.
set -u
cd "$(dirname "$0")/.."
program=${1:-build/cybrant}
seconds=${2:-20}
settle=${SETTLE_SECONDS:-25}   # from the window's appearance to the title menu, loading done
home=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$home/display" > "$home/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT
for _ in $(seq 600); do [ -s "$home/display" ] && break; sleep 0.1; done
[ -s "$home/display" ] || { echo "Xvfb did not come up within 60 s"; cat "$home/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$home/display")"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

started=$(date +%s%N)
CYBRANT_FULLSCREEN_ANSWER=no CYBRANT_HOME=$home SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  "$program" > "$home/out.log" 2>&1 &
game=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --name "^Cybrant Classic$" 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then echo "no window titled Cybrant Classic"; cat "$home/out.log"; exit 1; fi
echo "first window after $(( ($(date +%s%N) - started) / 1000000 )) ms"
sleep "$settle"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# CPU share of one core over the given seconds, in percent.
measure() {
  local t0 t1 n0 n1
  t0=$(cpu_ticks); n0=$(date +%s.%N)
  sleep "$seconds"
  t1=$(cpu_ticks); n1=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" -v s="$n0" -v e="$n1" -v hz="$ticks" 'BEGIN { printf "%.1f", 100 * (b - a) / hz / (e - s) }'
}
shot() { [ -n "${SHOT_DIR:-}" ] && command -v xwd >/dev/null && xwd -root -silent > "$SHOT_DIR/$1.xwd"; }
rss() { awk '/^VmRSS/ { print $2 / 1024 " MB" }' "/proc/$game/status"; }

threads() { cat /proc/$game/task/*/comm | sort | uniq -c | awk '{ printf "%s%s x%d", n++ ? ", " : "", $2, $1 }'; }
echo "title: resident $(rss), CPU $(measure)% of a core over ${seconds} s"
echo "       threads: $(threads)"
shot title
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --delay 200 4 1
sleep 3   # the opening wipe
echo "play:  resident $(rss), CPU $(measure)% of a core over ${seconds} s"
shot play
kill -0 "$game" 2>/dev/null || { echo "the program ended early"; cat "$home/out.log"; exit 1; }
