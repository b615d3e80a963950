# The static Qt for 64-bit Windows that the desktop program's cross build links:
# built once per machine from Debian's qt6-base source by scripts/windows-qt.sh
# into a cache folder outside the clone (the first configure builds it: 12
# minutes on two cores, about 3 on fifteen, measured in cold CI runs), or any
# such Qt named by CAMTUNE_WINDOWS_QT.
#
# Code generation (moc, rcc, uic) runs the build machine's own Qt tools of the
# same version (package qt6-base-dev-tools), which Qt finds through QT_HOST_PATH.
set(CAMTUNE_WINDOWS_QT "" CACHE PATH
  "A static Qt for Windows (mingw-w64) to build against; empty: the one scripts/windows-qt.sh builds and keeps")
if(CAMTUNE_WINDOWS_QT STREQUAL "")
  message(STATUS "Looking for the static Qt for Windows (scripts/windows-qt.sh; built once: about 12 minutes on two cores, 3 on fifteen)")
  execute_process(COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/windows-qt.sh"
    OUTPUT_VARIABLE camtune_qt_output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The static Qt for Windows could not be built (scripts/windows-qt.sh)")
  endif()
  string(STRIP "${camtune_qt_output}" camtune_qt_output)
  string(REGEX REPLACE ".*\n" "" camtune_qt "${camtune_qt_output}")
else()
  set(camtune_qt "${CAMTUNE_WINDOWS_QT}")
endif()
if(NOT EXISTS "${camtune_qt}/lib/cmake/Qt6/Qt6Config.cmake")
  message(FATAL_ERROR "${camtune_qt} holds no Qt 6 (lib/cmake/Qt6/Qt6Config.cmake)")
endif()
message(STATUS "Static Qt for Windows: ${camtune_qt}")

# What Qt's own qt.toolchain.cmake would set, on top of the project's toolchain.
list(APPEND CMAKE_FIND_ROOT_PATH "${camtune_qt}")
list(APPEND CMAKE_PREFIX_PATH "${camtune_qt}")
set(QT_HOST_PATH "/usr" CACHE PATH "The build machine's Qt (moc, rcc, uic)")
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/x86_64-linux-gnu/cmake" CACHE PATH "The build machine's Qt's CMake packages")
