# SPDX-FileCopyrightText: 2026 Zimrol developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening as Debian builds its packages (dpkg-buildflags with
# hardening=+all), on every target of ours, so that the program tried here
# is the one the .deb ships:
#  - the stack protector on functions with arrays or addresses taken, and
#    stack clash protection, where the compiler has it;
#  - control-flow protection (CET) on x86, where the compiler has it;
#  - format strings checked;
#  - string and memory functions checked against the sizes the compiler
#    knows (_FORTIFY_SOURCE=2, the level Debian 12 builds with; level 3
#    turns the renderer's fixed-size moves into checked calls, some 12 % of
#    a keystroke): only in optimised builds, where it works at all, and not
#    under the sanitizers, whose own interceptors it would hide; any level a
#    packager's flags define is replaced rather than redefined, which would
#    be a warning;
#  - a position-independent program, linked with its relocations read-only
#    and every symbol bound before main (-z relro -z now). Qt asks for -fPIC
#    on the objects, which a PIE link takes.
include(CheckCXXCompilerFlag)

target_compile_options(zimrol_build_flags INTERFACE
  -fstack-protector-strong -Wformat -Werror=format-security)
foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "zimrol_compiler_has${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    target_compile_options(zimrol_build_flags INTERFACE ${flag})
  endif()
endforeach()

if(NOT ZIMROL_SANITIZE)
  target_compile_options(zimrol_build_flags INTERFACE
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

target_link_options(zimrol_build_flags INTERFACE
  LINKER:-z,relro LINKER:-z,now
  "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>")
