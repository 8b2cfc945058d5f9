#!/usr/bin/env bash
# translations_test.sh LRELEASE LUPDATE SOURCE: every translation is complete, and none misses a
# text of the sources (lupdate on a copy finds nothing new).
set -uo pipefail
lrelease=$1 lupdate=$2 source=$3
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ts in "$source"/translations/kelvaro_*.ts; do
  name=$(basename "$ts")
  report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  # lrelease counts an empty translation as "untranslated", not as unfinished: both fail.
  if ! grep -q " 0 unfinished" <<<"$report" || grep -q "untranslated" <<<"$report"; then
    echo "FAIL: $name: $report"; status=1
  fi
  cp "$ts" "$work/$name"
  # English is the sources' language: its catalogue holds the plural forms only.
  only=()
  [[ $name == kelvaro_en.ts ]] && only=(-pluralonly)
  (cd "$source" && "$lupdate" -silent -locations none "${only[@]}" game dialogs -ts "$work/$name" >/dev/null 2>&1)
  report=$("$lrelease" "$work/$name" -qm "$work/again.qm" 2>&1)
  if ! grep -q " 0 unfinished" <<<"$report" || grep -q "untranslated" <<<"$report"; then
    echo "FAIL: $name lacks texts of the sources: $report"; status=1
  fi
done
exit $status
