#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Qt's -display option chooses the X server as it does for any Qt program,
# over DISPLAY, unset or dead; in a Wayland session it counts as XWayland
# at hand, so that the program runs on X11 as it does with DISPLAY. Qt's
# X11 platform takes no "display=" of its own: -platform xcb:display=NAME
# leaves the server to DISPLAY.
#
#   display_option.sh <path to Zimrol>
#
# Exits 77 (reported as skipped) where no X server can be started.
set -u

# On a private desktop, started for it where it is not on one already.
[ -n "${ZIMROL_TEST_DESKTOP:-}" ] || exec "$(dirname "$0")/../desktop/run" -- sh "$0" "$@"

program=$1
live=$DISPLAY
dead=:$("$(dirname "$0")/../desktop/run" --unserved-display)
. "$(dirname "$0")/checks.sh"

# runs NAME COMMAND...: the program must have drawn its window, on the one
# live server, and still be running, within some five seconds. Qt's own
# choice of platform, not the test desktop's.
runs() {
  name=$1
  shift
  start 500 env -u QT_QPA_PLATFORM "$@"
  alive && ! drawn && fail "no window drawn"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  said >"$work/said"
  echo "--- $name" && cat "$work/said"
}

runs "-display, DISPLAY unset" env -u DISPLAY "$program" -display "$live"
runs "-display, DISPLAY dead" env DISPLAY="$dead" "$program" -display "$live"
runs "--display" env -u DISPLAY "$program" --display "$live"
runs "the last -display counts" env -u DISPLAY "$program" -display "$dead" -display "$live"
runs "-platform xcb:display= leaves it to DISPLAY" env DISPLAY="$live" "$program" -platform "xcb:display=$dead"

# In a Wayland session Qt would try Wayland first, and say so when it found
# no compositor (none here): it must not.
wayland="XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$work"
runs "-display in a Wayland session" env -u DISPLAY $wayland "$program" -display "$live"
grep -qi wayland "$work/said" && fail "Qt tried Wayland"
# The X11 platform is added after the user's options, none of which may
# take it for its value.
runs "a Wayland session, a last option without its value" env DISPLAY="$live" $wayland "$program" -qwindowtitle
grep -qi wayland "$work/said" && fail "Qt tried Wayland"

[ "$failures" -eq 0 ]
