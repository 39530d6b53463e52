#!/bin/sh

# SPDX-FileCopyrightText: 2026 Zimrol developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end under a real X server: start Zimrol, type 1 radian, right-click
# the degrees label, choose "Копировать" and read the clipboard from another
# process while the program still runs. Then type on: keys held with Alt or
# Super type nothing, the right press left the focus in the radian box, and
# copying through the radian option button gives the whole value typed.
#
#   copy_to_clipboard.sh <path to Zimrol>
#
# Exits 77 (reported as skipped) where no X server can be started.
set -u

# On a private desktop, started for it where it is not on one already.
[ -n "${ZIMROL_TEST_DESKTOP:-}" ] || exec "$(dirname "$0")/../desktop/run" --screen 640x480x24 -- sh "$0" "$@"

program=$1
for tool in xdotool xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed" >&2
    exit 77
  fi
done

work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$program" >"$work/app.log" 2>&1 &
app=$!
window=$(xdotool search --sync --onlyvisible --name "^Зимрол$" | head -n 1)
[ -n "$window" ] || fail "the window did not appear"

# The radian box has the focus at start.
xdotool type --window "$window" --delay 50 1
sleep 0.3

# Right-clicks a point of the window, chooses "Копировать" and reads the
# clipboard from this process, while the program still runs.
copy_at() {
  xdotool mousemove --window "$window" "$1" "$2"
  xdotool click 3
  sleep 0.5
  xdotool key --delay 100 Down Return
  sleep 0.5
  copied=$(xclip -o -selection clipboard 2>"$work/xclip.log") || fail "nothing on the clipboard: $(cat "$work/xclip.log")"
  kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$work/app.log")"
}

# Label1(1), the degrees value, lies at 120,32 in the window, 117 x 19.
copy_at 160 41
targets=$(xclip -o -selection clipboard -t TARGETS 2>/dev/null | tr '\n' ' ')
echo "clipboard: '$copied' (targets: $targets)"
[ "$copied" = "57.29578°" ] || fail "expected '57.29578°', got '$copied'"

# Through the X server's own input (XTEST), to the window with the focus.
xdotool key --delay 50 alt+a super+x alt+minus
# Option1(0), "Радиан", lies at 4,8 in the window, 109 x 17. A right press
# there, the menu dismissed, then the next digit.
xdotool mousemove --window "$window" 30 16
xdotool click 3
sleep 0.5
xdotool key Escape
sleep 0.2
xdotool key 2
sleep 0.3

copy_at 30 16
echo "clipboard: '$copied'"
[ "$copied" = "12.0 рад" ] || fail "expected '12.0 рад' (the radian box holding 12), got '$copied'"
