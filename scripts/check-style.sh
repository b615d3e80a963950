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
# when it is up to date). With "windows-desktop" it reads the sources that only
# Windows compiles, and the shared ones as Windows sees them.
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
# The sources the build compiled: those whose object file is there. A file that
# only a test builds, and that must not compile (tests/layering), is left out.
mapfile -t compiled < <(
  sed -n -e 's/^ *"command": ".* -o \([^ ]*\) .*$/\1/p' -e 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' \
    "$build/compile_commands.json" | paste - - |
    while IFS=$'\t' read -r object file; do [[ -e "$build/$object" ]] && printf '%s\n' "$file"; done | LC_ALL=C sort -u)
root="$(pwd)"
mapfile -t units < <(git ls-files '*.cpp' | sed "s|^|$root/|" | LC_ALL=C sort | LC_ALL=C comm -12 - <(printf '%s\n' "${compiled[@]}"))
echo "clang-tidy: ${#units[@]} files"
# A mingw-w64 tree (the windows presets) is read with clang's own Windows
# target and intrinsics and GCC's C++ library headers, from a copy of its
# compile database without the flags clang does not know.
db="$build"
tidy_args=()
cxx="$(grep -m1 '"command": ' "$build/compile_commands.json" | sed 's/^ *"command": "\([^ ]*\) .*$/\1/')"
if [[ "$cxx" =~ ([A-Za-z0-9_]+-w64-mingw32)- ]]; then
  db="$(mktemp -d)"
  trap 'rm -rf "$db"' EXIT
  sed 's/ -fno-ipa-ra//g' "$build/compile_commands.json" >"$db/compile_commands.json"
  tidy_args=(--extra-arg=--target="${BASH_REMATCH[1]}")
  while read -r dir; do tidy_args+=(--extra-arg=-isystem"$dir"); done < <(
    "$cxx" -xc++ -E -v /dev/null 2>&1 | sed -n 's|^ \(/.*/include/c++.*\)$|\1|p')
fi
# A finding is printed (standard output) and fails its file's run, so xargs and
# the script fail. Standard error carries a count of the warnings found and
# suppressed in headers outside the project on every file: that line alone is
# dropped; anything else there (a file clang could not compile) is shown.
if ! printf '%s\0' "${units[@]}" |
  xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$db" "${tidy_args[@]}" --quiet --warnings-as-errors='*' 2>&1 >&3 |
  sed -E '/^[0-9]+ warnings? generated\.$/d' >&2; then
  echo "clang-tidy: findings above (checks and reasons: .clang-tidy)" >&2
  exit 1
fi 3>&1
echo "style: clean"
