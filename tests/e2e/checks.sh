# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the shell tests share, sourced after `set -u`: a scratch folder,
# $work, removed at exit, and a count of failed checks, which the script's
# last line, [ "$failures" -eq 0 ], turns into its status.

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
