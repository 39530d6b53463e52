#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Started where no window can be opened, the program says so in one line of
# its own and exits with status 1: no abort, no core dump, none of Qt's
# advice to reinstall it.
#
#   no_display.sh <path to Zimrol>
set -u

program=$1
run="$(dirname "$0")/../desktop/run"
. "$(dirname "$0")/checks.sh"

# expect NAME LINE COMMAND...: runs COMMAND with the program's stderr in a
# file; LINE is a basic regular expression for a whole line.
expect() {
  name=$1
  line=$2
  shift 2
  "$@" 2>"$work/stderr" >/dev/null
  status=$?
  [ "$status" -eq 1 ] || fail "exit status $status, not 1"
  grep -qx -e "$line" "$work/stderr" || fail "no line \"$line\""
  grep -q -e Reinstalling -e "platform plugin" -e "qt.qpa" "$work/stderr" && fail "Qt's own messages came through"
  echo "--- $name" && cat "$work/stderr"
}

# A display number nothing listens at.
free=$("$run" --unserved-display)

# plain [NAME=VALUE...] COMMAND...: the test desktops' environment, but
# with no display at all.
plain() { "$run" --no-display -- env "$@"; }
expect "no DISPLAY" "Zimrol: no graphical display is available (DISPLAY is not set)" \
  plain "$program"
expect "nothing at DISPLAY" "Zimrol: no graphical display is available (the X11 platform could not start at DISPLAY=:$free)" \
  plain DISPLAY=":$free" "$program"
expect "Wayland without a compositor" \
  "Zimrol: no graphical display is available (the Wayland platform could not start at $work/wayland-0)" \
  plain QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work" "$program"
expect "Wayland session without a compositor" \
  "Zimrol: no graphical display is available (the Wayland platform could not start at $work/wayland-0; DISPLAY is not set)" \
  plain XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work" "$program"

# Qt's -display option names the server over DISPLAY, and the line names
# it; in a Wayland session it asks for X11 alone, as DISPLAY would. Qt's X11
# platform takes no "display=" of its own.
expect "-display, no DISPLAY" \
  "Zimrol: no graphical display is available (the X11 platform could not start at -display :$free)" \
  plain "$program" -display ":$free"
expect "-display in a Wayland session" \
  "Zimrol: no graphical display is available (the X11 platform could not start at -display :$free)" \
  plain XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work" "$program" -display ":$free"
expect "-platform xcb:display=" "Zimrol: no graphical display is available (DISPLAY is not set)" \
  plain "$program" -platform "xcb:display=:$free"
if "$run" -- true 2>/dev/null; then
  expect "-display over a live DISPLAY" \
    "Zimrol: no graphical display is available (the X11 platform could not start at -display :$free)" \
    "$run" -- sh -c 'exec "$0" -display "$DISPLAY" -display "$1"' "$program" ":$free"
fi

# An X server that answers and then refuses (a test desktop's asks for its
# cookie). Left out where no desktop can start.
if "$run" -- true 2>/dev/null; then
  expect "X server refuses" \
    "Zimrol: no graphical display is available (the X11 platform could not start at DISPLAY=:[0-9]*)" \
    "$run" -- env -u QT_QPA_PLATFORM XAUTHORITY="$work/none" "$program"
fi

# A platform Qt may have no plugin for is named, and nothing else is said;
# the name counts as Qt reads it, from the environment or its own option,
# in lower case.
for asked in "QT_QPA_PLATFORM=bogus" "-platform Bogus"; do
  case $asked in
    -*) set -- plain QT_QPA_PLATFORM=offscreen "$program" $asked ;;
    *) set -- plain "$asked" "$program" ;;
  esac
  expect "$asked" 'Zimrol: no graphical display is available (the platform "bogus" could not start)' "$@"
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "more than the one line"
done

# A display that Qt can open is not refused, however DISPLAY writes it:
# "unix/:N" is one X clients read. Still running after three seconds.
if "$run" -- true 2>/dev/null; then
  name="DISPLAY=unix/:N"
  "$run" -- sh -c 'DISPLAY="unix/$DISPLAY" exec timeout 3 "$0"' "$program" >/dev/null 2>"$work/stderr"
  status=$?
  echo "--- $name: status $status" && cat "$work/stderr"
  [ "$status" -eq 124 ] || fail "exit status $status, not still running"
fi

[ "$failures" -eq 0 ]
