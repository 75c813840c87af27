#!/usr/bin/env bash
# The real program full screen on a real Xorg (the dummy driver), on the
# desks players have:
#  - two monitors, the primary on the right (DUMMY1 1280x1024 at 1920,0 beside
#    DUMMY0 1920x1080), the settings asking the left one's 1920x1080: the game
#    fills the primary monitor, and the monitors and the screen are as they
#    were while it runs and after it is closed;
#  - one monitor, no window manager, a mode switched to 1024x768: the window
#    covers the switched screen from 0,0, and SIGTERM gives the desk back;
#  - the monitor's mode changed under the running game (without a window
#    manager, then with openbox): the window covers the monitor again and the
#    picture is drawn whole and centred at the new size's zoom.
# Skips (77) where Xorg cannot run here.
set -u
program=$1
close_window=$2
source "$(dirname "$0")/display_numbers.sh"
source "$(dirname "$0")/leak_check.sh"
title="Cybrant Classic"
work=$(mktemp -d)
home=$work/home
mkdir -p "$home" "$work/conf.d"
xorg=""
game=""
wm=""
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  if [ -n "$xorg" ]; then kill "$xorg" 2>/dev/null; wait "$xorg" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

command -v Xorg > /dev/null && [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || { echo "no Xorg with the dummy driver"; exit 77; }
cat > "$work/xorg.conf" <<'EOF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 4096 2160
  EndSubSection
EndSection
EOF

# An Xorg of its own on a free number of the range; without a console of its
# own it shares the current one and never switches.
for _ in $(seq 20); do
  number=$(random_display_number)
  [ -e "/tmp/.X$number-lock" ] && continue
  Xorg ":$number" -config "$work/xorg.conf" -configdir "$work/conf.d" -logfile "$work/xorg.log" -noreset \
    -nolisten tcp -novtswitch -sharevts vt1 > "$work/xorg.out" 2>&1 &
  xorg=$!
  export DISPLAY=":$number"
  for _ in $(seq 300); do
    kill -0 "$xorg" 2>/dev/null || break
    xrandr > /dev/null 2>&1 && break 2
    sleep 0.1
  done
  kill "$xorg" 2>/dev/null
  wait "$xorg" 2>/dev/null
  xorg=""
done
if [ -z "$xorg" ]; then echo "Xorg cannot run here:"; tail -5 "$work/xorg.out" "$work/xorg.log" 2>/dev/null; exit 77; fi

fail() { echo "$*"; echo "--- the game said:"; cat "$home/out.log" 2>/dev/null; exit 1; }
layout() { xrandr 2>&1; xrandr --listmonitors 2>&1; }
one_monitor() {   # SIZE: DUMMY0 alone at SIZE, the screen just as large
  xrandr --output DUMMY1 --off 2> /dev/null
  xrandr --output DUMMY0 --mode "$1" --pos 0x0 --primary --fb "$1" || fail "xrandr could not set $1"
}
start_game() {   # ANSWER LINE2: the settings asking LINE2 for full screen
  printf '640x480\r\n%s\r\nCPC\r\n' "$2" > "$home/config.txt"
  CYBRANT_FULLSCREEN_ANSWER=$1 CYBRANT_HOME=$home SDL_AUDIODRIVER=dummy "$program" > "$home/out.log" 2>&1 &
  game=$!
}
wait_for_size() {   # GEOMETRY: the game's window so placed within 20 s
  size=""
  for _ in $(seq 200); do
    kill -0 "$game" 2>/dev/null || fail "the game ended (waiting for its window at $1)"
    size=$("$close_window" size "$title" 2>/dev/null)
    [ "$size" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the game's window is ${size:-not there}, not $1"
}
end_game() {   # HOW (close or TERM): the game ended so, with exit code 0
  if [ "$1" = close ]; then
    for _ in $(seq 100); do
      kill -0 "$game" 2>/dev/null || break
      "$close_window" close "$title" > /dev/null 2>&1
      sleep 0.3
    done
  else
    kill -TERM "$game"
  fi
  for _ in $(seq 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "the game did not end at $1"
  wait "$game"
  local code=$?
  game=""
  [ $code -eq 0 ] || fail "exit code $code after $1"
}
# picture_box: the bounding box of the window's lit pixels, "LEFT TOP RIGHT BOTTOM"
# (exclusive), and the window's size, "W H", as two lines.
picture_box() {
  "$close_window" shot "$title" "$work/shot.ppm" > /dev/null || return 1
  local w h
  read -r w h < <(head -c 64 "$work/shot.ppm" | tr -s ' \n' ' ' | cut -d' ' -f2,3)
  local header=$(( $(head -c 64 "$work/shot.ppm" | tr '\n' ' ' | cut -d' ' -f1-4 | wc -c) ))
  tail -c +$((header + 1)) "$work/shot.ppm" | od -An -v -tu1 -w3 |
    awk -v w="$w" '{ if ($1 + $2 + $3 > 0) { x = (NR - 1) % w; y = int((NR - 1) / w);
                       if (n++ == 0 || x < l) l = x; if (x > r) r = x; if (n == 1) t = y; b = y } }
                   END { print l, t, r + 1, b + 1 }'
  echo "$w $h"
}
# inside PW PH ZOOM: whether the lit box (l t r b, window w h) lies within a
# picture of PW by PH logical pixels shown centred at ZOOM (give or take a
# pixel or two), and is wider than that picture would be one zoom smaller.
inside() {
  local pw=$(($1 * $3)) ph=$(($2 * $3)) x0 y0 x1 y1 smaller=$(($1 * ($3 - 1)))
  x0=$(((w - pw) / 2)); y0=$(((h - ph) / 2)); x1=$((x0 + pw)); y1=$((y0 + ph))
  [ $x0 -lt 0 ] && x0=0; [ $y0 -lt 0 ] && y0=0; [ $x1 -gt "$w" ] && x1=$w; [ $y1 -gt "$h" ] && y1=$h
  [ "$smaller" -gt "$w" ] && smaller=$w
  [ "$l" -ge $((x0 - 2)) ] && [ "$t" -ge $((y0 - 2)) ] && [ "$r" -le $((x1 + 2)) ] && [ "$b" -le $((y1 + 2)) ] &&
    [ $((r - l)) -gt $((smaller)) ] || { [ $((r - l)) -ge "$w" ] && [ "$smaller" -ge "$w" ]; }
}
# centred_at SIZE ZOOM: within 30 s (the screen shown may be a caption in the
# meantime) the window is SIZE and shows a menu
# screen (320 by 200) or the play view (256 by 160) centred at ZOOM.
centred_at() {
  local want_w=${1%x*} want_h=${1#*x} box=""
  for _ in $(seq 60); do
    box=$(picture_box | tr '\n' ' ')
    read -r l t r b w h <<< "$box"
    if [ -n "${h:-}" ] && [ "$w" = "$want_w" ] && [ "$h" = "$want_h" ] && { inside 320 200 "$2" || inside 256 160 "$2"; }; then
      return 0
    fi
    sleep 0.5
  done
  fail "on $1 the picture is not whole and centred at zoom $2: lit box and window '$box'"
}

# 1. Two monitors, the primary on the right.
xrandr --output DUMMY0 --mode 1920x1080 --pos 0x0 || fail "xrandr could not set DUMMY0"
xrandr --addmode DUMMY1 1280x1024 && xrandr --output DUMMY1 --mode 1280x1024 --pos 1920x0 --primary ||
  fail "xrandr could not set DUMMY1"
before=$(layout)
start_game yes 1920x1080
wait_for_size 1280x1024+1920+0
[ "$(layout)" = "$before" ] || fail "the desk changed while the game ran: $(layout)"
end_game close
after=$(layout)
[ "$after" = "$before" ] || fail "the desk was not given back; before:
$before
after:
$after"
echo "two monitors: the primary filled at 1280x1024+1920+0, the desk as it was"

# 2. One monitor, no window manager, the mode switched.
one_monitor 1920x1080
before=$(layout)
start_game yes 1024x768
wait_for_size 1024x768+0+0
end_game TERM
[ "$(layout)" = "$before" ] || fail "SIGTERM did not give the desk back: $(layout)"
echo "one monitor switched to 1024x768: the window at 0,0, the desk given back at SIGTERM"

# 3. The monitor's mode changed under the game, without a window manager and
# with one.
for manager in none openbox; do
  one_monitor 1024x768
  if [ $manager = openbox ]; then
    command -v openbox > /dev/null || fail "openbox is not installed"
    openbox --sm-disable > "$work/openbox.log" 2>&1 &
    wm=$!
    sleep 1
  fi
  start_game yes 1024x768
  wait_for_size 1024x768+0+0
  centred_at 1024x768 4
  xrandr --output DUMMY0 --mode 1920x1080 --fb 1920x1080 || fail "xrandr could not set 1920x1080"
  wait_for_size 1920x1080+0+0
  centred_at 1920x1080 5
  xrandr --output DUMMY0 --mode 800x600 --fb 800x600 || fail "xrandr could not set 800x600"
  wait_for_size 800x600+0+0
  centred_at 800x600 3
  end_game close
  if [ -n "$wm" ]; then kill "$wm"; wait "$wm" 2>/dev/null; wm=""; fi
  echo "the monitor's mode changed under the game ($manager): the window and the picture followed"
done
