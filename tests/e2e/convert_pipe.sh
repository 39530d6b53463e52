#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Zimrol --convert as a pipe, where no display is at hand: each line of the
# standard input answered on its own line, a bad one with an empty line and
# a message naming it, the exit status telling whether every angle
# converted; angles as arguments; usage errors; the locale's separator; a
# line longer than a read; an output that cannot be written.
#
#   convert_pipe.sh <path to Zimrol>
set -u

program=$1
. "$(dirname "$0")/checks.sh"

# convert NAME [VARIABLE=VALUE...] -- ARGUMENT...: the program with no
# display, and a platform Qt has no plugin for, which a QApplication would
# stop at; the standard input is $work/stdin.
convert() {
  name=$1
  shift
  settings=
  while [ "$1" != "--" ]; do
    settings="$settings $1"
    shift
  done
  shift
  # shellcheck disable=SC2086 # the settings are words
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=bogus LC_ALL=C.UTF-8 $settings \
    "$program" --convert "$@" <"$work/stdin" >"$work/stdout" 2>"$work/stderr"
  status=$?
  echo "--- $name: status $status" && head -n 12 "$work/stdout" "$work/stderr"
}
# expect_status N, expect_stdout TEXT, expect_stderr TEXT (with printf's
# backslash escapes):
# the last run's.
expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, not $1"; }
expect_stdout() {
  printf '%b' "$1" >"$work/expected"
  cmp -s "$work/expected" "$work/stdout" || fail "another standard output than $(od -c "$work/expected")"
}
expect_stderr() {
  printf '%b' "$1" >"$work/expected"
  cmp -s "$work/expected" "$work/stderr" || fail "another standard error than '$1'"
}
: >"$work/stdin"

printf '%s\n' "123°45'30\"" '0,5 рад' 'foo' '' >"$work/stdin"
convert "good, bad and blank lines" -- --to deg
expect_status 1
expect_stdout '123.7583°\n28.64789°\n\n\n'
expect_stderr 'Zimrol: line 3: not an angle: "foo"\n'

# Every unit, lines ended as Windows ends them, the last with no line break.
printf '1 рад\r\n57.29578 deg\r\n\r\n63.66198 gon\r\n-0.5\r\n57° 17′ 45″' >"$work/stdin"
convert "the four units" -- --from deg
expect_status 0
one='1.0 рад\t57.29578°\t57° 17'"'"' 45'"''"'\t63.66198 град\n'
dms='1.000001 рад\t57.29583°\t57° 17'"'"' 45'"''"'\t63.66204 град\n'
expect_stdout "$one$one\n$one-0.00872665 рад\t-0.5°\t-0° 30' 0''\t-0.5555556 град\n$dms"
expect_stderr ''

# Each kind of failure, and a message's text cut at 60 characters, at a
# character: a line of 70 Cyrillic letters.
long=$(printf 'я%.0s' $(seq 70))
cut=$(printf 'я%.0s' $(seq 60))
printf '%s\n' '0.5' '1 rad' '1000000000000000000000000000000000000000 rad' "$long" >"$work/stdin"
convert "what cannot be converted" -- --to rad
expect_status 1
expect_stdout '\n1.0 рад\n\n\n'
expect_stderr "Zimrol: line 1: a number without its unit (--from gives one): \"0.5\"
Zimrol: line 3: out of range: \"1000000000000000000000000000000000000000 rad\"
Zimrol: line 4: not an angle: \"$cut\"...\n"

# Angles as arguments, negative ones too; the standard input is not read.
printf '1 rad\n' >"$work/stdin"
convert "angles as arguments" -- --to dms -0.5° "−12.5 deg" bad -- --to
expect_status 1
expect_stdout "-0° 30' 0''\n-12° 30' 0''\n\n\n"
expect_stderr 'Zimrol: not an angle: "bad"\nZimrol: not an angle: "--to"\n'
: >"$work/stdin"

# The locale's separator: a comma written as a point, another kept.
convert "a comma locale" LC_ALL=de_DE.UTF-8 -- --to deg 1rad
expect_stdout '57.29578°\n'
convert "another separator" LC_ALL=fa_IR.UTF-8 -- --to grad 1rad
expect_stdout '63٫66198 град\n'

for usage in "--from" "--to bogus" "--bogus" "--from=" "-x 1rad"; do
  # shellcheck disable=SC2086 # the words of the usage
  convert "usage error $usage" -- $usage
  expect_status 2
  [ -s "$work/stdout" ] && fail "wrote to the standard output"
  [ "$(wc -l <"$work/stderr")" -eq 3 ] || fail "not a message and the two usage lines"
  sed -n 2p "$work/stderr" | grep -qx "Usage: Zimrol \[OPTION\]\.\.\." || fail "no usage"
  sed -n 3p "$work/stderr" | grep -q -e "--convert \[--from UNIT\] \[--to UNIT\] \[ANGLE\]\.\.\." || fail "no usage of --convert"
done

# Lines across the reads of the input: a line longer than a read, and
# thousands after it.
{
  printf '%070000d' 0 | tr 0 ' '
  printf '1 rad\n'
  seq 20000 | sed 's/$/°/'
} >"$work/stdin"
convert "long input" -- --to rad
expect_status 0
[ "$(wc -l <"$work/stdout")" -eq 20001 ] || fail "not one answer a line"
[ "$(sed -n 1p "$work/stdout")" = "1.0 рад" ] || fail "the long line answered otherwise"
[ "$(sed -n 20001p "$work/stdout")" = "349.0659 рад" ] || fail "the last line answered otherwise"
: >"$work/stdin"

if [ -w /dev/full ]; then
  name="a full disk"
  env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$program" --convert 1rad >/dev/full 2>"$work/stderr"
  status=$?
  echo "--- $name: status $status" && cat "$work/stderr"
  expect_status 1
  grep -qx "Zimrol: write error: .*" "$work/stderr" || fail "no write error reported"
fi

[ "$failures" -eq 0 ]
