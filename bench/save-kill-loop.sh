#!/usr/bin/env bash
# Randomised kill loop and concurrency loop for camtune-cli's writes (not part
# of ctest: it runs for as long as COUNT asks).
#
# Kill loop: COUNT times, one of `set` (a replace), `set` on a file with a second
# hard link (written in place), `new --force`, `batch` over existing files and
# `batch` into a new folder is started on a file holding a known old record (or
# a folder not made yet) and killed (SIGKILL) after a random 0-8 ms. Afterwards each file must hold the whole old file or the whole
# new one; hidden temporaries are counted right after the kill and after the
# next save in the folder (which removes those of killed writers); a batch must
# have written all of its files or none. The folder's file system is printed
# first: temporaries without a name need one that has them (ext4, xfs, btrfs,
# tmpfs; not FAT).
#
# Concurrency loop: COUNT times, two `set` runs change different fields of one
# file at the same time; both changes must be in the file afterwards.
#
#   bash bench/save-kill-loop.sh build-ci/src/cli/camtune-cli [count] [folder]
set -uo pipefail
export LC_ALL=C
cli="$(realpath "${1:-build-ci/src/cli/camtune-cli}")"
count="${2:-200}"
dir="$(mktemp -d "${3:-${TMPDIR:-/tmp}}/camtune-kill.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
cd "$dir"
echo "folder $dir on $(findmnt -n -o FSTYPE -T . 2>/dev/null || stat -f -c %T .)"

"$cli" new old.cfg
"$cli" set --new table-template.cfg SerialNumber=0001
printf 'File,OrgName\nb1.cfg,NORTH\nb2.cfg,SOUTH\nb3.cfg,EAST\n' >table.csv
# The new bytes each command gives, from an undisturbed run.
mkdir expect
cp old.cfg expect/set.cfg && "$cli" set expect/set.cfg OrgName=KILLTEST SerialNumber=4321
"$cli" new --force expect/new.cfg
mkdir expect/batch && for f in b1 b2 b3; do cp old.cfg "expect/batch/$f.cfg"; done
"$cli" batch table-template.cfg table.csv expect/batch

kills=0 landed=0 torn=0 temporaries=0 batchTemporaries=0 hiddenFolders=0 after=0 mixed=0
for ((i = 0; i < count; i++)); do
  rm -rf work && mkdir work
  mode=$((RANDOM % 5))
  case $mode in
    0 | 1)
      cp old.cfg work/menu.cfg
      ((mode == 1)) && ln work/menu.cfg work/other.cfg
      "$cli" set work/menu.cfg OrgName=KILLTEST SerialNumber=4321 2>/dev/null &
      ;;
    2)
      cp old.cfg work/menu.cfg
      "$cli" new --force work/menu.cfg 2>/dev/null &
      ;;
    3)
      for f in b1 b2 b3; do cp old.cfg "work/$f.cfg"; done
      "$cli" batch table-template.cfg table.csv work 2>/dev/null &
      ;;
    4)
      "$cli" batch table-template.cfg table.csv work/cards 2>/dev/null &
      ;;
  esac
  pid=$!
  sleep "0.00$((RANDOM % 9))"
  kill -KILL "$pid" 2>/dev/null && kills=$((kills + 1))
  wait "$pid" 2>/dev/null
  case $mode in
    0 | 1) expected=(work/menu.cfg:expect/set.cfg) ;;
    2) expected=(work/menu.cfg:expect/new.cfg) ;;
    3) expected=(work/b1.cfg:expect/batch/b1.cfg work/b2.cfg:expect/batch/b2.cfg work/b3.cfg:expect/batch/b3.cfg) ;;
    # A new folder is there with all three files or not at all.
    4) expected=(work/cards/b1.cfg:expect/batch/b1.cfg work/cards/b2.cfg:expect/batch/b2.cfg work/cards/b3.cfg:expect/batch/b3.cfg) ;;
  esac
  olds=0 news=0 missing=0
  ((mode == 4)) && [[ ! -d work/cards ]] && expected=()
  for pair in "${expected[@]}"; do
    file="${pair%%:*}" new="${pair#*:}"
    if [[ ! -e $file ]]; then
      missing=$((missing + 1))
    elif cmp -s "$file" old.cfg; then
      olds=$((olds + 1))
    elif cmp -s "$file" "$new"; then
      news=$((news + 1))
    else
      torn=$((torn + 1))
    fi
  done
  ((${#expected[@]} > 0 && news == ${#expected[@]})) && landed=$((landed + 1))
  ((olds > 0 && news > 0)) && mixed=$((mixed + 1))
  ((missing > 0)) && mixed=$((mixed + 1))
  left=$(find work -name '.camtune-*' | wc -l)
  temporaries=$((temporaries + left))
  ((mode >= 3)) && batchTemporaries=$((batchTemporaries + left))
  hiddenFolders=$((hiddenFolders + $(find work -name '.camtune-*' -type d | wc -l)))
  # The next save in the folder removes what a killed writer left.
  "$cli" new --force work/probe.cfg 2>/dev/null
  after=$((after + $(find work -name '.camtune-*' | wc -l)))
done
echo "kill loop: $count runs, $kills killed while running, $landed landed whole, $torn files torn," \
  "$temporaries temporaries left by the kills ($batchTemporaries of them by batch," \
  "$hiddenFolders of them the hidden folder of a batch into a new folder)," \
  "$after left after the next save in the folder," \
  "$mixed batches half written"

lost=0
for ((i = 0; i < count; i++)); do
  cp old.cfg race.cfg
  "$cli" set race.cfg OrgName=RACE 2>/dev/null &
  a=$!
  "$cli" set race.cfg SerialNumber=9876 2>/dev/null &
  b=$!
  wait "$a"
  sa=$?
  wait "$b"
  sb=$?
  shown="$("$cli" show race.cfg)"
  if ((sa == 0 && sb == 0)) && ! { grep -q '^OrgName  *"RACE"$' <<<"$shown" && grep -q '^SerialNumber  *9876$' <<<"$shown"; }; then
    lost=$((lost + 1))
  fi
done
echo "concurrency loop: $count runs of two set at once, $lost lost updates"
