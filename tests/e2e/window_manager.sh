#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The windows among others on a real X server, with Openbox and with no
# window manager at all:
#  - the window class is the one the desktop entry names (StartupWMClass),
#    so that docks tie the window to the entry and its icon;
#  - with a window manager, the whole frame is centred, title bar included;
#  - a minimised or unmapped About window never leaves the main window
#    locked with nothing on screen to close;
#  - the hints name the buttons each window has: the main window minimise
#    and close and no maximise, the About window a title bar without
#    buttons, which a close request from the window manager still closes.
#
#   window_manager.sh <path to Zimrol> <desktop entry>
#
# Each runs on a private desktop of its own (tests/desktop/run), this
# script started again on it with the scene's name as a third argument.
# Exits 77 (reported as skipped) where a tool is missing.
set -u

program=$1
entry=$2
desktop=${3:-}
for tool in xdotool xprop xwininfo xclip openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed" >&2
    exit 77
  fi
done
if ! /usr/bin/python3 -c "import Xlib" 2>/dev/null; then
  echo "SKIP: python3-xlib is not installed" >&2
  exit 77
fi

work=$(mktemp -d)
failures=0
app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL ($scene): $*" >&2
  failures=$((failures + 1))
}

if [ -z "${ZIMROL_TEST_DESKTOP:-}" ] || [ -z "$desktop" ]; then
  # Openbox's own configuration and theme, but with the buttons' images
  # cyan where a button is enabled and magenta where it is greyed, which
  # its themes draw alike.
  mkdir -p "$work/Probe/openbox-3"
  theme="$work/Probe/openbox-3/themerc"
  cp /usr/share/themes/Clearlooks/openbox-3/themerc "$theme"
  for state in active inactive; do
    for kind in unpressed hover; do echo "window.$state.button.*.$kind.image.color: #00ffff" >>"$theme"; done
    echo "window.$state.button.*.disabled.image.color: #ff00ff" >>"$theme"
  done
  sed "s|<name>Clearlooks</name>|<name>$work/Probe</name>|" /etc/xdg/openbox/rc.xml >"$work/rc.xml"
  grep -q "<name>$work/Probe</name>" "$work/rc.xml" ||
    { echo "SKIP: Openbox's rc.xml names no Clearlooks theme" >&2; exit 77; }

  run="$(dirname "$0")/../desktop/run"
  "$run" --openbox-config "$work/rc.xml" -- sh "$0" "$program" "$entry" openbox
  with_openbox=$?
  [ "$with_openbox" -eq 77 ] && exit 77
  "$run" -- sh "$0" "$program" "$entry" none
  without=$?
  [ "$with_openbox" -eq 0 ] && [ "$without" -eq 0 ]
  exit
fi
case $desktop in
  openbox | none) ;;
  *) echo "window_manager.sh: no scene '$desktop'" >&2; exit 2 ;;
esac

# On the desktop: the program, once its main window is up and, with a
# window manager, decorated.
start_program() {
  "$program" >"$work/app.log" 2>&1 &
  app=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --name "^Зимрол$" | head -n 1)
  if [ -z "$window" ]; then
    echo "FAIL ($scene): the main window did not appear: $(cat "$work/app.log")" >&2
    exit 1
  fi
  # Openbox decorates the window and the window then moves once by its frame.
  sleep 1
}

# Through the menu, by its last item. What a menu does with a press that
# comes right after another window closed is not this test's subject, so a
# menu that did not open is asked for again.
open_about() {
  about=""
  for _ in 1 2 3; do
    xdotool mousemove --window "$window" 160 41 click 3
    sleep 0.5
    xdotool key --delay 100 Up Return
    about=$(timeout 3 xdotool search --sync --onlyvisible --name "^О программе Зимрол$" | head -n 1)
    [ -n "$about" ] && return
    xdotool key Escape
  done
  echo "FAIL ($scene): the About window did not open" >&2
  exit 1
}

# Types 1 radian and copies the degrees: only an unlocked window does both.
expect_main_takes_input() {
  xdotool mousemove --window "$window" 60 18 click 1
  xdotool type --window "$window" --delay 50 1
  sleep 0.3
  xdotool mousemove --window "$window" 160 41 click 3
  sleep 0.5
  xdotool key --delay 100 Up Up Return
  sleep 0.5
  copied=$(xclip -o -selection clipboard 2>/dev/null)
  [ "$copied" = "57.29578°" ] || fail "the main window took no input (clipboard: '$copied')"
  xdotool key --window "$window" BackSpace
}

expect_about_closed() {
  xdotool search --name "^О программе Зимрол$" >/dev/null && fail "the About window is still open, unseen"
}

# An About unmapped behind the program's back must not leave the main
# window locked with nothing on screen.
unmap_about_and_go_on() {
  open_about
  xdotool windowunmap "$about"
  sleep 1
  expect_about_closed
  expect_main_takes_input
}

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }

