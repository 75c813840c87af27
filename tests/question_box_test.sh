#!/usr/bin/env bash
# The full-screen question of a first start, answered or closed in every way
# a player or another program can, one case a line below: the keys (Y, N,
# Escape, also with Shift held, never with Ctrl or Alt held; Return, keypad
# Enter and Space press the button with the focus, Yes at first; Tab, Right
# and Down move the focus on, Shift+Tab, Left and Up back), a click on No, the box closed by the window
# manager's protocol, destroyed by another program, its client killed, a drag
# from a window that is gone or from no window at all (an error about a
# window not the game's: the box asks on, and the game's window that
# follows plays on), the
# game killed (SIGKILL) at the question, and the box's pictures in a UTF-8
# locale and in one that is not (the same pixels, with text on them). With
# the real mouse and keyboard (the X server's own test input): a press on
# one button let go over another answers nothing, the right button does
# nothing (nor moves the focus), and the box is drawn again when a window
# that covered it goes. Where the game ends at the question, its settings
# file stays as it was and no game window ever opens.
#   question_box_test.sh PROGRAM CLOSE_WINDOW
# QUESTION_RUNS=N runs each case N times and counts the outcomes;
# QUESTION_WAIT=S waits S seconds (30) for each outcome.
set -u
program=$1
close_window=$2
source "$(dirname "$0")/xvfb_session.sh" 1024x768x24
runs=${QUESTION_RUNS:-1}
title="Cybrant Classic"
failed=0

# name | LC_ALL for the game | what is done at the question | outcome wanted
#   full: the game full screen; window: in a window; ended:N: the game ended
#   with exit status N, no window left; nothing: no process or window left.
cases="
y           | C.UTF-8            | key y                | full
n           | C.UTF-8            | key n                | window
escape      | C.UTF-8            | key Escape           | ended:0
return      | C.UTF-8            | key Return           | full
tab         | C.UTF-8            | key Tab;key Return   | window
right       | C.UTF-8            | key Right;key Return | window
shift-tab   | C.UTF-8            | key Shift_L+Tab;key Return | ended:0
left        | C.UTF-8            | key Left;key Return  | ended:0
up          | C.UTF-8            | key Up;key Return    | ended:0
space       | C.UTF-8            | key Down;key space   | window
kp-enter    | C.UTF-8            | key Tab;key KP_Enter | window
shift-y     | C.UTF-8            | key Shift_L+y        | full
ctrl-y      | C.UTF-8            | key Control_L+y;key n | window
alt-n       | C.UTF-8            | key Alt_L+n;key y    | full
ctrl-escape | C.UTF-8            | key Control_L+Escape;key n | window
click-no    | C.UTF-8            | click-no             | window
wm-close    | C.UTF-8            | close                | ended:0
destroyed   | C.UTF-8            | destroy              | ended:0
client-kill | C.UTF-8            | kill                 | ended:1
foreign     | C.UTF-8            | drag;key n           | window
from-none   | C.UTF-8            | drag-none;key n      | window
in-play     | C.UTF-8            | key n;pause;drag     | window
sigkill     | C.UTF-8            | sigkill              | nothing
utf8-shot   | C.UTF-8            | shot;key Escape      | ended:0
latin5-shot | tr_TR.ISO-8859-9   | shot;key Escape      | ended:0
no-to-yes   | C.UTF-8            | press 2 1;release 1 1;key Escape | ended:0
right-no    | C.UTF-8            | press 2 3;release 2 3;key Return | full
covered     | C.UTF-8            | shot;cover;shot again;key Escape | ended:0
"

# ask LOCALE WANT: a start in the background as $game; it waits for the
# question's box on the screen and takes its size as $box. Where the game is
# to end at the question, the settings of a run before are in place (without
# the list a save writes after them), kept as $home/seed.txt; otherwise a
# first start (no config.txt).
ask() {
  rm -f "$home/config.txt" "$home/seed.txt"
  case $2 in
    ended:* | nothing)
      printf '640x480\r\n640x480\r\nZX\r\n' > "$home/config.txt"; cp "$home/config.txt" "$home/seed.txt" ;;
  esac
  env -u CYBRANT_FULLSCREEN_ANSWER LC_ALL="$1" CYBRANT_HOME="$home" SDL_AUDIODRIVER=dummy "$program" \
    > "$home/out.log" 2>&1 &
  game=$!
  box=""
  for _ in $(seq 600); do
    if "$close_window" shown "$title"; then box=$("$close_window" size "$title"); break; fi
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$box" ] && sleep 0.5   # the box set up to take what comes
}

