#!/usr/bin/env bash
# Injected system-call failures against camtune-cli's writes (not part of
# ctest). strace makes the Nth call of one system call fail with EIO or ENOSPC
# (N = 1..DEPTH) while a command writes; afterwards the files and the message
# must tell the truth:
#   - exit 0: every file holds its new bytes ("false successes" otherwise);
#   - "cannot write ...": every file still holds its old bytes ("false
#     failures" otherwise: the new bytes landed while the message says not);
#   - "... was written, but the system did not confirm ...": the file holds the
#     new bytes;
#   - a batch is all old or all new, or its message names the files that are new
#     ("half-written batches" otherwise).
#
#   bash bench/error-injection.sh build-ci/src/cli/camtune-cli [depth]
set -uo pipefail
export LC_ALL=C
cli="$(realpath "${1:-build-ci/src/cli/camtune-cli}")"
depth="${2:-6}"
command -v strace >/dev/null || {
  echo "needs strace" >&2
  exit 2
}
dir="$(mktemp -d "${TMPDIR:-/tmp}/camtune-inject.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
cd "$dir"

"$cli" new old.cfg && "$cli" set old.cfg OrgName=OLD
"$cli" set --new tpl.cfg SerialNumber=0001
printf 'File,OrgName\nb1.cfg,NORTH\nb2.cfg,SOUTH\nb3.cfg,EAST\n' >table.csv
mkdir expect
cp old.cfg expect/set.cfg && "$cli" set expect/set.cfg OrgName=INJECT
"$cli" new --force expect/new.cfg
mkdir expect/batch && for f in b1 b2 b3; do cp old.cfg "expect/batch/$f.cfg"; done
"$cli" batch tpl.cfg table.csv expect/batch

calls=(openat read pread64 write pwrite64 fsync fdatasync syncfs ftruncate close fstat newfstatat statx
  renameat renameat2 linkat unlinkat flock mkdirat fchmod fchown fgetxattr flistxattr listxattr)
runs=0 injected=0 falseSuccess=0 falseFailure=0 unconfirmedWrong=0 halfBatch=0 unclear=0
for mode in set linked new batch newdir; do
  for call in "${calls[@]}"; do
    for err in EIO ENOSPC; do
      for ((n = 1; n <= depth; n++)); do
        rm -rf work && mkdir work
        case $mode in
          set | linked)
            cp old.cfg work/menu.cfg
            [[ $mode == linked ]] && ln work/menu.cfg work/other.cfg
            cmd=("$cli" set work/menu.cfg OrgName=INJECT)
            files=(work/menu.cfg:expect/set.cfg)
            ;;
          new)
            cp old.cfg work/menu.cfg
            cmd=("$cli" new --force work/menu.cfg)
            files=(work/menu.cfg:expect/new.cfg)
            ;;
          batch)
            for f in b1 b2 b3; do cp old.cfg "work/$f.cfg"; done
            cmd=("$cli" batch tpl.cfg table.csv work)
            files=(work/b1.cfg:expect/batch/b1.cfg work/b2.cfg:expect/batch/b2.cfg work/b3.cfg:expect/batch/b3.cfg)
            ;;
          newdir)
            cmd=("$cli" batch tpl.cfg table.csv work/cards)
            files=(work/cards/b1.cfg:expect/batch/b1.cfg work/cards/b2.cfg:expect/batch/b2.cfg
              work/cards/b3.cfg:expect/batch/b3.cfg)
            ;;
        esac
        strace -o trace.txt -e trace="$call" -e inject="$call:error=$err:when=$n" "${cmd[@]}" >/dev/null 2>err.txt
        status=$?
        runs=$((runs + 1))
        grep -q "(INJECTED)" trace.txt || continue
        injected=$((injected + 1))
        news=0 olds=0
        for pair in "${files[@]}"; do
          file="${pair%%:*}" new="${pair#*:}"
          if [[ -e $file ]] && cmp -s "$file" "$new"; then
            news=$((news + 1))
          elif [[ ! -e $file && $mode == newdir ]] || { [[ -e $file ]] && cmp -s "$file" old.cfg; }; then
            olds=$((olds + 1))
          fi
        done
        all=${#files[@]}
        if ((status == 0)); then
          ((news == all)) || falseSuccess=$((falseSuccess + 1))
        elif grep -q "did not confirm" err.txt; then
          ((news > 0)) || unconfirmedWrong=$((unconfirmedWrong + 1))
        elif ((news > 0 && olds > 0)); then
          grep -q "are new\|is new" err.txt || halfBatch=$((halfBatch + 1))
        elif ((news == all && all > 0)); then
          falseFailure=$((falseFailure + 1))
          echo "false failure: $mode $call $err #$n: $(head -1 err.txt)"
        elif ((olds != all)); then
          unclear=$((unclear + 1))
          echo "neither old nor new: $mode $call $err #$n: $(head -1 err.txt)"
        fi
      done
    done
  done
done
echo "error injection: $runs runs, $injected with a failure injected, $falseSuccess false successes," \
  "$falseFailure false failures (new bytes, message says cannot write), $unconfirmedWrong unconfirmed" \
  "without the new bytes, $halfBatch half-written batches not named, $unclear files neither old nor new"
