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
bash scripts/build-cross.sh windows
bash scripts/wine-ctest.sh windows
