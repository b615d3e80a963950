#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary
# root as dpkg would install it, and checks what a new user gets: every file in
# its standard place, the dependencies, and both programs running from there.
# Debian's own checker (lintian) must find no error and no warning in it, and
# the AppStream metadata must be valid for software centres (where lintian and
# appstreamcli are installed: the set-up script installs both). The desktop
# entry and the MIME type that file managers open the camera's file with are
# checked with the freedesktop tools.
# Usage: check-package.sh BUILD_DIR EXPECTED_VERSION
# Exit status 77 (skipped) where cpack or dpkg is missing.
set -euo pipefail
build="$1"
version="$2"
for tool in cpack dpkg dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "expected one .deb, found: ${debs[*]}"; exit 1; }
deb="${debs[0]}"

fail=0
expect() {  # expect WHAT EXPECTED ACTUAL
  if [[ "$2" != "$3" ]]; then
    printf '%s:\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
    fail=1
  fi
}

dpkg -x "$deb" "$work/root"
expect "installed files" "./usr/bin/camtune
./usr/bin/camtune-cli
./usr/share/applications/camtune.desktop
./usr/share/bash-completion/completions/camtune-cli
./usr/share/doc/camtune/changelog.gz
./usr/share/doc/camtune/copyright
./usr/share/fish/vendor_completions.d/camtune-cli.fish
./usr/share/icons/hicolor/128x128/apps/camtune.png
./usr/share/icons/hicolor/16x16/apps/camtune.png
./usr/share/icons/hicolor/24x24/apps/camtune.png
./usr/share/icons/hicolor/256x256/apps/camtune.png
./usr/share/icons/hicolor/32x32/apps/camtune.png
./usr/share/icons/hicolor/48x48/apps/camtune.png
./usr/share/icons/hicolor/64x64/apps/camtune.png
./usr/share/icons/hicolor/scalable/apps/camtune.svg
./usr/share/man/man1/camtune-cli.1.gz
./usr/share/man/man1/camtune.1.gz
./usr/share/metainfo/io.github.camtune.camtune.metainfo.xml
./usr/share/mime/packages/camtune.xml
./usr/share/zsh/vendor-completions/_camtune-cli" "$(cd "$work/root" && find . -type f | LC_ALL=C sort)"

expect "package name and version" "camtune $version" "$(dpkg-deb -f "$deb" Package Version | awk -F': ' '{printf "%s%s", sep, $2; sep=" "}')"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6widgets6 qt6-qpa-plugins libsodium23 libc6; do
  [[ "$depends" == *"$lib"* ]] || { echo "Depends lacks $lib: $depends"; fail=1; }
done
recommends="$(dpkg-deb -f "$deb" Recommends)"
[[ "$recommends" == *mobile-broadband-provider-info* ]] || { echo "Recommends lacks the provider database: $recommends"; fail=1; }

expect "camtune-cli --version from the unpacked package" "camtune-cli $version" \
  "$("$work/root/usr/bin/camtune-cli" --version 2>&1)"
expect "camtune --version from the unpacked package, without a display" "camtune $version" \
  "$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "$work/root/usr/bin/camtune" --version 2>&1)"
"$work/root/usr/bin/camtune-cli" new "$work/menu.cfg"
expect "a file written by the packaged camtune-cli" "1792" "$(stat -c %s "$work/menu.cfg")"
desktop="$work/root/usr/share/applications/camtune.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail=1
fi
# "Open with camtune" in a file manager: the entry takes the file and names the
# type that the MIME file gives the camera's menu.cfg, in any letter case
# (shared-mime-info's globs are case-insensitive unless marked), and claims no
# other .cfg file.
expect "the desktop entry's command and file types" "Exec=camtune %f
MimeType=application/x-camtune-config;" "$(grep -E '^(Exec|MimeType)=' "$desktop")"
if command -v update-mime-database >/dev/null; then
  cp -r "$work/root/usr/share/mime" "$work/mime"
  update-mime-database "$work/mime"
  expect "the file names the MIME database matches" "50:application/x-camtune-config:menu.cfg" \
    "$(grep -v '^#' "$work/mime/globs2")"
else
  echo "not checked: update-mime-database (shared-mime-info) is not installed"
  fail=1
fi
metainfo="$work/root/usr/share/metainfo/io.github.camtune.camtune.metainfo.xml"
expect "newest release in the AppStream metadata" "$version" \
  "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" || fail=1
fi
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" || { echo "lintian finds errors or warnings in the package"; fail=1; }
fi
exit "$fail"
