# The layers without Qt (the record and its file, the rules, the catalogues),
# camtune-cli and their tests, on their own: no window layer, no Qt. This is the
# whole of the Windows build (cmake/mingw-w64-x86_64.cmake); on Linux it is a
# quick way to build just that part. The web build (cmake/emscripten-wasm32.cmake)
# is the same layers as WebAssembly, with the binding the page loads (src/web)
# in place of camtune-cli: a browser starts no command-line program.

if(CMAKE_CROSSCOMPILING)
  include(cmake/CrossBuild.cmake)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET GLOBAL libsodium)
endif()

add_subdirectory(src/config)
add_subdirectory(src/catalogue)
add_subdirectory(src/providers)
if(EMSCRIPTEN)
  add_subdirectory(src/web)
  # The core's store loop of bench/ under node, beside the same source built
  # for this machine (bench/web-store.sh); built only when asked for.
  add_executable(camtune_store_loop EXCLUDE_FROM_ALL bench/StoreLoop.cpp)
  target_link_libraries(camtune_store_loop PRIVATE camtune_config camtune_rules camtune_forms camtune_catalogue)
  # The page's memory settings; the program ends with its exit status.
  target_link_options(camtune_store_loop PRIVATE -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
else()
  add_subdirectory(src/cli)
endif()

if(CAMTUNE_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