# The middle of button B (1 Yes, 2 No, 3 Cancel) on the screen, as "X Y":
# the buttons 57 of the letters' pixels apart, 2 screen pixels each.
button_at() {
  local w=${box%%x*} rest=${box#*x}
  local h=${rest%%+*} at=${rest#*+}
  echo $(( ${at%%+*} + w / 2 + ($1 - 2) * 114 )) $(( ${at#*+} + h - 41 ))
}

# act ACTION: one step of what is done at the question.
act() {
  case $1 in
    press\ * | release\ *)   # press B M / release B M: mouse button M down / up over button B
      local a=($1) how=mousedown
      [ "${a[0]}" = release ] && how=mouseup
      xdotool mousemove --sync $(button_at ${a[1]}) $how ${a[2]} ;;
    key\ *) "$close_window" key "$title" "${1#key }" ;;
    click-no)   # the middle button, 20 of the letters' pixels (2 screen pixels each) above the bottom
      local w=${box%%x*} rest=${box#*x}
      "$close_window" click "$title" $(( w / 2 )) $(( ${rest%%+*} - 41 )) ;;
    close | destroy | kill | drag | drag-none) "$close_window" $1 "$title" ;;
    sigkill)
      kids=$(ps -o pid= --ppid $game)
      kill -9 $game ;;
    shot) ink=$("$close_window" shot "$title" "$home/$name.ppm") ;;
    shot\ again) "$close_window" shot "$title" "$home/$name-again.ppm" > /dev/null ;;
    cover) "$close_window" cover "$title" ;;
    pause) sleep 4 ;;   # the game's window open, on its loading screens
  esac
  sleep 0.3
}

# outcome: what became of the game within QUESTION_WAIT seconds, as $got
# (run in this shell, which alone can wait for the game).
outcome() {
  local size="" since=""
  for i in $(seq $(( ${QUESTION_WAIT:-30} * 10 ))); do
    if ! kill -0 $game 2>/dev/null; then
      wait $game 2>/dev/null; local code=$?
      if [ "$what" = sigkill ]; then
        sleep 1
        local left="" p
        for p in $kids; do ps -o stat= -p $p 2>/dev/null | grep -qv '^Z' && left="$left $p"; done
        [ -n "$left" ] && kill -9 $left
        if [ -n "$left" ]; then got="processes left:$left"
        elif "$close_window" find "$title"; then got="a window left"
        else got=nothing; fi
      elif "$close_window" find "$title"; then got="ended:$code, a window left"
      else got="ended:$code"; fi
      [ -n "$since" ] && got="$got after a game window"
      [ -f "$home/seed.txt" ] && ! cmp -s "$home/seed.txt" "$home/config.txt" && got="$got, the settings file changed"
      return
    fi
    size=$("$close_window" size "$title" 2>/dev/null)
    if [ -n "$size" ] && [ "$size" != "$box" ]; then
      [ -z "$since" ] && since=$i
      [ "$size" = 1024x768+0+0 ] && { got=full; return; }
      # A window that goes full screen is a window for a moment first.
      [ $(( i - since )) -ge 30 ] && { case $size in 640x480+*) got=window ;; *) got="window $size" ;; esac; return; }
    fi
    sleep 0.1
  done
  if [ "$size" = "$box" ]; then got="still asking"; else got="no outcome (window '$size')"; fi
}

declare -A ink_of
while IFS='|' read -r name locale what want; do
  name=$(echo $name); locale=$(echo $locale); want=$(echo $want)
  [ -z "$name" ] && continue
  what=$(echo $what)
  declare -A tally=()
  for run in $(seq $runs); do
    ask "$locale" "$want"
    if [ -z "$box" ]; then
      got="no question"
    else
      ink=""
      IFS=';' read -ra steps <<< "$what"
      for step in "${steps[@]}"; do act "$step"; done
      outcome
    fi
    kill -9 $game 2>/dev/null; wait $game 2>/dev/null
    tally[$got]=$(( ${tally[$got]:-0} + 1 ))
    [ -n "$ink" ] && ink_of[$name]=$ink
    if [ "$got" != "$want" ] && [ $runs -eq 1 ]; then cat "$home/out.log"; fi
  done
  summary=""
  for k in "${!tally[@]}"; do summary="$summary, $k ${tally[$k]}/$runs"; done
  if [ "${tally[$want]:-0}" -eq $runs ]; then
    echo "$name: $want ($runs of $runs)"
  else
    echo "$name: wanted $want, got${summary#,}"; failed=1
  fi
  unset tally
done <<< "$cases"

# A window that covered the box and went: the box shows again what it showed.
if ! cmp -s "$home/covered.ppm" "$home/covered-again.ppm"; then
  echo "covered: the box was not drawn again after a window over it went"; failed=1
else
  echo "covered: the box drawn again after a window over it went"
fi

# The box reads the same in every locale: its pixels under LC_ALL=tr_TR (not
# UTF-8) are those under C.UTF-8, and they hold the text and the buttons (a
# box of lines and labels has thousands of dark pixels on its light ground).
if ! cmp -s "$home/utf8-shot.ppm" "$home/latin5-shot.ppm"; then
  echo "locale: the box does not look the same under tr_TR.ISO-8859-9 (${ink_of[latin5-shot]:-?} pixels of ink)" \
    "as under C.UTF-8 (${ink_of[utf8-shot]:-?})"; failed=1
elif [ "${ink_of[utf8-shot]:-0}" -lt 3000 ]; then
  echo "locale: the box shows little but its ground (${ink_of[utf8-shot]:-0} pixels of ink)"; failed=1
else
  echo "locale: the same box in both locales, ${ink_of[utf8-shot]} pixels of ink"
fi
exit $failed
