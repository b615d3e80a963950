#!/usr/bin/env bash
# Set up, build and run every test. Ends with ctest's summary.
# The build treats every compiler warning as an error (preset "ci"); another
# preset can be named as the first argument, e.g. "default" or "asan".
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-ci}"
bash scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
