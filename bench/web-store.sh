#!/usr/bin/env bash
# The core's store of a record (bench/StoreLoop.cpp: the defaults, two settings
# through the main window's form, a carrier on the MMS / 4G page, the 1792 file
# bytes), STORES times in a loop, built as WebAssembly and run under node next
# to the same source built for this machine, both at -O3 (Release). Each program
# times its loop in-process (steady_clock), so neither start-up nor the loading
# of the .wasm is in the figures. The two run in turn (native, wasm, native ...),
# RUNS times, each run a few loops of which the fastest counts; prints each
# side's median, stores per second and the ratio of the medians (goal: wasm
# within 2 times native). First it checks that both write the bytes camtune-cli
# writes for the same settings.
#
#   bash bench/web-store.sh [STORES] [RUNS]
#
# It builds what it needs: the native program in build-bench (configured here
# as at the top of the other scripts if it is not there), the WebAssembly one in
# build-web (preset web, which must be configured: bash scripts/test-web.sh
# or cmake --preset web).
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
stores="${1:-10000}"
runs="${2:-7}"
loops=3

[[ -f build-bench/build.ninja ]] ||
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMTUNE_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target camtune_store_loop camtune-cli >/dev/null
[[ -f build-web/build.ninja ]] || cmake --preset web >/dev/null
cmake --build --preset web --target camtune_store_loop >/dev/null
native=(build-bench/bench/camtune_store_loop)
# node 20's fetch() cannot read the .wasm from a file path; the loader reads it
# from the file itself without it.
wasm=(node --no-experimental-fetch build-web/camtune_store_loop.js)

dir="$(mktemp -d "${TMPDIR:-/tmp}/camtune-web-store.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
build-bench/src/cli/camtune-cli set --new "$dir/cli.cfg" ImageSize=0 "CaptureInterval=5 min" \
  "Carrier=United Kingdom/Vodafone"
wanted="$(od -An -v -tx1 "$dir/cli.cfg" | tr -d ' \n')"
for side in native wasm; do
  declare -n cmd="$side"
  if [[ "$("${cmd[@]}" --dump)" != "$wanted" ]]; then
    echo "the $side store's bytes are not camtune-cli's for the same settings" >&2
    exit 1
  fi
done

# The fastest of a run's loops, in milliseconds.
fastest() { "$@" "$stores" "$loops" | awk '/^run / { ms = $(NF - 1); if (best == "" || ms < best) best = ms } END { print best }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$dir/native.ms"
: >"$dir/wasm.ms"
for ((i = 1; i <= runs; i++)); do
  fastest "${native[@]}" >>"$dir/native.ms"
  fastest "${wasm[@]}" >>"$dir/wasm.ms"
done
native_ms="$(median <"$dir/native.ms")"
wasm_ms="$(median <"$dir/wasm.ms")"
printf "%d stores, median of %d runs (each the fastest of %d loops)\n" "$stores" "$runs" "$loops"
printf "  native  %9.2f ms  %10.0f stores/s   runs: %s\n" "$native_ms" \
  "$(awk -v n="$stores" -v ms="$native_ms" 'BEGIN { print n * 1000 / ms }')" "$(paste -sd' ' "$dir/native.ms")"
printf "  wasm    %9.2f ms  %10.0f stores/s   runs: %s\n" "$wasm_ms" \
  "$(awk -v n="$stores" -v ms="$wasm_ms" 'BEGIN { print n * 1000 / ms }')" "$(paste -sd' ' "$dir/wasm.ms")"
printf "  wasm / native  %.2fx (goal <= 2x)\n" "$(awk -v a="$wasm_ms" -v b="$native_ms" 'BEGIN { print a / b }')"
