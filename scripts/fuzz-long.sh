#!/usr/bin/env bash
# The long fuzz run: every target for SECONDS each (default 1800, half an
# hour), continuing from what earlier runs found in build-fuzz/corpus/.
#   bash scripts/fuzz-long.sh [SECONDS] [TARGET...]
set -euo pipefail
seconds="${1:-1800}"
shift || true
exec bash "$(dirname "$0")/fuzz.sh" "$seconds" "$@"
