#!/usr/bin/env bash
# Plays the game under a real window manager (openbox, with a tint2 taskbar) on
# a virtual X display and checks that its windows behave as one program:
#   - closing the logo early starts the game;
#   - side windows have no taskbar entries and keep clear of the machine;
#   - the feature board opens exactly over the machine window, stays above it
#     when the machine is clicked or activated, follows it when it moves, and
#     is minimised and restored with it;
#   - one taskbar entry for the whole program.
# Screenshots go to the folder given as the first argument (default
# build-wm/shots). Installs what it needs with apt-get; builds a try-out
# binary (first draws scripted) in build-wm. Not part of the test suite.
#
#   scripts/wm_check.sh [shots-folder] [screen, default 1920x1080]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
shots=${1:-$root/build-wm/shots}
screen_size=${2:-1920x1080}

packages=(xvfb openbox tint2 xdotool wmctrl x11-utils imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-wm -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBJ_TRY_OUT=ON > /dev/null
cmake --build build-wm --target bramblejack -j 4 > /dev/null

mkdir -p "$shots"
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# The game in a folder of its own, so that its data files land there.
cp build-wm/bramblejack "$work/"
cp -r build-wm/sounds "$work/"

Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp 3> "$work/display" 2> /dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY
openbox > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do wmctrl -m > /dev/null 2>&1 && break; sleep 0.1; done
tint2 > /dev/null 2>&1 &
pids+=($!)

failures=0
pass() { echo "PASS: $*"; }
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
check() {  # check "what" command...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
shot() { import -window root "$shots/$1.png"; }
# Waits up to $1 tenths of a second for a window named exactly $2; prints its id.
find_window() {
  local id=""
  for _ in $(seq "$1"); do
    id=$(xdotool search --onlyvisible --name "^$2\$" 2> /dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
# x y w h of a window's frame, as the window manager has it.
frame_of() {
  wmctrl -lG | awk -v id="$(printf '0x%08x' "$1")" '$1 == id { print $3, $4, $5, $6 }'
}
# Position in the stacking order, bottom 0.
stack_pos() {
  local n=0 w
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | grep -o '0x[0-9a-f]*'); do
    n=$((n + 1))
    if (($(printf '%d' "$w") == $1)); then
      echo "$n"
      return
    fi
  done
  echo -1
}
active() { xdotool getactivewindow 2> /dev/null || echo 0; }
hidden() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
shown() { ! hidden "$1"; }
# Windows a taskbar lists.
taskbar_entries() {
  local n=0 id
  for id in $(xprop -root _NET_CLIENT_LIST | tr -d ',' | grep -o '0x[0-9a-f]*'); do
    # As strict as tint2: owned dialogs count unless they skip the taskbar.
    xprop -id "$id" _NET_WM_STATE | grep -q SKIP_TASKBAR && continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -Eq 'DOCK|DESKTOP|TOOLBAR|MENU|SPLASH' && continue
    n=$((n + 1))
  done
  echo "$n"
}
rects_overlap() {  # x y w h x y w h
  (($1 < $5 + $7 && $5 < $1 + $3 && $2 < $6 + $8 && $6 < $2 + $4))
}

# 1. Start, and close the logo by its close box long before its end.
# The first draws: no hold offer at the start, then reels 3, 6, 9 (a BAR mix).
BRAMBLEJACK_DRAWS="6,3,6,9" SDL_AUDIODRIVER=dummy "$work/bramblejack" > "$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
logo=$(find_window 50 Kestrelvane)
check "the logo window opens" test -n "$logo"
shot 01-logo
wmctrl -i -c "$logo"
machine=$(find_window 30 'Bramblejack v1.11')
check "closing the logo early shows the machine window" test -n "$machine"
check "the logo is gone" test -z "$(xdotool search --onlyvisible --name '^Kestrelvane$' 2> /dev/null)"
check "the game runs on" kill -0 "$game_pid"
sleep 1
shot 02-machine-after-logo-closed
read -r mx my mw mh <<< "$(frame_of "$machine")"
centre_x=$((mx + mw / 2))
check "the machine window is centred on the screen" \
  test $((centre_x - ${screen_size%x*} / 2)) -le 8 -a $((${screen_size%x*} / 2 - centre_x)) -le 8

# 2. Side windows from the menus' shortcuts: placed clear of the machine.
for keys in ctrl+s ctrl+g ctrl+w ctrl+a; do
  xdotool windowactivate --sync "$machine"
  sleep 0.3
  xdotool key --clearmodifiers "$keys"
  sleep 0.6
done
for name in ' Statistics' ' Reel Guide' 'Wins' 'About Bramblejack'; do
  id=$(find_window 20 "$name")
  if [ -z "$id" ]; then
    fail "'$name' opened"
    continue
  fi
  read -r sx sy sw sh <<< "$(frame_of "$id")"
  if rects_overlap "$sx" "$sy" "$sw" "$sh" "$mx" "$my" "$mw" "$mh"; then
    fail "'$name' at $sx,$sy ${sw}x$sh covers the machine at $mx,$my ${mw}x$mh"
  else
    pass "'$name' opens beside the machine ($sx,$sy ${sw}x$sh)"
  fi
done
check "one taskbar entry with four side windows open" test "$(taskbar_entries)" -eq 1
shot 03-side-windows
# Minimising the machine takes the side windows along, restoring brings them back.
stats=$(find_window 5 ' Statistics')
xdotool windowminimize --sync "$machine"
sleep 0.5
check "minimising the machine hides the statistics" hidden "$stats"
shot 04-all-minimised
wmctrl -i -a "$machine"
sleep 0.5
check "restoring the machine brings the statistics back" shown "$stats"
xdotool key --clearmodifiers Escape  # the about box, if it has the focus
about=$(find_window 5 'About Bramblejack')
if [ -n "$about" ]; then
  xdotool windowactivate --sync "$about"
  xdotool key --clearmodifiers Escape
  sleep 0.5
fi
check "Escape closes the about box" test -z "$(xdotool search --onlyvisible --name '^About Bramblejack$' 2> /dev/null)"
for name in ' Statistics' ' Reel Guide' 'Wins'; do
  id=$(find_window 5 "$name")
  [ -n "$id" ] && wmctrl -i -c "$id"
done
sleep 0.5

# The new-game question shows its whole title ("Begin New Game").
xdotool windowactivate --sync "$machine"
xdotool key --clearmodifiers F2
question=$(find_window 30 'Begin New Game')
check "F2 asks before a new game" test -n "$question"
if [ -n "$question" ]; then
  sleep 0.5
  shot 04b-new-game-question
  read -r qx qy qw qh <<< "$(frame_of "$question")"
  check "the question box is ${qw} wide, room for its title" test "$qw" -ge 230
  xdotool windowactivate --sync "$question"
  xdotool key --clearmodifiers Escape
  sleep 0.5
fi

# 3. Move the machine, then START: the scripted draws win and the board opens.
xdotool windowmove --sync "$machine" 60 40
sleep 0.5
read -r mx my mw mh <<< "$(frame_of "$machine")"
xdotool windowactivate --sync "$machine"
# START sits at 712,480 (65 x 55) in the client area.
eval "$(xdotool getwindowgeometry --shell "$machine")"
client_y=$((Y + HEIGHT - 548))
xdotool mousemove $((X + 744)) $((client_y + 507)) click 1
board=$(find_window 150 'Bramblejack v1.11 - Feature Board')
check "a win opens the feature board" test -n "$board"
sleep 1
shot 05-board-over-moved-machine
read -r bx by bw bh <<< "$(frame_of "$board")"
check "the board opens exactly over the moved machine ($bx,$by vs $mx,$my)" test "$bx,$by" = "$mx,$my"
check "one taskbar entry with the board open" test "$(taskbar_entries)" -eq 1

# Click the machine (the strip of it below the board, or its frame) and
# activate it as a taskbar would: the board stays on top and takes the focus.
xdotool mousemove $((mx + 5)) $((my + mh - 2)) click 1
sleep 0.5
check "after a click on the machine the board is above it" \
  test "$(stack_pos "$board")" -gt "$(stack_pos "$machine")"
wmctrl -i -a "$machine"
sleep 0.7
check "after activating the machine the board is above it" \
  test "$(stack_pos "$board")" -gt "$(stack_pos "$machine")"
check "the board has the focus back" test "$(active)" = "$board"
shot 06-machine-activated-board-on-top

# Move the machine: the board goes with it.
xdotool windowmove --sync "$machine" 400 120
sleep 0.7
read -r mx my mw mh <<< "$(frame_of "$machine")"
read -r bx by bw bh <<< "$(frame_of "$board")"
check "the board follows the machine ($bx,$by vs $mx,$my)" test "$bx,$by" = "$mx,$my"
check "and is still above it" test "$(stack_pos "$board")" -gt "$(stack_pos "$machine")"
shot 07-board-followed-machine

# Minimise the board: both go; restore the machine: both come back.
xdotool windowminimize --sync "$board"
sleep 0.5
check "minimising the board minimises the machine" hidden "$machine"
shot 08-board-minimised
wmctrl -i -a "$machine"
sleep 0.7
check "restoring the machine restores the board" shown "$board"
check "the board is above the machine after the restore" \
  test "$(stack_pos "$board")" -gt "$(stack_pos "$machine")"
shot 09-restored

check "the game is still running" kill -0 "$game_pid"
echo "screenshots in $shots"
if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all window-manager checks passed"
