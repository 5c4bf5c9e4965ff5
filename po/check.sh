#!/usr/bin/env bash
# Checks the catalogs as CI does: each one whole (msgfmt --check finds
# nothing untranslated, nothing fuzzy, no placeholder lost), and all of
# them current with the words the sources mark (the template made anew is
# po/nines.pot, and each catalog merged with it comes out unchanged).
#
# Usage: bash po/check.sh           (needs GNU gettext)
set -euo pipefail
cd "$(dirname "$0")/.."
source po/sources.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
# The dates a template or catalog records when it is made are not compared.
undated() { grep -v '^"POT-Creation-Date: ' "$1"; }

make_template "$scratch/nines.pot"
if ! diff <(undated po/nines.pot) <(undated "$scratch/nines.pot") >"$scratch/diff"; then
  echo "po/nines.pot is not current with the sources (bash po/update.sh makes it so):"
  head -n 20 "$scratch/diff"
  status=1
fi
for po in po/*.po; do
  report=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || status=1
  echo "$po: $report"
  case $report in *untranslated* | *fuzzy*) status=1 ;; esac
  msgmerge --quiet --no-wrap --sort-output "$po" "$scratch/nines.pot" -o "$scratch/merged.po"
  if ! cmp -s <(undated "$po") <(undated "$scratch/merged.po"); then
    echo "$po is not current with the template (bash po/update.sh makes it so)"
    status=1
  fi
done
exit $status
