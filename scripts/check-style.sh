#!/usr/bin/env bash
# The house style, checked rather than hoped for:
#  - every tracked C++ source and header reads as clang-format writes it
#    (.clang-format); a table laid out by hand is fenced with
#    // clang-format off ... // clang-format on and keeps its layout;
#  - clang-tidy finds nothing in the checks .clang-tidy keeps, over every
#    tracked source that the build compiles, and the project's headers they
#    include.
# clang-tidy reads the compile database of a built tree (Qt's generated
# sources included): PRESET's, "default" unless named, built first (a no-op
# when it is up to date).
# Usage: bash scripts/check-style.sh [PRESET]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/install-deps.sh

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

build="$(cmake --preset "$preset" | sed -n 's/^-- Build files have been written to: //p')"
cmake --build --preset "$preset"
mapfile -t compiled < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | LC_ALL=C sort -u)
root="$(pwd)"
mapfile -t units < <(git ls-files '*.cpp' | sed "s|^|$root/|" | LC_ALL=C sort | LC_ALL=C comm -12 - <(printf '%s\n' "${compiled[@]}"))
echo "clang-tidy: ${#units[@]} files"
printf '%s\0' "${units[@]}" |
  xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --warnings-as-errors='*' 2>/dev/null
echo "style: clean"
