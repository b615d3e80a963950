# What a cross build for Windows (cmake/mingw-w64-x86_64.cmake) needs besides
# the compiler, for the layers without Qt (preset "windows") and for the whole
# desktop program (preset "windows-desktop") alike; and the same for the layers
# without Qt as WebAssembly (cmake/emscripten-wasm32.cmake, preset "web").
#
# The packages the layers use. A cross build may take nothing from the build
# machine's /usr/include (its C library's headers would shadow the target's),
# so the header-only libraries are offered through a folder of their own, and
# GoogleTest and libsodium are built for the target.
# Each find_package() below looks here first and finds the targets made here.
function(camtune_provide_package name)
  string(TOLOWER "${name}" lower)
  file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config.cmake" "# Provided by camtune's CrossBuild.cmake\n")
endfunction()

set(camtune_headers "${CMAKE_BINARY_DIR}/host-headers")
set(CAMTUNE_HOST_INCLUDE_DIR "/usr/include" CACHE PATH
  "Where the header-only CLI11 (CLI/) and nlohmann-json (nlohmann/) are installed")
foreach(pair "CLI11=CLI" "nlohmann_json=nlohmann")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 package)
  list(GET pair 1 folder)
  if(NOT EXISTS "${CAMTUNE_HOST_INCLUDE_DIR}/${folder}")
    message(FATAL_ERROR "${CAMTUNE_HOST_INCLUDE_DIR}/${folder} is missing: run scripts/install-deps.sh")
  endif()
  file(MAKE_DIRECTORY "${camtune_headers}")
  file(CREATE_LINK "${CAMTUNE_HOST_INCLUDE_DIR}/${folder}" "${camtune_headers}/${folder}" SYMBOLIC)
  add_library(${package}::${package} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${package}::${package} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${camtune_headers}")
  camtune_provide_package(${package})
endforeach()

# libsodium and expat, built once from Debian's source packages into a
# folder outside the clone that every clone and build folder shares.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(camtune_cache_dir "$ENV{XDG_CACHE_HOME}/camtune")
else()
  set(camtune_cache_dir "$ENV{HOME}/.cache/camtune")
endif()
if(EMSCRIPTEN)
  # Exceptions are caught in WebAssembly too (emscripten's default throws them
  # and aborts where one is caught), with WebAssembly's own exception handling:
  # a smaller and faster module than emscripten's JavaScript emulation
  # (-fexceptions), which calls out to JavaScript around every call that may
  # throw. It needs Chrome/Edge 95, Firefox 100, Safari 15.2 or node 17 and later.
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
  set(camtune_target_folder wasm32-emscripten)
  set(camtune_deps_mode --wasm)
else()
  set(camtune_target_folder mingw-w64-x86_64)
  set(camtune_deps_mode "")
endif()
set(CAMTUNE_TARGET_DEPS_DIR "${camtune_cache_dir}/${camtune_target_folder}" CACHE PATH
  "Where libsodium and expat for the target are built and kept (scripts/windows-deps.sh)")
set(camtune_target_deps lib/libsodium.a lib/libexpat.a licenses/libsodium.txt licenses/expat.txt)
foreach(file IN LISTS camtune_target_deps)
  if(NOT EXISTS "${CAMTUNE_TARGET_DEPS_DIR}/${file}")
    message(STATUS "Building libsodium and expat for the target into ${CAMTUNE_TARGET_DEPS_DIR} (once)")
    execute_process(COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/windows-deps.sh" ${camtune_deps_mode} "${CAMTUNE_TARGET_DEPS_DIR}"
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "libsodium and expat for the target could not be built (scripts/windows-deps.sh)")
    endif()
    break()
  endif()
endforeach()
# The headers declare the functions as a DLL's unless told the library is static.
add_library(PkgConfig::SODIUM STATIC IMPORTED GLOBAL)
set_target_properties(PkgConfig::SODIUM PROPERTIES
  IMPORTED_LOCATION "${CAMTUNE_TARGET_DEPS_DIR}/lib/libsodium.a"
  INTERFACE_INCLUDE_DIRECTORIES "${CAMTUNE_TARGET_DEPS_DIR}/include"
  INTERFACE_COMPILE_DEFINITIONS SODIUM_STATIC)
# find_package(EXPAT) (CMake's own FindEXPAT) finds this library and keeps
# this target.
add_library(EXPAT::EXPAT STATIC IMPORTED GLOBAL)
set_target_properties(EXPAT::EXPAT PROPERTIES
  IMPORTED_LOCATION "${CAMTUNE_TARGET_DEPS_DIR}/lib/libexpat.a"
  INTERFACE_INCLUDE_DIRECTORIES "${CAMTUNE_TARGET_DEPS_DIR}/include"
  INTERFACE_COMPILE_DEFINITIONS XML_STATIC)
set(EXPAT_INCLUDE_DIR "${CAMTUNE_TARGET_DEPS_DIR}/include" CACHE PATH "expat's headers for the target" FORCE)
set(EXPAT_LIBRARY "${CAMTUNE_TARGET_DEPS_DIR}/lib/libexpat.a" CACHE FILEPATH "expat for the target" FORCE)

if(CAMTUNE_BUILD_TESTS)
  # GoogleTest from Debian's own sources (package googletest), built with the
  # target's compiler and the project's flags. Nothing is downloaded.
  set(CAMTUNE_GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest's sources (package googletest)")
  if(NOT EXISTS "${CAMTUNE_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "${CAMTUNE_GOOGLETEST_SOURCE_DIR} holds no GoogleTest sources: run scripts/install-deps.sh")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory("${CAMTUNE_GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  camtune_provide_package(GTest)
endif()

# The test programs run under wine through a wrapper that gives them the build
# folder's own wine prefix and keeps one wine server for the whole run.
if(CMAKE_CROSSCOMPILING AND CAMTUNE_WINE)
  set(CAMTUNE_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
  # Qt's offscreen platform on Windows takes its fonts from one folder (Qt's
  # QT_QPA_FONTDIR), not from the system: without it every glyph is an empty
  # box as wide as the font is high. The folder gets the faces the Linux suites
  # get from fontconfig: DejaVu Sans, and WenQuanYi Micro Hei for Chinese.
  set(CAMTUNE_WINE_FONT_DIR "")
  if(NOT CAMTUNE_CORE_ONLY AND CAMTUNE_BUILD_TESTS)
    file(GLOB test_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
    if(NOT test_fonts)
      message(FATAL_ERROR "no DejaVu Sans in /usr/share/fonts/truetype/dejavu for the tests: run scripts/install-deps.sh")
    endif()
    set(CAMTUNE_WINE_FONT_DIR "${CMAKE_BINARY_DIR}/test-fonts")
    file(REMOVE_RECURSE "${CAMTUNE_WINE_FONT_DIR}")
    file(MAKE_DIRECTORY "${CAMTUNE_WINE_FONT_DIR}")
    foreach(font IN LISTS test_fonts)
      get_filename_component(name "${font}" NAME)
      file(CREATE_LINK "${font}" "${CAMTUNE_WINE_FONT_DIR}/${name}" SYMBOLIC)
    endforeach()
  endif()
  configure_file(cmake/wine-run.sh.in "${CMAKE_BINARY_DIR}/wine-run.sh" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run.sh")
  # The prefix is made by the build, once (some seconds), so that no test and
  # no listing of tests waits for it.
  if(CAMTUNE_BUILD_TESTS)
    add_custom_command(OUTPUT "${CAMTUNE_WINE_PREFIX}/system.reg"
      COMMAND "${CMAKE_CROSSCOMPILING_EMULATOR}" cmd /c exit
      COMMENT "Making the wine prefix for the tests: ${CAMTUNE_WINE_PREFIX}")
    add_custom_target(wine_prefix ALL DEPENDS "${CAMTUNE_WINE_PREFIX}/system.reg")
  endif()
endif()

