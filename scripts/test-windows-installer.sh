#!/usr/bin/env bash
# Installs the Windows installer silently under wine, as a user's Windows would:
# the programs, licences, Start menu entry and "Programs and Features" entry
# are where they belong, camtune.exe is offered in "Open with" for .cfg files
# without becoming their default, both installed programs answer --version,
# and the uninstaller, silent too, takes all of it away again.
#
#   scripts/test-windows-installer.sh <camtune-VERSION-setup.exe> <VERSION>
#
# Runs in the wine prefix named by WINEPREFIX (the windows-desktop test preset
# gives the build folder's own), without a display. The desktop build's test
# "installer" runs it.
set -euo pipefail

setup="$1"
version="$2"
: "${WINEPREFIX:?the wine prefix to install into}"
export WINEPREFIX WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset DISPLAY WAYLAND_DISPLAY
wine=wine

folder="$WINEPREFIX/drive_c/Program Files/camtune"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/camtune.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\camtune'
application='HKLM\Software\Classes\Applications\camtune.exe'
openWith='HKLM\Software\Classes\.cfg\OpenWithList\camtune.exe'
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# Runs a Windows program to its end, its output in a file: wine's own helper
# programs would hold a pipe open long after it ends.
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
run() { "$wine" "$@" >"$out" 2>&1 </dev/null; }
# The uninstaller starts a copy of itself from the temporary folder and ends at
# once; the copy removes the installed folder. Waits up to two minutes for that.
removed() {
  for ((i = 0; i < 240; i++)); do
    [[ -d "$folder" ]] || return 0
    sleep 0.5
  done
  return 1
}
registered() { run reg query "$key" /v "$1" && grep -q "$2" "$out"; }

# What an earlier, broken run may have left.
rm -rf "$folder" "$shortcut"
run reg delete "$key" /f || true
run reg delete "$application" /f || true
run reg delete "$openWith" /f || true

echo "installing $setup silently"
run "$setup" /S || fail "the installer ended with status $?: $(cat "$out")"
for file in camtune.exe camtune-cli.exe serviceproviders.xml uninstall.exe licenses/camtune.txt \
  licenses/Qt/LGPL-3.0-only.txt licenses/libsodium.txt licenses/expat.txt; do
  [[ -f "$folder/$file" ]] || fail "not installed: $file"
done
[[ -f "$shortcut" ]] || fail "no Start menu entry"
registered DisplayName camtune || fail "no \"Programs and Features\" entry"
registered DisplayVersion "$version" || fail "the \"Programs and Features\" entry's version is not $version"
registered UninstallString 'uninstall.exe' || fail "the \"Programs and Features\" entry names no uninstaller"
run reg query "$application\SupportedTypes" /v .cfg || fail "camtune.exe is not offered for .cfg files"
run reg query "$application\shell\open\command" /ve && grep -qF '"C:\Program Files\camtune\camtune.exe" "%1"' "$out" ||
  fail "camtune.exe is not opened with the file: $(cat "$out")"
run reg query "$openWith" || fail "camtune.exe is not in the \"Open with\" list of .cfg files"
# The default program of .cfg files is not the installer's to set.
if run reg query 'HKLM\Software\Classes\.cfg' /ve && grep -qi camtune "$out"; then
  fail "the installer made camtune the default program of .cfg files"
fi

for program in camtune-cli camtune; do
  run "$folder/$program.exe" --version || fail "$program.exe --version ended with status $?"
  [[ "$(tr -d '\r' <"$out")" == "$program $version" ]] || fail "$program.exe --version printed: $(cat "$out")"
done

echo "uninstalling silently"
run "$folder/uninstall.exe" /S || fail "the uninstaller ended with status $?: $(cat "$out")"
if ! removed; then
  fail "the uninstaller left the folder with: $(cd "$folder" && find . -mindepth 1 | tr '\n' ' ')"
fi
[[ ! -e "$shortcut" ]] || fail "the Start menu entry is still there"
run reg query "$key" && fail "the \"Programs and Features\" entry is still there"
run reg query "$application" && fail "the \"Open with\" registration is still there"
run reg query "$openWith" && fail "camtune.exe is still in the \"Open with\" list of .cfg files"

if ((failures)); then
  echo "installer: $failures check(s) failed" >&2
  exit 1
fi
echo "installer: installed, both programs answered, uninstalled without a trace"
