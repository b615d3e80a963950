#!/usr/bin/env bash
# camtune-cli built for Windows, run under wine, next to camtune-cli built from
# the same sources for the build machine (Linux): the files both make and what
# both print for the same files must be the same bytes, Chinese messages and
# line ends included, with the same exit statuses.
#
#   compare-with-host.sh HOST_CLI WINDOWS_CLI WORK_DIR EMULATOR...
#
# Exits 77 (ctest: skipped) when HOST_CLI is not a program.
set -uo pipefail
host=$1 windows=$2 work=$3
shift 3
emulator=("$@")

if [[ -z "$host" || ! -x "$host" ]]; then
  echo "skipped: no camtune-cli for this machine at '$host' to compare with; build it first" \
    "(scripts/test.sh builds build-ci/src/cli/camtune-cli) or set CAMTUNE_HOST_CLI"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work/host" "$work/windows"
# The first start in a fresh wine prefix may print wine's own notes; not ours.
"${emulator[@]}" "$windows" --version >/dev/null 2>&1

failures=0
# run NAME ARGS...: both programs, each in its own folder with its own copy of
# the files, with stdout, stderr and the exit status kept under NAME and
# compared (only those named in $kinds when it is set).
run() {
  local name=$1
  shift
  (cd "$work/host" && "$host" "$@" >"$name.out" 2>"$name.err"; echo $? >"$name.status")
  (cd "$work/windows" && "${emulator[@]}" "$windows" "$@" >"$name.out" 2>"$name.err"; echo $? >"$name.status")
  for kind in ${kinds:-out err status}; do same "$name.$kind"; done
}
# same FILE: the two folders' FILE hold the same bytes.
same() {
  if ! cmp -s "$work/host/$1" "$work/windows/$1"; then
    echo "DIFFERENT: $1"
    diff <(od -c "$work/host/$1") <(od -c "$work/windows/$1") | head -20
    failures=$((failures + 1))
  fi
}
# patch FILE OFFSET HEX...: writes bytes into both copies of FILE. The file
# holds each record byte negated: record byte b is stored as 256 - b.
patch() {
  local file=$1 offset=$2
  shift 2
  local bytes=""
  for b in "$@"; do bytes+="\\x$b"; done
  for side in host windows; do
    printf "$bytes" | dd of="$work/$side/$file" bs=1 seek=$((offset)) conv=notrunc status=none
  done
}

run new new menu.cfg
same menu.cfg
run set-new set --new set.cfg "Carrier=China/China Unicom" SmtpType=QQ OrgNameOff=On OrgName=CAM01 \
  Timer1Off=On Timer1Start=6:30 Timer1Stop=18:00 "CaptureInterval=5 min" SerialNoOff=On SerialNumber=0042
same set.cfg
run batch-table-missing batch menu.cfg missing.csv out

# A file the camera refuses, made once by the host program and copied:
# timer 1 on from 0:00 to 0:00, the serial number on with a byte that is no
# digit, and a byte above 0x7F in the MMS APN.
cp "$work/host/menu.cfg" "$work/host/bad.cfg"
cp "$work/host/menu.cfg" "$work/windows/bad.cfg"
patch bad.cfg 0x110 00 00 00 00                   # Timer1Off: On
patch bad.cfg 0x120 00 00 00 00                   # SerialNoOff: On
patch bad.cfg 0x470 f7 f7 f7 01                   # SerialNumber: 9 9 9 255
patch bad.cfg 0x47c 9f 90 17                      # MmsApn: "ap" and 0xE9
for file in menu.cfg set.cfg bad.cfg; do
  run "show-$file" show "$file"
  run "show-reveal-$file" show --reveal "$file"
  run "json-$file" show --json "$file"
  run "json-reveal-$file" show --json --reveal "$file"
  run "check-$file" check "$file"
done
run diff diff menu.cfg bad.cfg
run set-refused set set.cfg SerialNumber=12345 "OrgName=   " Timer1Start=256:00
same set.cfg
# The system's own reason ends the message, in the system's own words.
kinds="out status" run missing show missing.cfg
for side in host windows; do
  [[ $(cat "$work/$side/missing.err") == "error: cannot open missing.cfg: "* ]] || {
    echo "$side: show of a missing file did not name it: $(cat "$work/$side/missing.err")"
    failures=$((failures + 1))
  }
done
run carriers carriers --json

# What was compared must hold what it is meant to: Chinese text, a JSON
# document, and a refusal.
grep -q '输入的字符请不要多于 4 个。' "$work/windows/check-bad.cfg.out" || {
  echo "check-bad.cfg.out lacks the serial number's Chinese message"
  failures=$((failures + 1))
}
[[ $(cat "$work/windows/set-new.status") == 0 && $(cat "$work/windows/check-bad.cfg.status") == 1 ]] || {
  echo "set --new did not end with status 0, or check of bad.cfg not with status 1"
  failures=$((failures + 1))
}

if ((failures > 0)); then
  echo "$failures outputs differ between $host and $windows"
  exit 1
fi
echo "host and Windows programs: the same bytes in every file and output ($(ls "$work/windows" | wc -l) files)"
