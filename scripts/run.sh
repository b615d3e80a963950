#!/usr/bin/env bash
# Set up, build and start the camtune desktop program (needs a display).
# Builds the program alone, in the tree scripts/test.sh builds the rest in
# (preset "default", build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --program
cmake --preset default
cmake --build --preset default --target camtune
exec ./build/src/app/camtune "$@"
