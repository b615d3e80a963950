# The Windows installer, camtune-<version>-setup.exe, made by NSIS (makensis,
# Debian package nsis) in the desktop program's cross build: both programs
# (stripped), the icon, the mobile provider database beside them (where both
# programs look for it), and the licences of the program and of what is linked
# into it: Qt (LGPLv3, with Debian's record of its parts), libsodium, expat and
# the mingw-w64 runtime (Debian's records of them).
# src/resources/windows/camtune.nsi says what it installs.
find_program(CAMTUNE_MAKENSIS makensis)
if(NOT CAMTUNE_MAKENSIS)
  message(FATAL_ERROR "makensis is missing, which makes the Windows installer: run scripts/install-deps.sh (package nsis)")
endif()

set(camtune_setup "${CMAKE_BINARY_DIR}/camtune-${PROJECT_VERSION}-setup.exe")
set(camtune_stage "${CMAKE_BINARY_DIR}/installer")
set(camtune_nsi "${PROJECT_SOURCE_DIR}/src/resources/windows/camtune.nsi")

# "source|name in licenses\": the licences the installer carries.
set(camtune_licences
  "${camtune_qt}/licenses/LGPL-3.0-only.txt|Qt/LGPL-3.0-only.txt"
  "${camtune_qt}/licenses/GPL-3.0-only.txt|Qt/GPL-3.0-only.txt"
  "${camtune_qt}/licenses/GPL-2.0-only.txt|Qt/GPL-2.0-only.txt"
  "${camtune_qt}/licenses/Qt-GPL-exception-1.0.txt|Qt/Qt-GPL-exception-1.0.txt"
  "${camtune_qt}/licenses/copyright|Qt/copyright.txt"
  # Debian's records of libsodium's and expat's copyrights and licences, from the very sources built
  "${CAMTUNE_TARGET_DEPS_DIR}/licenses/libsodium.txt|libsodium.txt"
  "${CAMTUNE_TARGET_DEPS_DIR}/licenses/expat.txt|expat.txt"
  "/usr/share/doc/mingw-w64-x86-64-dev/copyright|mingw-w64-runtime.txt")
# The program's own licence, once the project has one at its root.
file(GLOB camtune_own_licence CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/LICENSE.txt"
     "${PROJECT_SOURCE_DIR}/COPYING")
set(camtune_licence_option)
if(camtune_own_licence)
  list(GET camtune_own_licence 0 camtune_own_licence)
  list(APPEND camtune_licences "${camtune_own_licence}|camtune.txt")
  set(camtune_licence_option "-DLICENSE=${camtune_own_licence}")
endif()

if(NOT EXISTS "${CAMTUNE_PROVIDER_DATABASE_COPY}")
  message(FATAL_ERROR "${CAMTUNE_PROVIDER_DATABASE_COPY} is missing: the installer must carry the mobile provider "
                      "database (scripts/install-deps.sh, package mobile-broadband-provider-info)")
endif()

set(camtune_stage_commands)
set(camtune_licence_files)
foreach(pair IN LISTS camtune_licences)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  if(NOT EXISTS "${from}")
    message(FATAL_ERROR "${from} is missing: the installer must carry it")
  endif()
  list(APPEND camtune_licence_files "${from}")
  list(APPEND camtune_stage_commands COMMAND ${CMAKE_COMMAND} -E copy "${from}" "${camtune_stage}/licenses/${to}")
endforeach()

add_custom_command(OUTPUT "${camtune_setup}"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${camtune_stage}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${camtune_stage}/licenses/Qt"
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:camtune> $<TARGET_FILE:camtune-cli>
          "${PROJECT_SOURCE_DIR}/src/resources/icon/camtune.ico" "${camtune_stage}"
  COMMAND ${CMAKE_STRIP} "${camtune_stage}/camtune.exe" "${camtune_stage}/camtune-cli.exe"
  COMMAND ${CMAKE_COMMAND} -E copy "${CAMTUNE_PROVIDER_DATABASE_COPY}" "${camtune_stage}/serviceproviders.xml"
  ${camtune_stage_commands}
  COMMAND "${CAMTUNE_MAKENSIS}" -V2 -NOCD "-DVERSION=${PROJECT_VERSION}" "-DSTAGE=${camtune_stage}"
          "-DOUTFILE=${camtune_setup}" ${camtune_licence_option} "${camtune_nsi}"
  DEPENDS camtune camtune-cli "${camtune_nsi}" "${PROJECT_SOURCE_DIR}/src/resources/icon/camtune.ico"
          "${CAMTUNE_PROVIDER_DATABASE_COPY}" ${camtune_licence_files}
  COMMENT "Making the Windows installer ${camtune_setup}"
  VERBATIM)
add_custom_target(installer ALL DEPENDS "${camtune_setup}")

# A silent install and uninstall under wine, in the tests' wine prefix.
if(CAMTUNE_BUILD_TESTS)
  add_test(NAME installer
    COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/test-windows-installer.sh" "${camtune_setup}" "${PROJECT_VERSION}")
  set_tests_properties(installer PROPERTIES ENVIRONMENT "WINEPREFIX=${CAMTUNE_WINE_PREFIX}")
endif()
