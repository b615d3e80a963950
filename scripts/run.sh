#!/usr/bin/env bash
# Set up, build and start the camtune desktop program; camtune-cli is built
# beside it (build/src/cli/camtune-cli). Builds the two programs alone, in the
# tree scripts/test.sh builds the rest in (preset "default", build/).
#
#   bash scripts/run.sh [FILE]              on a desktop (X11 or Wayland)
#   bash scripts/run.sh --headless [FILE]   without one: installs Xvfb and
#                                           starts the program on a virtual screen
# FILE, if given, is loaded as the window opens.
set -euo pipefail
cd "$(dirname "$0")/.."
headless=0
if [[ "${1:-}" == "--headless" ]]; then
  headless=1
  shift
fi
if ((headless)); then
  bash scripts/install-deps.sh --program-headless
else
  bash scripts/install-deps.sh --program
fi
cmake --preset default
cmake --build --preset default --target camtune camtune-cli
echo "run.sh: built build/src/app/camtune and build/src/cli/camtune-cli"
if ((headless)); then
  echo "run.sh: starting camtune on a virtual screen (Xvfb); Ctrl+C ends it"
  exec xvfb-run -a ./build/src/app/camtune "$@"
fi
status=0
./build/src/app/camtune "$@" || status=$?
if ((status == 2)) && [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no display here; start it from a desktop, or on a virtual screen with:" >&2
  echo "    bash scripts/run.sh --headless" >&2
fi
exit "$status"
