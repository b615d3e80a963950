#!/usr/bin/env bash
# Builds the whole desktop program, camtune-cli and the installer for 64-bit
# Windows (mingw-w64, static Qt, preset "windows-desktop") and runs the desktop
# suites and the installer's silent install and uninstall under wine, offscreen,
# in a wine prefix of the build folder's own. The first configure on a machine
# also builds the static Qt for Windows once (scripts/windows-qt.sh, some 35
# minutes on two cores; its progress goes to a log file it names).
# Ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset windows-desktop
cmake --build --preset windows-desktop
ctest --preset windows-desktop
