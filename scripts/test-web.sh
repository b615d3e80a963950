#!/usr/bin/env bash
# Builds the layers without Qt and the page's binding as WebAssembly (Debian's
# emscripten, preset "web") and runs their tests under node. The first
# configure also builds libsodium and expat for WebAssembly once, outside the
# clone (scripts/windows-deps.sh --wasm). The Linux camtune-cli is built too,
# for the binding's and the page's tests, which compare the bytes both write;
# the page's test drives Debian's headless chromium and photographs the page
# into build-web (page-360.png, page-desktop.png, page-desktop-dark.png).
# Ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-cross.sh web
ctest --preset web -j"$(nproc)"
