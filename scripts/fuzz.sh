#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang + libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60) from
# its seed corpus. Inputs the run finds new go to build-fuzz/corpus/<target>/
# (the seeds in fuzz/corpus/ stay as they are); a crashing input is kept as
# build-fuzz/artifacts/<target>-crash-... and the script fails.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(record_fuzz text_fuzz windows_fuzz cli_fuzz)

bash scripts/install-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz

mkdir -p build-fuzz/artifacts
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t-")
  case "$t" in
    # Files longer than the record, and command lines before a file.
    record_fuzz | cli_fuzz) options+=(-max_len=4096) ;;
    windows_fuzz) options+=(-max_len=1792) ;;
  esac
  echo "== $t: ${seconds} s"
  start=$SECONDS
  # fuzz/lsan.supp: leaks of libraries we do not own (fontconfig, under Qt).
  if ! LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" "./build-fuzz/fuzz/$t" "${options[@]}" "build-fuzz/corpus/$t" "fuzz/corpus/$t" 2>"build-fuzz/$t.log"; then
    status=1
    tail -n 60 "build-fuzz/$t.log"
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb|new_units_added)' "build-fuzz/$t.log" || true
  echo "== $t: done in $((SECONDS - start)) s"
done
exit "$status"
