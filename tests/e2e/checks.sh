# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the shell tests share, sourced after `set -u`: a scratch folder,
# $work, removed at exit, and a count of failed checks, which the script's
# last line, [ "$failures" -eq 0 ], turns into its status; and a program
# started in the background, waited for until its window is drawn.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# fail MESSAGE...: one failed check of the case named $name.
fail() {
  echo "FAIL ($name): $*" >&2
  failures=$((failures + 1))
}

# drawn: whether the program whose standard error is $work/stderr, run with
# QT_LOGGING_RULES='qt.core.library.debug=true', has drawn its window. The
# window reads its icon once its first frame is drawn, and so loads Qt's
# image format plugins, which Qt logs: the sign that the platform took the
# window and the program is in its event loop.
drawn() {
  grep -q '^qt\.core\.library: .*/imageformats/.* loaded library' "$work/stderr"
}

# start TICKS COMMAND...: runs COMMAND in the background as $pid, its
# standard error in $work/stderr with the sign of a drawn window logged,
# and waits until the window is drawn, COMMAND has exited, or TICKS
# hundredths of a second have passed.
start() {
  ticks=$1
  shift
  QT_LOGGING_RULES='qt.core.library.debug=true' "$@" >/dev/null 2>"$work/stderr" &
  pid=$!
  waited=0
  while [ "$waited" -lt "$ticks" ] && kill -0 "$pid" 2>/dev/null && ! drawn; do
    sleep 0.01
    waited=$((waited + 1))
  done
}

# alive: whether the program started is still running; where it is not, a
# failed check that gives its exit status.
alive() {
  kill -0 "$pid" 2>/dev/null && return 0
  wait "$pid"
  fail "exited with status $? before it was stopped"
  return 1
}

# said: what the program started wrote to its standard error, less Qt's
# log of its libraries.
said() { grep -v '^qt\.core\.library: ' "$work/stderr"; }
