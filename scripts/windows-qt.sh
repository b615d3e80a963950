#!/usr/bin/env bash
# Builds a static Qt 6 (qtbase: Core, Gui, Widgets, Test) for 64-bit Windows
# with mingw-w64 from Debian's own qt6-base source package, once per machine,
# into a cache folder outside the clone that every clone reuses:
#
#   ${XDG_CACHE_HOME:-$HOME/.cache}/camtune/qt6-mingw-<Debian version>-<key>
#
# where <key> is a hash of this script's configure flags and toolchain, so a
# change of either builds a new Qt next to the old one. The Windows desktop
# build (preset "windows-desktop") runs this at configure time; it can also be
# run by hand. Concurrent runs wait for each other. Prints the folder on its
# last line of standard output; with --print-prefix it only prints the folder
# (built or not) and builds nothing.
#
# The host's Qt tools (moc, rcc, uic: package qt6-base-dev-tools, the same Qt
# version) do the code generation, so only the libraries and plugins are built
# for Windows: about 1,000 compiler runs, measured in cold CI runs at 12 minutes
# on two cores and about 3 on fifteen. Each
# runs through ccache when it is installed, so a rebuild after a lost cache
# folder costs little.
#
# The source comes through scripts/debian-source.sh, as libsodium's and expat's
# do (scripts/windows-deps.sh): checked against Debian's archive key, with
# Debian's patches applied. Nothing else is downloaded.
set -euo pipefail

qt_version="${CAMTUNE_QT_DEBIAN_VERSION:-6.4.2+dfsg-10}"
suite="${CAMTUNE_DEBIAN_SUITE:-bookworm}"
host=x86_64-w64-mingw32

# What the program and its tests use and nothing more. Direct2D stays on (the
# default): without it Qt 6.4 leaves its DirectWrite font database out of QtGui
# while the windows platform plugin still calls it. The +dfsg tarball has no
# wintab or sqlite sources, hence no tablet events and no SQL. FreeType is
# needed by the offscreen platform plugin the tests use.
configure_flags=(
  -xplatform win32-g++ -static -static-runtime -release
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-libjpeg
  -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-xml
  -no-feature-concurrent -no-feature-vulkan -no-feature-tabletevent
  -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -qt-doubleconversion
)

# GCC's -fipa-ra lets a caller keep values in scratch registers across a call
# to a template or inline function whose copy it compiled itself; the linker
# keeps one copy of such a function for the whole program, maybe another
# object's, which may use those registers. Qt and camtune (the windows presets)
# are both built without it, so no caller relies on a copy it may not get.
compile_flags=(-fno-ipa-ra)

# Qt records its toolchain file in the installed qt.toolchain.cmake, so the
# file lives in the cache folder with the Qt it built, not in a clone.
toolchain="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $host-gcc-posix)
set(CMAKE_CXX_COMPILER $host-g++-posix)
set(CMAKE_RC_COMPILER $host-windres)
set(CMAKE_AR $host-gcc-ar-posix CACHE FILEPATH \"\")
set(CMAKE_RANLIB $host-gcc-ranlib-posix CACHE FILEPATH \"\")
set(CMAKE_FIND_ROOT_PATH /usr/$host)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
"

key="$(printf '%s\n' "$qt_version" "${configure_flags[@]}" "${compile_flags[@]}" "$toolchain" | sha256sum | cut -c1-12)"
cache_root="${CAMTUNE_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/camtune}"
prefix="$cache_root/qt6-mingw-${qt_version%%+*}-$key"

if [[ "${1:-}" == --print-prefix ]]; then
  echo "$prefix"
  exit 0
fi

installed() { [[ -f "$prefix/.complete" ]]; }
say() { echo "windows-qt: $*" >&2; }

mkdir -p "$cache_root"
exec 9>"$prefix.lock"
if ! flock -n 9; then
  say "another run is building $prefix; waiting for it"
  flock 9
fi
if installed; then
  echo "$prefix"
  exit 0
fi

for tool in flock cmake ninja "$host-g++-posix" /usr/lib/qt6/libexec/moc; do
  command -v "$tool" >/dev/null || { say "$tool is missing (scripts/install-deps.sh)"; exit 1; }
done
host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)"
[[ "${host_version%%+*}" == "${qt_version%%+*}" ]] || {
  say "the host's Qt tools (qt6-base-dev-tools ${host_version:-not installed}) must be Qt ${qt_version%%+*}"
  exit 1
}

work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work/build"
start=$SECONDS
say "fetching Debian's qt6-base $qt_version source ($suite)"
CAMTUNE_DEBIAN_SUITE="$suite" bash "$(dirname "$0")/debian-source.sh" "qt6-base=$qt_version" "$work/qtbase" "$work/fetch"
say "source fetched and checked in $((SECONDS - start)) s"

mkdir -p "$prefix/licenses"
printf '%s' "$toolchain" >"$prefix/mingw-w64-x86_64.cmake"
# What a program linked with this Qt carries to its users (the installer): Qt's
# licences and Debian's record of every part's copyright and licence.
cp "$work/qtbase/LICENSES/"{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only,Qt-GPL-exception-1.0}.txt "$prefix/licenses/"
cp "$work/qtbase/debian/copyright" "$prefix/licenses/copyright"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

log="$work/build.log"
say "configuring and building Qt for $host into $prefix (log: $log)"
(
  cd "$work/build"
  step=$SECONDS
  "$work/qtbase/configure" -prefix "$prefix" -qt-host-path /usr "${configure_flags[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_C_FLAGS="${compile_flags[*]}" -DCMAKE_CXX_FLAGS="${compile_flags[*]}" \
    "${launcher[@]}"
  echo "windows-qt: configure: $((SECONDS - step)) s"
  # Every compiler run must carry them, or the build is not the one the key names.
  for flag in "${compile_flags[@]}"; do
    awk -v flag="$flag" '
      /^build / { split($0, a, ": "); split(a[2], b, " "); rule = b[1] }
      /^  FLAGS = / && rule ~ /^(C|CXX)_COMPILER__/ { runs++; if (!index($0, flag)) bad++ }
      END { exit (runs == 0 || bad > 0) }' build.ninja ||
      { echo "windows-qt: not every compiler run in build.ninja has $flag"; exit 1; }
  done
  step=$SECONDS
  # Qt's precompiled headers are cacheable only with this sloppiness.
  CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime \
    cmake --build . --parallel "$(nproc)"
  echo "windows-qt: build: $((SECONDS - step)) s"
  cmake --install .
) >"$log" 2>&1 || { tail -60 "$log" >&2; say "failed, the whole log is in $log"; exit 1; }
grep '^windows-qt:' "$log" >&2 || true

for plugin in platforms/libqwindows.a platforms/libqoffscreen.a styles/libqwindowsvistastyle.a; do
  [[ -f "$prefix/plugins/$plugin" ]] || { say "$prefix/plugins/$plugin was not built"; exit 1; }
done
touch "$prefix/.complete"
rm -rf "$work"
say "done in $((SECONDS - start)) s: $prefix ($(du -sh "$prefix" | cut -f1))"
echo "$prefix"
