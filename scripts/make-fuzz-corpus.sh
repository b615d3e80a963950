#!/usr/bin/env bash
# Rewrites the fuzz targets' seed corpus (fuzz/corpus/<target>/) from the
# program's own factory defaults, carrier catalogue and damaged-file cases.
# Run it after a change to the defaults, the layout or the catalogue, and
# commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target make_fuzz_corpus
./build-fuzz/fuzz/make_fuzz_corpus fuzz/corpus
