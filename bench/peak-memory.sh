#!/usr/bin/env bash
# Peak memory (largest resident set, from /usr/bin/time -v) of:
#   - the desktop program's main window alone, and with every dialog opened once
#     (bench/AllDialogsRun.cpp: the six feature dialogs, the MMS / 4G dialog with
#     the parameter password prompt, the About box), once with the prompt
#     cancelled and once with the password typed, so that the argon2id check
#     (64 MiB of working memory by design) runs,
#   - the plain Qt dialog with the main window's controls (bench/MinimalDialog.cpp),
#     painted once, for reference,
#   - the same windows as the run with the prompt cancelled, opened the same way,
#     as plain QDialogs of stock Qt controls (bench/BareDialogsRun.cpp, from the
#     description that run writes), and camtune's ratio to them,
#   - camtune-cli batch writing 10,000 files (bench/batch-vs-cp.sh, one run).
# The windows run on the offscreen platform; each figure is the median of RUNS.
#
#   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMTUNE_BUILD_TESTS=OFF
#   cmake --build build-bench --target camtune_all_dialogs_run camtune_bare_dialogs_run camtune_minimal_dialog camtune-cli
#   bash bench/peak-memory.sh build-bench [runs]
set -euo pipefail
export LC_ALL=C
build="${1:-build-bench}"
runs="${2:-5}"
driver="$build/bench/camtune_all_dialogs_run"
minimal="$build/bench/camtune_minimal_dialog"
bare="$build/bench/camtune_bare_dialogs_run"
cli="$build/src/cli/camtune-cli"
for program in "$driver" "$minimal" "$bare" "$cli"; do
  [[ -x "$program" ]] || { echo "missing $program (build it first, see the top of $0)" >&2; exit 2; }
done
[[ -x /usr/bin/time ]] || { echo "no /usr/bin/time (apt-get install time, or scripts/install-deps.sh)" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen

# Median largest resident set of a command, in KiB; the command must succeed.
peak_kib() {
  local r out
  for ((r = 0; r < runs; r++)); do
    out="$(/usr/bin/time -v "$@" 2>&1 >/dev/null)" || { echo "failed: $* $out" >&2; exit 1; }
    sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' <<<"$out"
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
row() { printf "%-58s %8.1f MiB\n" "$1" "$(awk -v k="$2" 'BEGIN { print k / 1024 }')"; }

windows="$(mktemp)"
trap 'rm -f "$windows"' EXIT
"$driver" --no-check --describe "$windows" >/dev/null
row "camtune, main window" "$(peak_kib "$driver" --main-only)"
all_dialogs="$(peak_kib "$driver" --no-check)"
row "camtune, every dialog once, password prompt cancelled" "$all_dialogs"
row "camtune, every dialog once, parameters unlocked (argon2id)" "$(peak_kib "$driver")"
row "plain Qt dialog with the main window's controls" "$(peak_kib "$minimal" --quit-after-paint)"
bare_dialogs="$(peak_kib "$bare" "$windows")"
row "plain Qt dialogs, the same windows, prompt cancelled" "$bare_dialogs"
awk -v a="$all_dialogs" -v b="$bare_dialogs" 'BEGIN { printf "%-58s %8.3f\n", "ratio camtune / plain Qt dialogs, prompt cancelled", a / b }'
batch="$(bash "$(dirname "$0")/batch-vs-cp.sh" "$cli" 10000 1 | sed -n 's/^camtune-cli batch peak memory *\([0-9]*\) KiB$/\1/p')"
row "camtune-cli batch, 10,000 rows (bench/batch-vs-cp.sh)" "$batch"
