#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two builds of the checkout's last commit give the same .deb, byte for
# byte: each from its own clone, in directories of different names and
# depths, one after the other, under different umasks, locales and time
# zones, with SOURCE_DATE_EPOCH the commit's date as a packager sets it.
# Only what the package needs is built (the program and its documents, no
# tests or benchmarks), in a scratch directory outside the checkout. Where
# the two differ, diffoscope shows how.
#
# Uncommitted changes are not in the clones: commit first.
#
#   reproducible_deb.sh <source dir> <cmake> <cpack> <generator> <c++ compiler>
set -eu

source_dir=$1
cmake=$2
cpack=$3
generator=$4
compiler=$5

if ! command -v git >/dev/null 2>&1; then
  echo "SKIP: git is not installed"
  exit 77
fi
if ! commit=$(git -C "$source_dir" rev-parse --verify HEAD 2>/dev/null); then
  echo "SKIP: $source_dir is not a git checkout"
  exit 77
fi
epoch=$(git -C "$source_dir" log -1 --format=%ct "$commit")

work=$(mktemp -d "${TMPDIR:-/tmp}/zimrol-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# build NAME CLONE UMASK LC_ALL TZ: clones the commit into CLONE, builds it
# in CLONE/build and leaves the package in $work/NAME.
build() {
  name=$1
  clone=$2
  log=$work/$name.log
  echo "build $name: $clone, umask $3, LC_ALL=$4, TZ=$5, started $(date -u '+%F %T') UTC"
  mkdir -p "$(dirname "$clone")"
  if ! (
    umask "$3"
    export LC_ALL="$4" TZ="$5" SOURCE_DATE_EPOCH="$epoch"
    git clone --quiet --no-checkout "$source_dir" "$clone"
    git -C "$clone" -c advice.detachedHead=false checkout --quiet "$commit"
    "$cmake" -S "$clone" -B "$clone/build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIMROL_BUILD_TESTS=OFF -DZIMROL_BUILD_BENCHMARKS=OFF
    "$cmake" --build "$clone/build" --parallel 4
    "$cpack" --config "$clone/build/CPackConfig.cmake" -B "$work/$name"
  ) >"$log" 2>&1; then
    cat "$log" >&2
    echo "FAIL: build $name failed" >&2
    exit 1
  fi
  deb=$(find "$work/$name" -maxdepth 1 -name '*.deb')
  [ -n "$deb" ] || { cat "$log" >&2; echo "FAIL: build $name made no .deb" >&2; exit 1; }
}

echo "commit $commit, SOURCE_DATE_EPOCH=$epoch"
build first "$work/a/zimrol" 022 C UTC0
first=$deb
build second "$work/second/build-root/Zimrol-clone" 077 C.UTF-8 KST-14
second=$deb

sha256sum "$first" "$second"
if ! cmp -s "$first" "$second"; then
  echo "FAIL: the two packages differ" >&2
  if command -v diffoscope >/dev/null 2>&1; then
    diffoscope "$first" "$second" >&2 || true
  else
    echo "(install diffoscope to see how)" >&2
  fi
  exit 1
fi

# The package's time stamps are the commit's, not the build's.
stamp=$(TZ=UTC0 date -d "@$epoch" '+%Y-%m-%d %H:%M')
stamps=$(TZ=UTC0 dpkg-deb -c "$first" | awk '{ print $4 " " $5 }' | sort -u)
if [ "$stamps" != "$stamp" ]; then
  echo "FAIL: the package's files are dated $stamps, the commit $stamp" >&2
  exit 1
fi
# Nor does any file name the directory both builds lay under.
mkdir "$work/unpacked"
dpkg-deb -x "$first" "$work/unpacked"
if grep -rlaF "$work" "$work/unpacked" >&2; then
  echo "FAIL: these files name the build directory $work" >&2
  exit 1
fi
echo "the two packages are identical; every file dated $stamp UTC, the commit's time"
