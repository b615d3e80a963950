#!/usr/bin/env bash
# camtune-cli batch on a table of N rows (10,000 by default) next to copying N
# files of 1792 bytes with one `cp` followed by `sync`, side by side in one run,
# in the same folder (so on the same file system). Both end with everything on
# the device: batch writes each file by a replace and flushes once (syncfs); the
# copy is flushed by sync. The two run in turn (batch, copy, batch, copy ...) and
# the ratio is taken pair by pair, so that a machine whose speed drifts during
# the run still gives a fair one. Prints the medians, files per second, the
# median of the pairs' ratios (goal: batch within 1.3 times the copy) and
# batch's peak memory.
#
#   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMTUNE_BUILD_TESTS=OFF
#   cmake --build build-bench --target camtune-cli
#   bash bench/batch-vs-cp.sh build-bench/src/cli/camtune-cli [rows] [runs] [folder]
set -euo pipefail
export LC_ALL=C
cli="${1:-build-bench/src/cli/camtune-cli}"
rows="${2:-10000}"
runs="${3:-5}"
dir="$(mktemp -d "${4:-${TMPDIR:-/tmp}}/camtune-batch.XXXXXX")"
trap 'rm -rf "$dir"' EXIT

"$cli" set --new "$dir/template.cfg" "Carrier=United Kingdom/Vodafone" SmtpType=Gmail "CaptureInterval=5 min"
{
  echo "File,SerialNumber,OrgName,Timer1Off,Timer1Start,Timer1Stop"
  for ((i = 1; i <= rows; i++)); do printf 'cam%05d.cfg,%04d,CAM%05d,On,6:00,18:30\n' "$i" $((i % 10000)) "$i"; done
} >"$dir/table.csv"
sed -i 's/,0000,/,0001,/' "$dir/table.csv"  # "0000" is refused as a null serial number
mkdir "$dir/source"
for ((i = 1; i <= rows; i++)); do cp "$dir/template.cfg" "$dir/source/cam$(printf %05d "$i").cfg"; done
sync

# Microseconds a command takes.
elapsed() {
  local start=${EPOCHREALTIME/./}
  "$@"
  local end=${EPOCHREALTIME/./}
  echo $((end - start))
}
copy_and_sync() { cp -r "$dir/source" "$dir/copy" && sync; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$dir/batch.us"
: >"$dir/cp.us"
: >"$dir/ratio"
for ((r = 0; r < runs; r++)); do
  rm -rf "$dir/out" "$dir/copy"
  sync
  b="$(elapsed "$cli" batch "$dir/template.cfg" "$dir/table.csv" "$dir/out")"
  c="$(elapsed copy_and_sync)"
  echo "$b" >>"$dir/batch.us"
  echo "$c" >>"$dir/cp.us"
  awk -v b="$b" -v c="$c" 'BEGIN { printf "%.4f\n", b / c }' >>"$dir/ratio"
done
[[ $(ls "$dir/out" | wc -l) -eq $rows ]] || { echo "batch wrote $(ls "$dir/out" | wc -l) files, not $rows" >&2; exit 1; }

peak="n/a"
if [[ -x /usr/bin/time ]]; then
  rm -rf "$dir/out"
  peak="$(/usr/bin/time -f %M "$cli" batch "$dir/template.cfg" "$dir/table.csv" "$dir/out" 2>&1 >/dev/null | tail -1) KiB"
fi
awk -v b="$(median <"$dir/batch.us")" -v c="$(median <"$dir/cp.us")" -v n="$rows" -v runs="$runs" -v peak="$peak" \
  -v ratio="$(median <"$dir/ratio")" -v spread="$(sort -g "$dir/ratio" | sed -n '1p;$p' | paste -sd-)" 'BEGIN {
  printf "%-34s median %9.1f ms  %8.0f files/s  (%d runs)\n", "camtune-cli batch", b / 1000, n / (b / 1e6), runs
  printf "%-34s median %9.1f ms  %8.0f files/s  (%d runs)\n", "cp -r (1792-byte files) + sync", c / 1000, n / (c / 1e6), runs
  printf "ratio batch / (cp + sync)          %.2f (median of %d pairs, lowest-highest %s)\n", ratio, runs, spread
  printf "camtune-cli batch peak memory      %s\n", peak
}'
