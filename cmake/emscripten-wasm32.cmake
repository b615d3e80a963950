# Compiling the part of camtune below the window layer to WebAssembly with
# Debian's emscripten, and running what is built under node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emscripten's linker runs node scripts that need Debian's acorn
# (package node-acorn), which node finds through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# ctest and gtest_discover_tests start the test programs (.js loaders) with
# node. The loader emscripten writes reads its .wasm with fetch() where fetch
# exists, which node 20's own fails on a file path; without it the loader
# reads the file.
find_program(CAMTUNE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CAMTUNE_NODE} --no-experimental-fetch)
