#!/usr/bin/env bash
# Makes po/nines.pot anew from the words the program and the page mark for
# translation, and brings every catalog up to date with it (msgmerge marks
# a changed text fuzzy, for its translator to look at, and a text gone from
# the sources is dropped).
#
# Usage: bash po/update.sh          (needs GNU gettext: xgettext, msgmerge)
set -euo pipefail
cd "$(dirname "$0")/.."
source po/sources.sh
make_template po/nines.pot
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap --sort-output "$po" po/nines.pot
  # A text gone from the sources goes from the catalogs too.
  msgattrib --no-obsolete --no-wrap --sort-output -o "$po" "$po"
done
