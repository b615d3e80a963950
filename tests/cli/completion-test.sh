#!/usr/bin/env bash
# camtune-cli's shell completion as a user meets it: bash's completion function
# run on typed command lines (with the bash-completion package, as a desktop
# has it), and the zsh and fish scripts read by their shells. What is offered
# is compared with the program's own help and show output, so that a new
# subcommand, option or setting that the completion misses fails here.
# Usage: completion-test.sh CAMTUNE_CLI
# Exit status 77 (skipped) where the bash-completion package is missing.
set -uo pipefail
cli="$1"
[[ -r /usr/share/bash-completion/bash_completion ]] ||
  { echo "skipped: the bash-completion package is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/files" "$work/files/cards"
"$cli" completion bash >"$work/completion.bash" || { echo "camtune-cli completion bash failed"; exit 1; }
"$cli" completion zsh >"$work/_camtune-cli" || { echo "camtune-cli completion zsh failed"; exit 1; }
"$cli" completion fish >"$work/camtune-cli.fish" || { echo "camtune-cli completion fish failed"; exit 1; }
cd "$work/files"
touch menu.cfg cameras.csv a.json

fail=0
expect() {  # expect WHAT EXPECTED ACTUAL
  if [[ "$2" != "$3" ]]; then
    printf '%s:\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
    fail=1
  fi
}

# What bash offers for LINE typed up to its end, one per line, sorted; a
# trailing "(nospace)" where no space follows the completion.
offered() {
  bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    source ../completion.bash
    compopt() { [[ "$*" == *"-o nospace"* ]] && nospace=1; return 0; }  # readline'"'"'s own, outside readline
    nospace=0
    line=$1
    # readline splits the line at blanks and keeps "=" as a word of its own
    read -ra COMP_WORDS <<<"${line//=/ = }"
    [[ $line == *" " || $line == *"=" ]] && COMP_WORDS+=("")
    COMP_LINE=$line COMP_POINT=${#line} COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _camtune_cli camtune-cli "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
    { printf "%s\n" "${COMPREPLY[@]}"; ((nospace)) && echo "(nospace)"; } | grep -v "^$" | LC_ALL=C sort
    true' bash "$1"
}

lines() { printf '%s\n' "$@" | LC_ALL=C sort; }

# The subcommands and options the program's help lists.
subcommands="$("$cli" --help | awk '/^Subcommands:/ {on = 1; next} on && /^$/ {exit} on {print $1}')"
expect "first word: every subcommand in the help, and the options" \
  "$(lines $subcommands -h --help --version)" "$(offered "camtune-cli ")"
expect "a subcommand by its start" "show" "$(offered "camtune-cli sh")"
expect "an option of show" "--json" "$(offered "camtune-cli show --j")"
set_options="$("$cli" set --help | sed -n '/^Options:/,/^$/p' | awk '{print $1}' | tr ',' '\n' | grep -- '^--')"
expect "set's long options, as its help lists them" "$(lines $set_options)" "$(offered "camtune-cli set menu.cfg --")"
expect "file names for a file" "$(lines a.json cameras.csv cards menu.cfg)" "$(offered "camtune-cli diff menu.cfg ")"
expect "a file name for --from-json" "a.json" "$(offered "camtune-cli set menu.cfg --from-json a")"
expect "folders only for batch's OUTDIR" "cards" "$(offered "camtune-cli batch menu.cfg cameras.csv ")"
expect "no file names for a country or a provider" "" "$(offered "camtune-cli providers GB ")"
expect "a setting name, with = and no space" "$(lines ImageSize= '(nospace)')" \
  "$(offered "camtune-cli set menu.cfg ImageSi")"
expect "a setting after another one" "$(lines Carrier= '(nospace)')" \
  "$(offered "camtune-cli set menu.cfg ImageSize=1 Carr")"
# Provider= where the program reads the provider database (it has the providers command).
if [[ $'\n'"$subcommands"$'\n' == *$'\n'providers$'\n'* ]]; then
  expect "the provider setting" "$(lines Provider= '(nospace)')" "$(offered "camtune-cli set menu.cfg Prov")"
  expect "no file names for a search word" "" "$(offered "camtune-cli providers --search ")"
fi
expect "after --new and --from-json's file" "$(lines CaptureMode= CaptureInterval= '(nospace)')" \
  "$(offered "camtune-cli set --new menu.cfg --from-json a.json Capture")"
expect "nothing after a setting's =" "" "$(offered "camtune-cli set menu.cfg ImageSize=")"

# Every setting offered is one that show prints, or Carrier or Provider.
"$cli" new ../defaults.cfg
shown="$("$cli" show --json --reveal ../defaults.cfg | sed -n 's/^  "\([A-Za-z0-9]*\)": .*/\1=/p' | LC_ALL=C sort)"
settings="$(offered "camtune-cli set menu.cfg " | grep -v '(nospace)')"
expect "settings offered that show does not print" "" \
  "$(LC_ALL=C comm -13 <(echo "$shown") <(echo "$settings") | grep -vx -e 'Carrier=' -e 'Provider=')"
expect "settings offered" "true" "$([[ $(echo "$settings" | wc -l) -gt 40 ]] && echo true)"

# zsh and fish read their scripts (where installed: the set-up installs both);
# fish completes a line too.
if command -v zsh >/dev/null; then
  zsh -n ../_camtune-cli || { echo "zsh cannot read the zsh script"; fail=1; }
fi
if command -v fish >/dev/null; then
  expect "fish: a setting name" "ImageSize=" \
    "$(fish --no-config -c 'source ../camtune-cli.fish; complete -C"camtune-cli set menu.cfg ImageSi"' | cut -f1)"
  expect "fish: subcommands" "$(lines $subcommands)" \
    "$(fish --no-config -c 'source ../camtune-cli.fish; complete -C"camtune-cli "' | cut -f1 | LC_ALL=C sort)"
fi
exit "$fail"
