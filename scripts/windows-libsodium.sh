#!/usr/bin/env bash
# Builds libsodium for 64-bit Windows (mingw-w64, static) from Debian's own
# source package, once, into the folder given as the first argument (default:
# .deps/mingw-w64-x86_64 in the repository). camtune-cli's hash-password needs
# it, and Debian ships no Windows build of it.
#
# The source comes through apt with a private state folder, so the system's apt
# configuration is neither read nor changed: apt checks the Sources index
# against Debian's archive key and every downloaded file against that index.
#
# The Windows build's configure step runs this when the library is missing; it
# can also be run by hand. Concurrent runs wait for each other.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:-$repo/.deps/mingw-w64-x86_64}"
host=x86_64-w64-mingw32
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
suite="${CAMTUNE_DEBIAN_SUITE:-bookworm}"
mirror="${CAMTUNE_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

installed() { [[ -f "$prefix/lib/libsodium.a" && -f "$prefix/include/sodium.h" ]]; }

mkdir -p "$prefix"
exec 9>"$prefix/.lock"
flock 9
if installed; then
  exit 0
fi

for tool in apt-get dpkg-source autoreconf libtoolize flock "$host-gcc-posix" make; do
  command -v "$tool" >/dev/null || { echo "windows-libsodium: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[[ -f "$keyring" ]] || { echo "windows-libsodium: $keyring is missing (package debian-archive-keyring)" >&2; exit 1; }

work="$prefix/.work"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/etc" "$work/apt/cache/archives/partial" "$work/src" "$work/build"
cat >"$work/apt/etc/debian-src.sources" <<SOURCES
Types: deb-src
URIs: $mirror
Suites: $suite
Components: main
Signed-By: $keyring
SOURCES
apt_options=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$work/apt/etc"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -q
)
echo "windows-libsodium: fetching Debian's libsodium source ($suite)"
apt-get "${apt_options[@]}" update
(cd "$work/src" && apt-get "${apt_options[@]}" source --download-only libsodium)

# dpkg-source compares every file with the .dsc's checksums (the .dsc itself
# came checked through the signed index), unpacks the upstream tarball and
# applies Debian's patches (its security fixes among them).
shopt -s nullglob
dscs=("$work"/src/libsodium_*.dsc)
((${#dscs[@]} == 1)) || { echo "windows-libsodium: unexpected download: $(ls "$work/src")" >&2; exit 1; }
rmdir "$work/build"
dpkg-source --no-copy -x "${dscs[0]}" "$work/build" >"$work/unpack.log" 2>&1 || { cat "$work/unpack.log" >&2; exit 1; }
tarball_name="$(basename "${dscs[0]}" .dsc)"
echo "windows-libsodium: building $tarball_name for $host into $prefix"
(
  cd "$work/build"
  # The upstream tarball has no configure script; Debian's build makes it too.
  autoreconf -fi
  ./configure --host="$host" CC="$host-gcc-posix" --disable-shared --enable-static --prefix="$prefix" --quiet
  make -j"$(nproc)" --quiet
  make --quiet install
) >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
installed
rm -rf "$work"
echo "windows-libsodium: done"
