# SPDX-FileCopyrightText: 2026 Zimrol developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack once the .deb is written (CPACK_POST_BUILD_SCRIPTS). CPack
# gives the three members of the .deb's ar archive (debian-binary,
# control.tar.gz, data.tar.gz) the modes of its scratch files masked with
# 0644, so a umask of 077 makes them 0600 and the package's bytes depend
# on who built it. They become 0644, as dpkg-deb writes them; nothing else
# in the file changes, and no checksum covers these headers.
#
# An ar archive is "!<arch>\n", then for each member a 60-byte ASCII header
# (name 16, date 12, owner 6, group 6, mode 8, size 10, "`\n") and its data,
# padded to an even length.
cmake_minimum_required(VERSION 3.25)

set(wanted_mode "100644  ")
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${deb}" deb_size)
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is not an ar archive")
  endif()
  set(offset 8)
  while(offset LESS deb_size)
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 40 8 mode)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(SUBSTRING "${header}" 58 2 end_of_header)
    string(STRIP "${member_size}" member_size)
    if(NOT end_of_header STREQUAL "`\n" OR NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
    endif()
    if(NOT mode STREQUAL wanted_mode)
      math(EXPR mode_offset "${offset} + 40")
      file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode" "${wanted_mode}")
      execute_process(
        COMMAND dd "of=${deb}" bs=1 seek=${mode_offset} conv=notrunc status=none
        INPUT_FILE "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
