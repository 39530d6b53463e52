#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the .deb from a built tree and has Debian's own checker judge it:
# any error, warning or informational tag fails. A tag that must stay would
# be overridden, with the reason, in the package's lintian overrides.
#
#   lintian_clean.sh <build dir>
set -eu

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
deb=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb" >&2; cat "$work/cpack.log" >&2; exit 1; }

lintian --fail-on error,warning,info --display-info "$deb"
echo "lintian: no error, warning or note on $(basename "$deb")"
