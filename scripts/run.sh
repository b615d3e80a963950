#!/usr/bin/env bash
# Set up, build and start the camtune desktop program (needs a display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
exec ./build/src/app/camtune "$@"
