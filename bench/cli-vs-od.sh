#!/usr/bin/env bash
# Whole-process time of `camtune-cli show FILE` next to `od -An -tx1 FILE` on the
# same 1792-byte file, measured side by side in one run. Fleet scripts start
# the tool thousands of times, so its start-up is what counts; the aim is to
# stay within 1.1 times od.
#
#   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMTUNE_BUILD_TESTS=OFF
#   cmake --build build-bench --target camtune-cli camtune_bench
#   bash bench/cli-vs-od.sh build-bench/src/cli/camtune-cli [runs]
#
# With hyperfine installed it does the timing; otherwise the two commands run in
# turns, timed by the shell's own clock (no extra process), and the medians and
# their ratio are printed.
set -euo pipefail
export LC_ALL=C
cli="${1:-build-bench/src/cli/camtune-cli}"
runs="${2:-500}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
file="$dir/menu.cfg"
"$cli" new "$file"

if command -v hyperfine >/dev/null 2>&1; then
  hyperfine -N --warmup 20 --runs "$runs" "od -An -tx1 $file" "$cli show $file"
  exit 0
fi

# Microseconds one run of the command takes.
elapsed() {
  local start=${EPOCHREALTIME/./}
  "$@" >/dev/null
  local end=${EPOCHREALTIME/./}
  echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for _ in $(seq 20); do od -An -tx1 "$file" >/dev/null; "$cli" show "$file" >/dev/null; done  # warm-up
: >"$dir/od.us"
: >"$dir/cli.us"
for _ in $(seq "$runs"); do
  elapsed od -An -tx1 "$file" >>"$dir/od.us"
  elapsed "$cli" show "$file" >>"$dir/cli.us"
done
od_median=$(median <"$dir/od.us")
cli_median=$(median <"$dir/cli.us")
awk -v od="$od_median" -v cli="$cli_median" -v runs="$runs" 'BEGIN {
  printf "%-28s median %8.3f ms  (%d runs)\n", "od -An -tx1 FILE", od / 1000, runs
  printf "%-28s median %8.3f ms  (%d runs)\n", "camtune-cli show FILE", cli / 1000, runs
  printf "ratio camtune-cli / od       %.2f\n", cli / od
}'
