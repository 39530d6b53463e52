#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every C++ file of the source tree is laid out as .clang-format says:
# clang-format would change none of them. The files are git's tracked ones,
# so only in a git checkout: anywhere else the check is skipped.
#
#   format_clean.sh <source dir>
set -eu

source_dir=$1
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIP: $source_dir is not a git checkout"
  exit 77
fi
cd "$source_dir"
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format-14 --dry-run --Werror
