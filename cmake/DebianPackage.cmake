# `cpack -G DEB` in the build folder on Linux: a Debian package of the two
# programs with the desktop entry, AppStream metadata, icons, manual pages,
# shell completion, the copyright file and the changelog. Its dependencies
# (Qt 6, libsodium, the C and C++ runtimes) come from the programs' own links
# (dpkg-shlibdeps). Elsewhere CPack keeps its own default package kinds.

# packaging/debian/changelog is the one home of the version history and the
# maintainer: its newest entry must be this version, and its signature line
# names the package's maintainer.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog camtune_changelog_top LIMIT_COUNT 1)
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog camtune_changelog_sign REGEX "^ -- ")
list(GET camtune_changelog_sign 0 camtune_changelog_sign)
if(NOT camtune_changelog_top MATCHES "^camtune \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog: the newest entry is not version ${PROJECT_VERSION}: "
                      "add an entry for it (${camtune_changelog_top})")
endif()
string(REGEX REPLACE "^ -- (.*>)  .*$" "\\1" camtune_maintainer "${camtune_changelog_sign}")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR "DEB")
  # The changelog and the manual pages go in compressed, as Debian keeps them
  # (gzip -n: no name or time stamp inside, so that two builds give the same bytes).
  find_program(CAMTUNE_GZIP gzip REQUIRED)
  set(camtune_gz_dir ${PROJECT_BINARY_DIR}/packaging)
  set(camtune_gz_files)
  foreach(pair "packaging/debian/changelog:changelog.gz" "src/resources/man/camtune.1:camtune.1.gz"
               "src/resources/man/camtune-cli.1:camtune-cli.1.gz")
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${camtune_gz_dir}/${target}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${camtune_gz_dir}
      COMMAND ${CAMTUNE_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/${source} > ${camtune_gz_dir}/${target}
      DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
    list(APPEND camtune_gz_files ${camtune_gz_dir}/${target})
  endforeach()
  add_custom_target(camtune_compressed_docs ALL DEPENDS ${camtune_gz_files})
  install(FILES ${camtune_gz_dir}/camtune.1.gz ${camtune_gz_dir}/camtune-cli.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES packaging/debian/copyright ${camtune_gz_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/camtune)
else()
  install(FILES src/resources/man/camtune.1 src/resources/man/camtune-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME "camtune")
set(CPACK_PACKAGE_VENDOR "camtune")
set(CPACK_PACKAGE_CONTACT "${camtune_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "settings editor for 4G/MMS trail cameras")
set(CPACK_PACKAGE_DESCRIPTION
    "camtune edits every setting of a 4G/MMS trail camera (capture, timers,
time-lapse, codes, cellular APN and MMS, SMTP, FTP, recipients) and saves them
as the camera's 1792-byte configuration file for its SD card. It loads such
files back and restores the factory defaults. The MMS / 4G setup fills the
network parameters from a built-in catalogue of carriers, and every dialog
checks its values before they are kept.

camtune-cli, the command-line companion, creates, shows, checks, compares and
changes the same files, and writes one file per camera from a table for a
fleet of cameras.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/camtune/camtune")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The window system plug-ins are loaded at run time, so no link names them; the
# CJK font shows the framework's Chinese messages; the mobile provider database
# fills Manual mode (the system's copy is read, never shipped in this package).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei, mobile-broadband-provider-info")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
include(CPack)
