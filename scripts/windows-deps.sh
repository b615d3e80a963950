#!/usr/bin/env bash
# Builds the C libraries the programs link for 64-bit Windows (mingw-w64,
# static) from Debian's own source packages, once, into the folder given as the
# first argument (default: camtune/mingw-w64-x86_64 in the user's cache folder,
# outside the clone, so that every clone shares one build): libsodium
# (the parameter access hash) and expat (the mobile provider database). Debian
# ships no Windows build of either. Each library's Debian copyright record goes
# to licenses/ there, for the installer.
#
# The sources come through scripts/debian-source.sh (checked against Debian's
# archive key). The Windows builds' configure step runs this when a library is
# missing; it can also be run by hand. Concurrent runs wait for each other.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/camtune/mingw-w64-x86_64}"
host=x86_64-w64-mingw32

mkdir -p "$prefix"
exec 9>"$prefix/.lock"
flock 9

for tool in autoreconf libtoolize "$host-gcc-posix" make; do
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
    ./configure --host="$host" CC="$host-gcc-posix" --disable-shared --enable-static --prefix="$prefix" --quiet "$@"
    make -j"$(nproc)" --quiet
    make --quiet install
  ) >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
  mkdir -p "$prefix/licenses"
  cp "$work/source/debian/copyright" "$prefix/licenses/$package.txt"
  rm -rf "$work"
}

build libsodium libsodium.a .
build expat libexpat.a expat --without-xmlwf --without-examples --without-tests --without-docbook
echo "windows-deps: done"
