#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zimrol developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every file of the source tree states its copyright and licence, as the
# REUSE convention asks. reuse leaves out what git ignores, build trees
# above all, only in a git checkout: anywhere else the check is skipped.
#
#   reuse_lint.sh <source dir>
set -eu

source_dir=$1
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIP: $source_dir is not a git checkout"
  exit 77
fi
reuse --root "$source_dir" lint
