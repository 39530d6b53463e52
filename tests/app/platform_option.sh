#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Qt's own -platform option chooses the window system as Qt reads it, over
# QT_QPA_PLATFORM and over the program's preference for X11 in a Wayland
# session: asked for the offscreen platform, the program starts where no
# display is at hand, draws its window and keeps running until it is
# stopped.
#
#   platform_option.sh <path to Zimrol>
set -u

program=$1
. "$(dirname "$0")/../e2e/checks.sh"

# A display number nothing listens at.
free=279
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free - 1)); done

# runs NAME COMMAND...: the program must still be running once its window
# is drawn, or some two seconds on where that sign never comes.
runs() {
  name=$1
  shift
  start 200 "$@"
  if alive; then
    kill "$pid"
    wait "$pid" 2>/dev/null
    if drawn; then echo "--- $name: running, window drawn"; else echo "--- $name: running"; fi
  fi
  said
}

plain="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR=$work"
runs "-platform offscreen, no display" $plain "$program" -platform offscreen
runs "--platform offscreen" $plain "$program" --platform offscreen
runs "over QT_QPA_PLATFORM" $plain QT_QPA_PLATFORM=xcb "$program" -platform offscreen
runs "the last one counts" $plain "$program" -platform xcb -platform offscreen
runs "in a Wayland session with XWayland" \
  $plain WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland DISPLAY=":$free" "$program" -platform offscreen

[ "$failures" -eq 0 ]
