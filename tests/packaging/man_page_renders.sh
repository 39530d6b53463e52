#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The manual page renders without a single complaint, through groff with
# every warning on (-ww, since -wall leaves out undefined macros) and
# through man as a reader, and lintian, runs it; and its NAME line is one
# that whatis and apropos can index.
#
#   man_page_renders.sh <page>
set -eu

page=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The page names the Russian controls: a UTF-8 locale and device show them.
export LC_ALL=C.UTF-8 MANWIDTH=80

groff -k -Tutf8 -man -ww -z "$page" 2>"$work/groff.log"
man --warnings -E UTF-8 -Tutf8 -l "$page" >/dev/null 2>"$work/man.log"
for log in groff man; do
  if [ -s "$work/$log.log" ]; then
    echo "FAIL: $log complains:" >&2
    cat "$work/$log.log" >&2
    exit 1
  fi
done
lexgrog "$page" || { echo "FAIL: no whatis entry in the NAME section" >&2; exit 1; }
