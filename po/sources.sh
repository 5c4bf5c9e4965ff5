# What po/update.sh and po/check.sh share: where the words to translate are
# marked, and how the template is made from them.
#
# C++: message("text"), message("context", "text") and counted("one",
# "many"), from po/catalog.h; a comment that starts "TRANSLATORS:" before
# one goes to its translators, and "xgettext:python-brace-format" marks a
# text with placeholders {0}, {1}, ... The page's scripts mark theirs alike.
cpp_sources=(check/*.cc session/*.cc)
page_sources=(web/page/*.mjs)

# make_template FILE: writes the template of every marked text to FILE.
make_template() {
  local marks=(--keyword= --keyword=message:1,1t --keyword=message:1c,2,2t --keyword=counted:1,2
               --add-comments=TRANSLATORS: --from-code=UTF-8 --no-wrap --sort-output
               --package-name=nines --msgid-bugs-address=maintainers@nines.example)
  xgettext "${marks[@]}" --language=C++ -o "$1" "${cpp_sources[@]}"
  xgettext "${marks[@]}" --language=JavaScript --join-existing -o "$1" "${page_sources[@]}"
}
