#!/usr/bin/env bash
# The X server goes away under the running game (what a log-out, a lost
# remote display or a crashed display server does), on the title, in play
# and while the "Full screen?" question shows, a few times each; on the title the
# game's own connection is also ended alone (XKillClient, as xkill does).
# Each time the game must end with exit code 1 and the one line "Cybrant
# Classic: the display was lost" on standard error, said once: no crash, no
# sanitizer report (the sound device's thread must not outlive the mixer's
# tables). The settings are saved as a quit saves them: the look stepped to
# ZX on the title menu (key 4, twice) is in config.txt; at the question, before
# the settings are read, config.txt stays as it was.
#   lost_display_test.sh PROGRAM CLOSE_WINDOW KILL_CLIENT [RUNS]
set -u
program=$1
close_window=$2
kill_client=$3
runs=${4:-2}
here=$(dirname "$0")
results=$(mktemp)
trap 'rm -f "$results" "$results".*' EXIT

# One run, in a shell of its own (its own server and folder): the game is
# taken to the title (its tune starts: the first sound the game makes) and
# given the keys (4 steps the mode, from CPC MOVIE to CPC ARCADE, then ZX1
# MOVIE; 1 then starts a game), or left at
# the question with keys "question"; then the server is ended, or with
# "client" the game's connection alone.
run_case() {   # name, keys, server|client
  local name=$1 keys=$2 lose=$3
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
      cp "$home/config.txt" "$home/asked.txt"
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
    if [ "$lose" = client ]; then
      "$kill_client" "$(xdotool search --name "^Cybrant Classic$" | head -1)" || { echo "$name: XKillClient failed"; exit 1; }
    else
      kill "$xvfb"
    fi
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
    if [ "$keys" = question ]; then
      cmp -s "$home/config.txt" "$home/asked.txt" || { echo "$name: config.txt changed:"; cat "$home/config.txt"; exit 1; }
      kept="config.txt as it was"
    else
      kept="config.txt says $(sed -n 3p "$home/config.txt" | tr -d '\r')"
      [ "$kept" = "config.txt says ZX" ] || { echo "$name: the look stepped to ZX was not saved, $kept"; exit 1; }
    fi
    echo "$name: exit code 1, $(cat "$home/said.log"), $kept"
  )
}

# The runs go side by side: each spends most of its time on the loading screens.
for run in $(seq "$runs"); do
  run_case "on the title, run $run" "4 4" server > "$results.$run.title" &
  run_case "on the title, its client killed, run $run" "4 4" client > "$results.$run.client" &
  run_case "in play, run $run" "4 4 1" server > "$results.$run.play" &
  run_case "at the question, run $run" question server > "$results.$run.question" &
done
wait
cat "$results".*
passed=$(cat "$results".* | grep -c ': exit code 1, Cybrant Classic: the display was lost, config.txt ')
[ "$passed" -eq $((4 * runs)) ]
