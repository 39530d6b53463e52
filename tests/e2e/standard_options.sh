#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# --help and --version, answered as GNU programs answer them: on the
# standard output, with status 0, with no display at hand; an output that
# cannot be written is an error. Other arguments stay Qt's.
#
#   standard_options.sh <path to Zimrol> <version line> <copyright line>
set -u

program=$1
version_line=$2
copyright_line=$3
here=$(dirname "$0")
# no_display COMMAND...: the test desktops' environment, but with no display
# at all.
no_display() { "$here/../desktop/run" --no-display -- "$@"; }
. "$here/checks.sh"

# run NAME ARGUMENT...: the program where no window could open.
run() {
  name=$1
  shift
  no_display "$program" "$@" >"$work/stdout" 2>"$work/stderr"
  status=$?
  echo "--- $name: status $status" && cat "$work/stdout" "$work/stderr"
}

run "--help" --help
[ "$status" -eq 0 ] || fail "exit status $status, not 0"
[ -s "$work/stderr" ] && fail "wrote to the standard error"
head -n 1 "$work/stdout" | grep -qx "Usage: Zimrol \[OPTION\]\.\.\." || fail "no usage line first"
for promised in "--help" "--version" "--convert" "--from UNIT" "--to UNIT" "-platform" "man Zimrol"; do
  grep -q -e "$promised" "$work/stdout" || fail "no mention of $promised"
done

run "--version" --version
[ "$status" -eq 0 ] || fail "exit status $status, not 0"
[ -s "$work/stderr" ] && fail "wrote to the standard error"
[ "$(sed -n 1p "$work/stdout")" = "$version_line" ] || fail "the first line is not '$version_line'"
[ "$(sed -n 2p "$work/stdout")" = "$copyright_line" ] || fail "the second line is not '$copyright_line'"

run "--help among Qt's options" -style fusion --help
[ "$status" -eq 0 ] && head -n 1 "$work/stdout" | grep -q "^Usage:" || fail "no help"

# After "--" the words are no options of ours: the program goes on to look
# for a display, and says that there is none.
run "--help after --" -- --help
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q "^Zimrol: no graphical display is available" "$work/stderr" || fail "did not go on to start"

if [ -w /dev/full ]; then
  name="a full disk"
  no_display "$program" --version >/dev/full 2>"$work/stderr"
  status=$?
  echo "--- $name: status $status" && cat "$work/stderr"
  [ "$status" -eq 1 ] || fail "exit status $status, not 1"
  grep -qx "Zimrol: write error: .*" "$work/stderr" || fail "no write error reported"
fi

[ "$failures" -eq 0 ]
