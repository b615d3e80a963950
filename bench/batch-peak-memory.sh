#!/usr/bin/env bash
# Peak memory (largest resident set, from /usr/bin/time) of camtune-cli batch
# writing one file per row of a table of N rows (200,000 by default), with the
# table named as a file and with it piped on standard input. A batch keeps each
# row's output name and a number per row, so the figure grows with N by little
# more than the names.
#
#   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMTUNE_BUILD_TESTS=OFF
#   cmake --build build-bench --target camtune-cli
#   bash bench/batch-peak-memory.sh build-bench/src/cli/camtune-cli [rows] [folder]
set -euo pipefail
export LC_ALL=C
cli="${1:-build-bench/src/cli/camtune-cli}"
rows="${2:-200000}"
[[ -x "$cli" ]] || { echo "missing $cli (build it first, see the top of $0)" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "no /usr/bin/time (apt-get install time, or scripts/install-deps.sh)" >&2; exit 2; }
dir="$(mktemp -d "${3:-${TMPDIR:-/tmp}}/camtune-batch-memory.XXXXXX")"
trap 'rm -rf "$dir"' EXIT

"$cli" set --new "$dir/template.cfg" "Carrier=United Kingdom/Vodafone" SmtpType=Gmail "CaptureInterval=5 min"
awk -v rows="$rows" 'BEGIN {
  print "File,SerialNumber,OrgName,Timer1Off,Timer1Start,Timer1Stop"
  for (i = 1; i <= rows; i++) printf "cam%06d.cfg,%04d,CAM%05d,On,6:00,18:30\n", i, i % 9999 + 1, i % 100000
}' >"$dir/table.csv"

# Largest resident set of one batch into a new folder, in KiB.
peak_kib() {
  rm -rf "$dir/out"
  /usr/bin/time -o "$dir/time" -f %M "$@" >/dev/null
  [[ $(find "$dir/out" -maxdepth 1 -name 'cam*.cfg' | wc -l) -eq $rows ]] || { echo "batch did not write $rows files" >&2; exit 1; }
  cat "$dir/time"
}
file_kib="$(peak_kib "$cli" batch "$dir/template.cfg" "$dir/table.csv" "$dir/out")"
pipe_kib="$(peak_kib "$cli" batch "$dir/template.cfg" /dev/stdin "$dir/out" < <(cat "$dir/table.csv"))"
printf "camtune-cli batch, %d rows, table from a file   %8.1f MiB\n" "$rows" "$(awk -v k="$file_kib" 'BEGIN { print k / 1024 }')"
printf "camtune-cli batch, %d rows, table from a pipe   %8.1f MiB\n" "$rows" "$(awk -v k="$pipe_kib" 'BEGIN { print k / 1024 }')"
