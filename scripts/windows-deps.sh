#!/usr/bin/env bash
# Builds the C libraries the programs link for 64-bit Windows (mingw-w64,
# static) from Debian's own source packages, once, into the folder given as the
# first argument (default: camtune/mingw-w64-x86_64 in the user's cache folder,
# outside the clone, so that every clone shares one build): libsodium
# (the parameter access hash) and expat (the mobile provider database). Debian
# ships no Windows build of either. Each library's Debian copyright record goes
# to licenses/ there, for the installer.
#
#   scripts/windows-deps.sh [--wasm] [FOLDER]
#
# With --wasm the same two libraries are built for WebAssembly instead, with
# Debian's emscripten (the web build; default folder camtune/wasm32-emscripten).
#
# The sources come through scripts/debian-source.sh (checked against Debian's
# archive key). The Windows builds' configure step runs this when a library is
# missing; it can also be run by hand. Concurrent runs wait for each other.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
if [[ "${1:-}" == --wasm ]]; then
  shift
  host=wasm32-unknown-emscripten
  folder=wasm32-emscripten
  # emconfigure and emmake hand configure and make emscripten's compiler and
  # tools; its linker runs node scripts that need Debian's acorn.
  export NODE_PATH=/usr/share/nodejs
  run=(emconfigure)
  make_run=(emmake)
  tools=(emconfigure emmake emcc)
  # libsodium: no assembly, no threads and no stack protector in WebAssembly.
  sodium_options=(--disable-asm --without-pthreads --disable-ssp --disable-pie)
else
  host=x86_64-w64-mingw32
  folder=mingw-w64-x86_64
  run=(env CC="$host-gcc-posix")
  make_run=()
  tools=("$host-gcc-posix")
  sodium_options=()
fi
prefix="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/camtune/$folder}"

mkdir -p "$prefix"
exec 9>"$prefix/.lock"
flock 9

for tool in autoreconf libtoolize "${tools[@]}" make; do
  command -v "$tool" >/dev/null || { echo "windows-deps: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

# build <source package> <library> <folder of the autotools project in the source> [configure options...]
build() {
  local package="$1" library="$2" folder="$3"
  shift 3
  [[ -f "$prefix/lib/$library" && -f "$prefix/licenses/$package.txt" ]] && return 0
  local work="$prefix/.work-$package"
  bash "$repo/scripts/debian-source.sh" "$package" "$work/source" "$work/fetch"
  echo "windows-deps: building $package for $host into $prefix"
  (
    cd "$work/source/$folder"
    # The upstream tarballs carry no configure script; Debian's builds make it too.
    autoreconf -fi
    "${run[@]}" ./configure --host="$host" --disable-shared --enable-static --prefix="$prefix" --quiet "$@"
    "${make_run[@]}" make -j"$(nproc)" --quiet
    "${make_run[@]}" make --quiet install
  ) >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
  mkdir -p "$prefix/licenses"
  cp "$work/source/debian/copyright" "$prefix/licenses/$package.txt"
  rm -rf "$work"
}

build libsodium libsodium.a . "${sodium_options[@]}"
build expat libexpat.a expat --without-xmlwf --without-examples --without-tests --without-docbook
echo "windows-deps: done"
