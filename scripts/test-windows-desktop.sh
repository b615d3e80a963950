#!/usr/bin/env bash
# Builds the whole desktop program, camtune-cli and the installer for 64-bit
# Windows (mingw-w64, static Qt, preset "windows-desktop") and runs the desktop
# suites and the installer's silent install and uninstall under wine, offscreen,
# in a wine prefix of the build folder's own. The first configure on a machine
# also builds the static Qt for Windows once (scripts/windows-qt.sh; measured
# in cold CI runs: 12 minutes on two cores, about 3 on fifteen; its progress
# goes to a log file it names).
# Ends with ctest's summary (scripts/wine-ctest.sh: a case wine did not start runs once more).
#
# Cases that still fail under wine are left out of the run by name, listed in
# open_faults, with this script saying so on every run; each one is an open
# fault, not a pass. With --all they run too. None is left out today.
set -euo pipefail
cd "$(dirname "$0")/.."
open_faults=()
bash scripts/install-deps.sh
cmake --preset windows-desktop
cmake --build --preset windows-desktop
if [[ "${1:-}" == --all || ${#open_faults[@]} -eq 0 ]]; then
  bash scripts/wine-ctest.sh windows-desktop
else
  exclude="$(IFS='|'; echo "${open_faults[*]}")"
  echo "==== test-windows-desktop: NOT RUN, open faults under wine (--all runs them): ${open_faults[*]}" >&2
  bash scripts/wine-ctest.sh windows-desktop -E "$exclude"
  echo "==== test-windows-desktop: NOT RUN, open faults under wine (--all runs them): ${open_faults[*]}" >&2
fi
