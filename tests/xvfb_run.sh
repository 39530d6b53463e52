#!/bin/sh

# SPDX-FileCopyrightText: 2026 Zimrol developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on a private X server with Qt's xcb platform; exits 77
# (reported as skipped) where xvfb-run is missing.
set -eu
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: xvfb-run is not installed" >&2
  exit 77
fi
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
exec xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" "$@"
