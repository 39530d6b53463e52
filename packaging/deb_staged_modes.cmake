# SPDX-FileCopyrightText: 2026 Zimrol developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack between the installation into its staging tree and the
# making of the .deb (CPACK_PRE_BUILD_SCRIPTS). The installation creates
# directories through mkdir, which the umask masks, so a umask of 077 would
# give the package 0700 directories; every staged directory becomes 0755,
# as Debian wants them. Files keep the modes install() gave them.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
