# Sourced by the real-window tests: an Xvfb server of the given screen size
# (e.g. 1024x768x24) on a free display, a settings folder of its own, both
# gone when the script ends, and helpers that start the game and find its window.
# Needs $close_window set to the close_window helper.
#
# The system's display and bus libraries keep memory to the end of a process
# run; in a sanitizer build the leak check would report them, not the game.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
home=$(mktemp -d)
display=":$(( 90 + RANDOM % 500 ))"
Xvfb "$display" -screen 0 "$1" -nolisten tcp > "$home/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null; rm -rf "$home"; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do "$close_window" find __none__ >/dev/null 2>&1; [ $? -ne 3 ] && break; sleep 0.1; done

# start_game ANSWER PROGRAM: the game in the background as $game, answering
# the full-screen question with ANSWER; it fails the test when no window
# titled Cybrant Classic appears.
start_game() {
  CYBRANT_FULLSCREEN_ANSWER=$1 CYBRANT_HOME=$home SDL_AUDIODRIVER=dummy "$2" > "$home/out.log" 2>&1 &
  game=$!
  local found=0
  for _ in $(seq 300); do
    if "$close_window" find "Cybrant Classic"; then found=1; break; fi
    sleep 0.1
  done
  if [ $found -ne 1 ]; then echo "no window titled Cybrant Classic"; cat "$home/out.log"; kill $game; exit 1; fi
}
