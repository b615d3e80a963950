#!/usr/bin/env bash
# Builds the layers without Qt and camtune-cli for 64-bit Windows (mingw-w64,
# preset "windows") and runs their tests as Windows programs under wine, in a
# wine prefix of their own inside build-windows (made on first use), without a
# display. The first configure also builds libsodium and expat for Windows
# once, outside the clone (scripts/windows-deps.sh). The Linux camtune-cli is
# built too, for the test that compares the two programs' output byte for byte.
# Ends with ctest's summary (scripts/wine-ctest.sh: a case wine did not start runs once more).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The comparison test runs the Linux camtune-cli from the same sources next to
# the Windows one: bring it up to date first (build-ci, as the test script makes it).
cmake --preset ci >/dev/null
cmake --build --preset ci --target camtune-cli
cmake --preset windows
cmake --build --preset windows
bash scripts/wine-ctest.sh windows
