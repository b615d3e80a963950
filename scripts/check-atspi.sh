#!/usr/bin/env bash
# Checks the main window through the real accessibility bus (AT-SPI), as a
# screen reader meets it: a virtual X server, a session bus with the AT-SPI
# bus behind it, the program built by the given build directory (default
# build-ci), and scripts/atspi_check.py as the screen reader. Then, where Orca
# is installed, Orca itself: it runs with the program again, controls are
# focused and keys typed (xdotool), and scripts/orca_check.py reads what it
# said from its debug log.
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
# The program speaks English here, whatever the machine's language.
export LANGUAGE=en LC_ALL=C.UTF-8
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
pids=("$launcher")
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
status=0
/usr/bin/python3 scripts/atspi_check.py "$program" || status=1

if ! command -v orca >/dev/null; then
  echo "SKIP what Orca says: orca is not installed (scripts/install-deps.sh installs it)"
  exit "$status"
fi
/usr/bin/python3 scripts/orca_check.py "$program" || status=1
exit "$status"
