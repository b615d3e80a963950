#!/usr/bin/env bash
# A real window under wine, from the installer: installs camtune silently into
# a wine prefix of its own, starts the installed camtune.exe on an X server of
# its own (Xvfb) with Qt's windows platform plugin, finds the main window by
# its title, opens the MMS / 4G dialog by clicking its button as a user would,
# and takes a screenshot of each window. Fails, saying why, when a window does
# not appear.
#
#   scripts/windows-smoke.sh [camtune-VERSION-setup.exe [folder for the screenshots]]
#
# Defaults: the windows-desktop build's installer, and the build's smoke/
# folder, which also holds the wine prefix and the program's log (with Qt's
# font choices). Not part of ctest: it needs an X server and clicks by position.
set -euo pipefail
cd "$(dirname "$0")/.."

shopt -s nullglob
setups=(build-windows-desktop/camtune-*-setup.exe)
setup="${1:-${setups[0]:-build-windows-desktop/camtune-VERSION-setup.exe}}"
shots="${2:-build-windows-desktop/smoke}"
[[ -f "$setup" ]] || { echo "windows-smoke: $setup is missing: cmake --build --preset windows-desktop" >&2; exit 1; }
for tool in Xvfb xdotool xwd xwdtopnm pnmtopng wine; do
  command -v "$tool" >/dev/null || { echo "windows-smoke: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
mkdir -p "$shots"
shots="$(realpath "$shots")"
setup="$(realpath "$setup")"

export WINEPREFIX="$shots/wine-prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
echo "windows-smoke: installing $(basename "$setup") silently into $WINEPREFIX"
wine "$setup" /S >"$shots/install.log" 2>&1 </dev/null || { cat "$shots/install.log" >&2; exit 1; }
# The wine server and wine's desktop of the install have no display: the
# program must not join them.
wineserver -w
program="$WINEPREFIX/drive_c/Program Files/camtune/camtune.exe"
[[ -f "$program" ]] || { echo "windows-smoke: the installer put no camtune.exe in Program Files\\camtune" >&2; exit 1; }
# Qt's settings go as WINEQT_X: wine passes no QT_ variable to a Windows
# program (so that the host's Qt settings stay out) and gives WINEQT_X as QT_X.
export WINEQT_QPA_PLATFORM=windows
# Qt's own account of the fonts it finds and picks, in the log (a windowed
# program logs to the debugger otherwise).
export WINEQT_LOGGING_RULES="qt.qpa.fonts=true" WINEQT_FORCE_STDERR_LOGGING=1

work="$(mktemp -d)"
xvfb_pid=
camtune_pid=
cleanup() {
  [[ -n "$camtune_pid" ]] && kill "$camtune_pid" 2>/dev/null || true
  # The prefix's wine server and its background programs, then the X server.
  wineserver -k 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# An X server on the first free display number, which it reports itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "windows-smoke: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

wine "$program" >"$shots/camtune.log" 2>&1 </dev/null &
camtune_pid=$!

# The id of the visible window whose whole title matches this pattern, waiting
# up to three minutes (wine's first start in a prefix takes a while, longer on a
# busy machine).
window() {
  local title="$1" id
  for ((i = 0; i < 360; i++)); do
    id="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1 || true)"
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    kill -0 "$camtune_pid" 2>/dev/null || { echo "windows-smoke: camtune.exe ended: $(tail -20 "$shots/camtune.log")" >&2; return 1; }
    sleep 0.5
  done
  echo "windows-smoke: no window titled \"$title\" appeared; the windows there: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ',')" >&2
  return 1
}
shoot() {
  sleep 1  # the first paint
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng >"$2"
  echo "windows-smoke: $2"
}

# The main window's title names the program and its version.
main="$(window 'Ridgewatch-Camtune V[0-9.]+')"
shoot "$main" "$shots/main.png"

# The MMS / 4G button: the right column's second button, as the window lays it
# out (fractions of the window's size, so that the font's size matters little).
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --window "$main" $((WIDTH * 86 / 100)) $((HEIGHT * 77 / 100)) click 1
mms="$(window 'MMS / 4G Setup')"
shoot "$mms" "$shots/mms.png"
echo "windows-smoke: the main window and the MMS / 4G dialog were shown"
