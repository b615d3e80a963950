#!/usr/bin/env bash
# Runs a Windows preset's tests under wine with ctest: bash scripts/wine-ctest.sh
# PRESET [ctest arguments].
#
# Now and then (about once in ten full runs here) wine fails to start a program
# at all: the case fails within a few hundredths of a second and has printed
# nothing, not even GoogleTest's first line. Such a case never ran, so it says
# nothing about the program; it is run once more, and the script says so by
# name. A case that reached GoogleTest and failed is a failure, and a case that
# fails its second start too is one as well: neither is run again.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="$1"
shift
build="build-$preset"
if ctest --preset "$preset" "$@"; then
  exit 0
fi
log="$build/Testing/Temporary/LastTest.log"
failed="$build/Testing/Temporary/LastTestsFailed.log"
[[ -f "$log" && -f "$failed" ]] || exit 1
# The names of the failed cases whose output has no line of GoogleTest's.
mapfile -t unstarted < <(
  awk '
    inside && /^<end of output>$/ { inside = 0; ran[name] = started; next }
    inside { if (/^(Note: Google Test filter|\[==========\])/) started = 1; next }
    /^[0-9]+\/[0-9]+ Test: / { name = $NF; next }
    /^Output:$/ { inside = 1; started = 0; next }
    /^Test Failed\./ && !ran[name] { print name }
  ' "$log"
)
total=$(grep -c . "$failed")
if [[ ${#unstarted[@]} -eq 0 || ${#unstarted[@]} -ne $total ]]; then
  exit 1
fi
echo "==== wine-ctest: wine started no program for ${unstarted[*]}: running once more" >&2
ctest --preset "$preset" --rerun-failed
echo "==== wine-ctest: ${unstarted[*]} passed at the second start (wine did not start them the first time)" >&2
