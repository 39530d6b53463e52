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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME LINE COMMAND...: runs COMMAND with the program's stderr in a file.
expect() {
  name=$1
  line=$2
  shift 2
  "$@" 2>"$work/stderr" >/dev/null
  status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($name): exit status $status, not 1" >&2
    failures=$((failures + 1))
  fi
  if ! grep -qxF "$line" "$work/stderr"; then
    echo "FAIL ($name): no line \"$line\"" >&2
    failures=$((failures + 1))
  fi
  if grep -q -e Reinstalling -e "platform plugin" -e "qt.qpa" "$work/stderr"; then
    echo "FAIL ($name): Qt's own messages came through" >&2
    failures=$((failures + 1))
  fi
  echo "--- $name" && cat "$work/stderr"
}

# A display number nothing listens at.
free=$("$run" --unserved-display)

# plain [NAME=VALUE...] COMMAND...: the test desktops' environment, but
# with no display at all.
plain() { "$run" --no-display -- env "$@"; }
expect "no DISPLAY" "Zimrol: no graphical display is available (DISPLAY is not set)" \
  plain "$program"
expect "nothing at DISPLAY" "Zimrol: no graphical display is available (no X server answers at DISPLAY=:$free)" \
  plain DISPLAY=":$free" "$program"
expect "Wayland without a compositor" \
  "Zimrol: no graphical display is available (no Wayland compositor answers at $work/wayland-0)" \
  plain QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$work" "$program"

# An X server that answers and then refuses (a test desktop's asks for its
# cookie): caught as Qt gives up. Left out where no desktop can start.
if "$run" -- true 2>/dev/null; then
  expect "X server refuses" "Zimrol: no graphical display is available (Qt could not connect to the window system)" \
    "$run" -- env -u QT_QPA_PLATFORM XAUTHORITY="$work/none" "$program"
fi

# A platform Qt has no plugin for is named, with the plugins it has; the
# name counts as Qt reads it, from the environment or its own option.
for asked in "QT_QPA_PLATFORM=bogus" "-platform Bogus"; do
  case $asked in
    -*) plain QT_QPA_PLATFORM=offscreen "$program" $asked 2>"$work/stderr" >/dev/null ;;
    *) plain "$asked" "$program" 2>"$work/stderr" >/dev/null ;;
  esac
  status=$?
  echo "--- $asked: status $status" && cat "$work/stderr"
  [ "$status" -eq 1 ] || { echo "FAIL ($asked): exit status $status, not 1" >&2; failures=$((failures + 1)); }
  if [ "$(wc -l <"$work/stderr")" -ne 1 ] ||
     ! grep -q '^Zimrol: Qt has no platform plugin named "bogus" (it has .*\boffscreen\b.*)$' "$work/stderr"; then
    echo "FAIL ($asked): the line does not name the missing plugin and those Qt has" >&2
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ]
