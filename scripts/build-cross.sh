#!/usr/bin/env bash
# The steps before a cross build's tests (scripts/test-windows.sh,
# scripts/test-web.sh): installs what is missing, brings the Linux camtune-cli
# up to date (build-ci, as the test script makes it), which their tests compare
# the other program's bytes with, then configures and builds the given preset.
#
#   scripts/build-cross.sh PRESET
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci --target camtune-cli
cmake --preset "$1"
cmake --build --preset "$1"
