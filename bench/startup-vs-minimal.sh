#!/usr/bin/env bash
# Start-up: the time from starting camtune to the first paint of its main
# window, next to a plain Qt Widgets program that shows one dialog with the
# same controls (bench/MinimalDialog.cpp), side by side in one run: runs
# alternate between the two (the order flips each round) after a warm-up, and
# the medians and their ratio are printed (goal: camtune within 1.05 times the
# plain dialog), with the processor time each had used by its first paint, which
# other work on a shared machine disturbs much less than the elapsed time.
#
# The first paint is read from outside: camtune_first_paint_timer turns on Qt's
# own painting log for the child and takes the time when Qt logs that it hands
# the painted window to the window system; nothing is built into the programs.
# The runs go to a real X server (Xvfb, started here when DISPLAY is unset), so
# the X connection, keyboard map, window mapping and the image transfer count,
# as they do for a user; the offscreen platform would skip all of them.
#
# First, a check that starting camtune builds nothing of the MMS / 4G dialog,
# its parameter prompt, the mail-provider presets or the carrier catalogue
# before the first paint: gdb stops on any of their functions and on the first
# paint, and the first paint must come first. (The carrier catalogue is a
# constexpr table in read-only data; CarrierCatalogue is a view of it that only
# the MMS / 4G dialog and camtune-cli create.)
#
#   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMTUNE_BUILD_TESTS=OFF
#   cmake --build build-bench --target camtune camtune_minimal_dialog camtune_first_paint_timer
#   bash bench/startup-vs-minimal.sh build-bench [runs]
set -euo pipefail
export LC_ALL=C
build="${1:-build-bench}"
runs="${2:-40}"
camtune="$build/src/app/camtune"
minimal="$build/bench/camtune_minimal_dialog"
timer="$build/bench/camtune_first_paint_timer"
for program in "$camtune" "$minimal" "$timer"; do
  [[ -x "$program" ]] || { echo "missing $program (build it first, see the top of $0)" >&2; exit 2; }
done

if [[ -z "${DISPLAY:-}" ]]; then
  command -v xvfb-run >/dev/null || { echo "no DISPLAY and no xvfb-run (apt-get install xvfb)" >&2; exit 2; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM  # the real X server, not a platform chosen elsewhere

# --- Nothing of the MMS / 4G side before the first paint -------------------------
lazy_check() {
  if ! command -v gdb >/dev/null; then
    echo "lazy start-up check: skipped (gdb is not installed)"
    return 0
  fi
  local log
  log="$(mktemp)"
  gdb -q -batch -nx \
    -ex 'set breakpoint pending on' -ex 'set pagination off' -ex 'set confirm off' \
    -ex 'rbreak ^camtune::\(CMmsSetupDlg\|CParamPwd\|MailPresetTable\|CarrierCatalogue\)::' \
    -ex 'rbreak ^camtune::\(MmsSetupTemplate\|ProgramMailPresets\|BuiltInCarrierTable\)(' \
    -ex 'break QBackingStore::flush' \
    -ex run -ex 'echo STOPPED AT:' -ex 'info symbol $pc' -ex kill \
    --args "$camtune" >"$log" 2>&1 || true
  local ok=1 name
  # The breakpoints must exist, or the check proves nothing.
  for name in 'CMmsSetupDlg::CMmsSetupDlg(' 'CParamPwd::CParamPwd(' 'MailPresetTable::MailPresetTable(' \
    'CarrierCatalogue::CarrierCatalogue(' 'MmsSetupTemplate(' 'ProgramMailPresets(' 'BuiltInCarrierTable('; do
    grep -q "camtune::$name" "$log" || { echo "lazy start-up check: no breakpoint on camtune::$name" >&2; ok=0; }
  done
  local stop
  stop="$(sed -n 's/^STOPPED AT: *//p' "$log" | head -1)"
  if [[ "$stop" != QBackingStore::flush* ]]; then
    echo "lazy start-up check: the first stop before the first paint was: ${stop:-none}" >&2
    ok=0
  fi
  rm -f "$log"
  [[ $ok -eq 1 ]] || exit 1
  echo "lazy start-up check: passed (first paint before any MMS / 4G dialog, prompt, preset or catalogue code)"
}
lazy_check

# --- Timing ------------------------------------------------------------------------
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for ((i = 0; i < 3; i++)); do "$timer" "$camtune" >/dev/null && "$timer" "$minimal" >/dev/null; done  # warm-up
: >"$dir/camtune.us"
: >"$dir/minimal.us"
for ((r = 0; r < runs; r++)); do
  if ((r % 2 == 0)); then
    "$timer" "$camtune" >>"$dir/camtune.us"
    "$timer" "$minimal" >>"$dir/minimal.us"
  else
    "$timer" "$minimal" >>"$dir/minimal.us"
    "$timer" "$camtune" >>"$dir/camtune.us"
  fi
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
quartile() { sort -n | awk -v q="$1" '{ v[NR] = $1 } END { i = int(q * (NR - 1)) + 1; print v[i] }'; }
# Column 1: microseconds to the first paint; column 2: processor time used by then.
column() { awk -v c="$2" '{ print $c }' "$dir/$1.us"; }
report() {  # report NAME LABEL
  awk -v label="$2" -v w="$(column "$1" 1 | median)" -v w1="$(column "$1" 1 | quartile 0.25)" \
    -v w3="$(column "$1" 1 | quartile 0.75)" -v p="$(column "$1" 2 | median)" -v runs="$runs" 'BEGIN {
    printf "%-32s first paint median %7.1f ms (quartiles %.1f..%.1f), processor time %6.1f ms  (%d runs)\n",
      label, w / 1000, w1 / 1000, w3 / 1000, p / 1000, runs
  }'
}
report camtune "camtune"
report minimal "plain Qt dialog, same controls"
awk -v cw="$(column camtune 1 | median)" -v mw="$(column minimal 1 | median)" \
  -v cp="$(column camtune 2 | median)" -v mp="$(column minimal 2 | median)" 'BEGIN {
  printf "ratio camtune / plain dialog      first paint %.3f (goal: 1.05 at most), processor time %.3f\n", cw / mw, cp / mp
}'