# The Motif hints' flags, functions and decorations, as numbers; a field
# that its flag leaves out reads as "all".
motif_hints() {
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  echo "$2 _MOTIF_WM_HINTS: $hints"
  set -- ${hints:-0 0 0}
  functions=$(($2)) decorations=$(($3))
  [ $(($1 & 1)) -ne 0 ] || functions=1
  [ $(($1 & 2)) -ne 0 ] || decorations=1
}
# Motif's bits: function 1 all, 8 minimise, 16 maximise, 32 close;
# decoration 1 all, 8 title, 16 menu, 32 minimise, 64 maximise.
expect_bits() {
  what=$1 value=$2 wanted=$3 unwanted=$4
  [ $((value & wanted)) -eq "$wanted" ] && [ $((value & (unwanted | 1))) -eq 0 ] ||
    fail "$what $value: wanted bits $wanted, none of $unwanted"
}

# No window manager: nothing minimises, but a window can be unmapped.
if [ "$desktop" = none ]; then
  scene="no window manager"
  start_program
  unmap_about_and_go_on
  [ "$failures" -eq 0 ]
  exit
fi

# --- Openbox
scene=openbox
start_program

class=$(xprop -id "$window" WM_CLASS)
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "WM_CLASS: $class; the entry's StartupWMClass: $wanted"
case $class in
  *", \"$wanted\"") ;;
  *) fail "window class '$class' is not the entry's '$wanted'" ;;
esac

# The frame: the client area less the extents the window manager reports,
# once it reports them (a loaded machine may take a while), and centred to
# the pixel: twice the margins differ by no more than one. The window moves
# once more when the decoration arrives, so a few looks are allowed.
for _ in $(seq 50); do
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  [ -n "$extents" ] && break
  sleep 0.1
done
[ -n "$extents" ] || fail "the window manager reports no frame extents"
set -- ${extents:-0 0 0 0}
left=$1 right=$2 top=$3 bottom=$4
for _ in $(seq 10); do
  x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  frame_x=$((x - left)) frame_y=$((y - top))
  frame_w=$((243 + left + right)) frame_h=$((106 + top + bottom))
  dx=$((800 - frame_w - 2 * frame_x)) dy=$((600 - frame_h - 2 * frame_y))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] && break
  sleep 0.3
done
echo "frame ${frame_w}x${frame_h} at $frame_x,$frame_y on 800x600 (title bar $top px)"
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "frame not centred: off by $dx/2, $dy/2 pixels"

motif_hints "$window" main
expect_bits "main window's functions" "$functions" $((8 | 32)) 16
expect_bits "main window's decorations" "$decorations" $((8 | 32)) 64
# What Openbox then offers: it draws a maximise button all the same,
# greyed, as a place holder between the minimise button and the title,
# and takes it off the allowed actions.
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= //p')
echo "main _NET_WM_ALLOWED_ACTIONS: $actions"
case $actions in *MAXIMIZE*) fail "Openbox offers to maximise the main window" ;; esac
for action in MINIMIZE CLOSE; do
  case $actions in *_NET_WM_ACTION_$action*) ;; *) fail "Openbox does not offer $action for the main window" ;; esac
done
xdotool mousemove 0 0  # no button under the pointer
sleep 0.3
drawn=$(/usr/bin/python3 "$(dirname "$0")/title_buttons.py" "$window")
echo "main window's title bar buttons: $drawn"
[ "$drawn" = "enabled disabled enabled" ] || fail "the main window's minimise, maximise, close are drawn $drawn"

open_about
motif_hints "$about" About
expect_bits "About window's functions" "$functions" 0 $((8 | 16 | 32))
expect_bits "About window's decorations" "$decorations" 8 $((16 | 32 | 64))
echo "About _NET_WM_ALLOWED_ACTIONS: $(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= //p')"
# Openbox draws these whatever the hints say (only its window types take
# buttons away), so they are shown and not judged.
echo "About window's title bar buttons: $(/usr/bin/python3 "$(dirname "$0")/title_buttons.py" "$about")"
# Openbox keeps its close button and Alt+F4 for every window, hints or
# not: its close request closes the About window as OK does.
xdotool key alt+F4
sleep 1
expect_about_closed
expect_main_takes_input

open_about
xdotool windowminimize "$about"
sleep 1
echo "About minimised: main $(wm_state "$window"), About $(wm_state "$about")"
[ "$(wm_state "$window")" = Iconic ] || fail "the About went and the main window stayed, locked"
xdotool windowactivate "$window"
sleep 1
echo "main restored: main $(wm_state "$window"), About $(wm_state "$about")"
[ "$(wm_state "$about")" = Normal ] || fail "the About did not come back with the main window"
xdotool key --window "$about" Escape 2>/dev/null  # the release finds the window gone
sleep 0.5

unmap_about_and_go_on

[ "$failures" -eq 0 ]
