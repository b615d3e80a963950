#!/usr/bin/env bash
# Set up, build and run camtune's main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
./build/src/cli/camtune-cli new --force build/menu.cfg
./build/src/cli/camtune-cli show build/menu.cfg
