#!/usr/bin/env bash
# The X server goes away under the running game (what a log-out, a lost
# remote display or a crashed display server does), on the title, in play
# and while the "Full screen?" question shows, a few times each. Each time the
# game must end with exit code 1 and the one line "Cybrant Classic: the
# display was lost" on standard error, said once: no crash, no sanitizer
# report (the sound device's thread must not outlive the mixer's tables).
#   lost_display_test.sh PROGRAM CLOSE_WINDOW [RUNS]
set -u
program=$1
close_window=$2
runs=${3:-2}
here=$(dirname "$0")
results=$(mktemp)
trap 'rm -f "$results" "$results".*' EXIT

# One run, in a shell of its own (its own server and folder): the game is
# taken to the title (its tune starts: the first sound the game makes), or
# on into a game with the keys 4 and 1, or left at the question with keys
# "question"; then the server is ended.
run_case() {   # name, keys
  local name=$1 keys=$2
  (
    source "$here/xvfb_session.sh" 640x480x24
    sound=$home/sound.raw
    answer=no
    [ "$keys" = question ] && answer=""
    CYBRANT_FULLSCREEN_ANSWER=$answer CYBRANT_HOME=$home SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$sound \
      "$program" > "$home/out.log" 2> "$home/err.log" &
    game=$!
    heard=0
    if [ "$keys" = question ]; then
      # The question's box shows once config.txt is written.
      for _ in $(seq 600); do
        [ -s "$home/config.txt" ] && "$close_window" shown "Cybrant Classic" && { heard=1; break; }
        kill -0 $game 2>/dev/null || break
        sleep 0.1
      done
      [ $heard -eq 1 ] || { echo "$name: the question was not asked"; cat "$home/err.log"; exit 1; }
      sleep 2
    else
      wait_for_window
      for _ in $(seq 1200); do
        kill -0 $game 2>/dev/null || break
        if [ -f "$sound" ] && [ -n "$(tail -c 65536 "$sound" | tr -d '\000' | head -c 1)" ]; then heard=1; break; fi
        sleep 0.1
      done
      if [ $heard -ne 1 ]; then echo "$name: the title was not reached (no tune within 120 s)"; cat "$home/err.log"; exit 1; fi
      if [ -n "$keys" ]; then
        sleep 1
        window=$(xdotool search --name "^Cybrant Classic$" | head -1)
        xdotool windowfocus --sync "$window" 2>/dev/null
        xdotool key --delay 300 $keys
        sleep 3   # the opening wipe, then play
      else
        sleep 1
      fi
    fi
    kill -0 $game 2>/dev/null || { echo "$name: the game ended before its display was taken away"; cat "$home/err.log"; exit 1; }
    kill "$xvfb"
    for _ in $(seq 300); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
    if kill -0 $game 2>/dev/null; then echo "$name: still running 30 s after its display went away"; exit 1; fi
    wait $game
    code=$?
    # SDL's disk driver names itself in two lines of its own.
    grep -v -e '^CRITICAL: You are using the SDL disk i/o audio driver!$' -e '^CRITICAL:  Writing to file ' \
      "$home/err.log" > "$home/said.log"
    if [ $code -ne 1 ] || [ "$(cat "$home/said.log")" != "Cybrant Classic: the display was lost" ]; then
      echo "$name: exit code $code (1 expected), standard error:"; cat "$home/err.log"; exit 1
    fi
    echo "$name: exit code 1, $(cat "$home/said.log")"
  )
}

# The runs go side by side: each spends most of its time on the loading screens.
for run in $(seq "$runs"); do
  run_case "on the title, run $run" "" > "$results.$run.title" &
  run_case "in play, run $run" "4 1" > "$results.$run.play" &
  run_case "at the question, run $run" question > "$results.$run.question" &
done
wait
cat "$results".*
passed=$(cat "$results".* | grep -c ': exit code 1, Cybrant Classic: the display was lost$')
[ "$passed" -eq $((3 * runs)) ]
