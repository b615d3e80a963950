#!/usr/bin/env bash
# Hostile runs against camtune-cli's writes (not part of ctest). Each case is a
# way another local user, a second run or an endless input could make a run
# write where it must not, lose an update, or wait for ever. Every case is run
# COUNT times and prints how often the bad outcome happened ("bad") next to
# the runs ("of"). Run as root: the other user is uid 65534 through setpriv.
# The kernel's own guard (fs.protected_symlinks) is printed first: with it on,
# the kernel stops some of these cases itself.
#
#   bash bench/hostile-runs.sh build-ci/src/cli/camtune-cli [count]
set -uo pipefail
export LC_ALL=C
cli="$(realpath "${1:-build-ci/src/cli/camtune-cli}")"
count="${2:-50}"
if [[ $(id -u) != 0 ]]; then
  echo "run as root: the other user is uid 65534" >&2
  exit 2
fi
dir="$(mktemp -d /tmp/camtune-hostile.XXXXXX)"
chmod 755 "$dir"
trap 'rm -rf "$dir"' EXIT
cd "$dir"
as_other() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
echo "fs.protected_symlinks=$(cat /proc/sys/fs/protected_symlinks 2>/dev/null || echo '?') on $(findmnt -n -o FSTYPE -T . 2>/dev/null)"
printf '%-58s %5s %5s\n' case bad of
report() { printf '%-58s %5d %5d\n' "$1" "$2" "$3"; }

"$cli" new tpl.cfg
"$cli" new other.cfg && "$cli" set other.cfg OrgName=OTHER

# 1. A batch row whose name is another user's link to a file outside OUTDIR.
bad=0
for ((i = 0; i < count; i++)); do
  rm -rf shared victim && mkdir shared victim
  chgrp nogroup shared && chmod 2775 shared
  echo "root's settings" >victim/root-only.conf && chmod 600 victim/root-only.conf
  cp victim/root-only.conf victim.before
  as_other ln -s "$PWD/victim/root-only.conf" shared/north.cfg
  printf 'File,OrgName\nnorth.cfg,NORTH\n' >one.csv
  "$cli" batch tpl.cfg one.csv shared >/dev/null 2>&1
  cmp -s victim/root-only.conf victim.before || ((bad++))
done
report "batch writes through a link in OUTDIR" "$bad" "$count"

# 3. Another user's link to a folder earlier in the path, in a sticky folder.
bad=0
rm -rf sticky theirs && mkdir sticky theirs && chmod 1777 sticky && chown 65534 theirs
for ((i = 0; i < count; i++)); do
  rm -f sticky/cards theirs/*
  as_other ln -s "$PWD/theirs" sticky/cards
  "$cli" new sticky/cards/menu.cfg >/dev/null 2>&1
  "$cli" batch tpl.cfg one.csv sticky/cards >/dev/null 2>&1
  [[ -z "$(ls theirs)" ]] || ((bad++))
done
report "new/batch follow another user's folder link (sticky)" "$bad" "$count"

# 4. Two batches over the same files in opposite orders; one batch naming one
#    file twice through a hard link. Bad: still running after 20 s.
bad=0
printf 'File,OrgName\na.cfg,A\nb.cfg,B\nc.cfg,C\n' >forward.csv
printf 'File,OrgName\nc.cfg,C\nb.cfg,B\na.cfg,A\n' >backward.csv
for ((i = 0; i < count; i++)); do
  rm -rf two && mkdir two && for f in a b c; do cp tpl.cfg "two/$f.cfg"; done
  timeout 20 "$cli" batch tpl.cfg forward.csv two >/dev/null 2>&1 &
  p1=$!
  timeout 20 "$cli" batch tpl.cfg backward.csv two >/dev/null 2>&1 &
  p2=$!
  wait $p1; r1=$?
  wait $p2; r2=$?
  ((r1 == 124 || r2 == 124)) && ((bad++))
done
report "two batches in opposite orders hang" "$bad" "$count"
bad=0
for ((i = 0; i < count; i++)); do
  rm -rf self && mkdir self && cp tpl.cfg self/a.cfg && ln self/a.cfg self/b.cfg
  printf 'File,OrgName\na.cfg,A\nb.cfg,B\n' >self.csv
  timeout 20 "$cli" batch tpl.cfg self.csv self >/dev/null 2>&1
  (($? == 124)) && ((bad++))
done
report "one batch naming one file twice hangs" "$bad" "$count"

# 5. A reader holds a shared lock on the file. Bad: set still waiting after
#    60 s (it must give up with a message and exit 2 well before).
bad=0 runs=$(((count + 9) / 10))
for ((i = 0; i < runs; i++)); do
  cp tpl.cfg held.cfg && chmod 644 held.cfg
  as_other flock -s held.cfg sleep 70 &
  holder=$!
  sleep 0.3
  timeout 60 "$cli" set held.cfg OrgName=HELD >/dev/null 2>&1
  (($? == 124)) && ((bad++))
  kill $holder 2>/dev/null
  wait $holder 2>/dev/null
done
report "set waits for ever behind a reader's lock" "$bad" "$runs"

# 6. Endless input. Bad: still reading after 20 s.
bad=0 runs=$(((count + 9) / 10))
for ((i = 0; i < runs; i++)); do
  timeout 20 "$cli" hash-password </dev/zero >/dev/null 2>&1
  (($? == 124)) && ((bad++))
  cp tpl.cfg endless.cfg
  timeout 20 "$cli" set endless.cfg OrgName=@- </dev/zero >/dev/null 2>&1
  (($? == 124)) && ((bad++))
done
report "hash-password / NAME=@- read /dev/zero for ever" "$bad" "$((2 * runs))"

# 10. Two creators without --force: both succeed (one replaced the other's file).
bad=0
for ((i = 0; i < count; i++)); do
  rm -f race.cfg
  "$cli" new race.cfg >/dev/null 2>&1 &
  p1=$!
  "$cli" set --new race.cfg OrgName=SECOND >/dev/null 2>&1 &
  p2=$!
  wait $p1; r1=$?
  wait $p2; r2=$?
  ((r1 == 0 && r2 == 0)) && ((bad++))
done
report "two creators without --force both succeed" "$bad" "$count"

# 10. set --new --force against a concurrent set: the set's change is lost
#     when it lands between the other's read and write, or the forced file
#     is overwritten by a set that read the file before it.
bad=0
for ((i = 0; i < count; i++)); do
  cp tpl.cfg forced.cfg
  "$cli" set --new --force forced.cfg OrgName=FORCED >/dev/null 2>&1 &
  p1=$!
  "$cli" set forced.cfg SerialNumber=0042 >/dev/null 2>&1 &
  p2=$!
  wait $p1 $p2
  shown="$("$cli" show forced.cfg 2>/dev/null)"
  # Either order is right; a file that lost the forced name after the set
  # ran second is the lost update.
  grep -q '^OrgName  *"FORCED"' <<<"$shown" || ((bad++))
done
report "set --new --force overwritten by a concurrent set" "$bad" "$count"
