# SPDX-FileCopyrightText: 2026 Zimrol developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds of one commit give the same bytes wherever the tree lies: the
# objects name the source tree "." and the build tree "./build", whatever
# their real paths, in their debug information and in __FILE__. The linker's
# build-id hashes the debug information too, so without this the stripped
# program would differ from one directory to another. Debug builds keep the
# real paths, for the debugger. __DATE__ and __TIME__ would differ at every
# build: they warn.
target_compile_options(zimrol_build_flags INTERFACE
  -Wdate-time
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.;-ffile-prefix-map=${PROJECT_BINARY_DIR}=./build>")
