#!/usr/bin/env bash
# Fetches one of Debian's source packages and unpacks it, checked, with
# Debian's patches applied:
#
#   scripts/debian-source.sh <package>[=<version>] <folder to unpack into> <work folder>
#
# apt runs with a private state in the work folder, so the system's apt
# configuration is neither read nor changed: apt checks the Sources index
# against Debian's archive key and every downloaded file against that index,
# and dpkg-source checks the tarballs against the .dsc and applies Debian's
# patches (its security fixes among them). The uploader's own signature on the
# .dsc cannot be checked without the uploader's key ("No public key"); the
# chain from the signed index down is what vouches for the files.
#
# The Windows builds of the libraries the programs link (scripts/windows-deps.sh)
# take their sources from here; nothing else is downloaded.
set -euo pipefail

package="$1"
unpack="$2"
work="$3"
suite="${CAMTUNE_DEBIAN_SUITE:-bookworm}"
mirror="${CAMTUNE_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
name="${package%%=*}"

for tool in apt-get dpkg-source; do
  command -v "$tool" >/dev/null || { echo "debian-source: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[[ -f "$keyring" ]] || { echo "debian-source: $keyring is missing (package debian-archive-keyring)" >&2; exit 1; }

rm -rf "$work" "$unpack"
mkdir -p "$work/apt/lists/partial" "$work/apt/etc" "$work/apt/cache/archives/partial" "$work/src"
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
log="$work/fetch.log"
apt-get "${apt_options[@]}" update >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
(cd "$work/src" && apt-get "${apt_options[@]}" source --download-only "$package") >>"$log" 2>&1 ||
  { cat "$log" >&2; exit 1; }
shopt -s nullglob
dscs=("$work/src/${name}"_*.dsc)
((${#dscs[@]} == 1)) || { echo "debian-source: unexpected download: $(ls "$work/src")" >&2; exit 1; }
dpkg-source --no-copy -x "${dscs[0]}" "$unpack" >>"$log" 2>&1 || { cat "$log" >&2; exit 1; }
echo "debian-source: $(basename "${dscs[0]}" .dsc) unpacked into $unpack" >&2
