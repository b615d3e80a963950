#!/usr/bin/env bash
# Checks the main window through the real accessibility bus (AT-SPI), as a
# screen reader meets it: a virtual X server, a session bus with the AT-SPI
# bus behind it, the program built by the given build directory (default
# build-ci), and scripts/atspi_check.py as the screen reader.
#   bash scripts/check-atspi.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build-ci}/src/app/camtune"
[[ -x "$program" ]] || { echo "no program at $program: build it first" >&2; exit 1; }

# The inner part runs inside the X server and the session bus.
if [[ "${CAMTUNE_ATSPI_INNER:-}" != 1 ]]; then
  export CAMTUNE_ATSPI_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash "$0" "$@"
fi

# Qt talks to the accessibility bus only when asked to (no desktop here asks).
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
"$program" &
app=$!
trap 'kill "$app" "$launcher" 2>/dev/null || true' EXIT
/usr/bin/python3 scripts/atspi_check.py
