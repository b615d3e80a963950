#!/usr/bin/env bash
# Set up, build and run every test. Ends with ctest's summary. The README's
# command (preset "default") then runs the core's WebAssembly suites and the
# page's browser test too (scripts/test-web.sh, its own ctest summary); CI runs
# those as a step of its own.
# Builds in the same tree as scripts/run.sh (preset "default", build/), so a
# newcomer who runs both compiles everything once. CI names its preset, "ci"
# (warnings as errors, build-ci/); another preset can be named the same way,
# e.g. "asan".
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
if [[ "$preset" == default ]]; then
  bash scripts/test-web.sh
fi
