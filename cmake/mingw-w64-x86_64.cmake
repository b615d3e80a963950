# Cross-compiling the part of camtune below the window layer for 64-bit Windows
# with Debian's mingw-w64 (the POSIX-threads flavour, for std::thread and
# std::random_device), and running what is built under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CAMTUNE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CAMTUNE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CAMTUNE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CAMTUNE_MINGW_TRIPLET}-windres)

# Libraries and headers for the target come from the cross sysroot only, never
# from the build machine's /usr; programs (wine, pkg-config) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${CAMTUNE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program carries its C and C++ runtimes and winpthreads, so nothing needs
# copying beside an .exe, for wine or for a user.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest and gtest_discover_tests start the test programs through wine.
find_program(CAMTUNE_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CAMTUNE_WINE})
