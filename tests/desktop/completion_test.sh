#!/usr/bin/env bash
# completion_test.sh KVX COMPLETION: the bash completion offers every command and every option
# that kvx's --help shows, and the files of the right kinds for each argument.
set -uo pipefail
kvx=$(realpath "$1")
source "$2"
status=0

# Completes the words given (the last one is being typed) and prints the offers, one a line, sorted.
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _kvx
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

# The options of a CLI11 --help text, -h left out, one a line, sorted.
help_options() {
  awk '/^[^ ].*:$/ { section = $0; next }
       section == "Options:" && /^  -/ {
         for (i = 1; i <= NF && $i ~ /^-/; i++) { n = split($i, names, ","); for (j = 1; j <= n; j++) if (names[j] != "" && names[j] != "-h") print names[j] }
       }' | sort
}

expect() {  # expect WHAT EXPECTED ACTUAL
  if [[ $2 != "$3" ]]; then
    echo "FAIL: $1"
    echo "  expected: $(echo $2)"
    echo "  offered:  $(echo $3)"
    status=1
  fi
}

commands=$("$kvx" --help | awk '/^Subcommands:$/ { on = 1; next } on && /^  / { print $1 }')
expect "the commands" "$( (echo "$commands"; "$kvx" --help | help_options) | sort)" "$(complete_words kvx '')"
for command in $commands; do
  expect "the options of $command" "$("$kvx" "$command" --help | help_options)" "$(complete_words kvx "$command" -)"
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir packs
touch one.kvx TWO.KVX manifest.toml score.mml song.ym song.lzh out.wav notes.txt
while IFS='|' read -r words offers; do
  read -ra typed <<<"$words"
  expect "kvx $words" "$(tr ' ' '\n' <<<"$offers" | sort)" "$(complete_words kvx "${typed[@]}" '')"
done <<'CASES'
info|TWO.KVX one.kvx packs
extract|TWO.KVX one.kvx packs
extract one.kvx|packs
create|manifest.toml packs
create manifest.toml -o|TWO.KVX one.kvx packs
compose score.mml --output|packs song.ym
pack|packs song.ym
pack song.ym|packs song.lzh
render|packs song.lzh song.ym
render song.ym|out.wav packs
render --mode|averaged direct
render --bits 8 --channels|1 2
song-info --json|packs song.lzh song.ym
CASES
exit $status
