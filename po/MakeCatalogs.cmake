# Writes the catalogs the program looks its words up in, as C++, from the
# .po files: for each language its code, its plural rule (the C expression
# of the header's Plural-Forms) and its entries. A .po string is C-escaped
# already, so it goes into the C++ string as it stands. Fuzzy and obsolete
# entries are left out.
#
# Usage: cmake -DLANGUAGES=it,fr -DPO_DIR=dir -DOUTPUT=file -P MakeCatalogs.cmake
cmake_minimum_required(VERSION 3.25)

# One entry's fields, written as a C++ initializer; nothing for the header,
# an entry without a translation, or one that only the page's scripts use
# (the page has catalogs of its own). A text with a count has its forms in
# one string, each after a NUL.
function(write_entry out)
  if(entry_id STREQUAL "" OR entry_fuzzy OR NOT entry_used)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(strings "\"${entry_str0}\"")
  foreach(n 1 2 3)
    if(NOT entry_str${n} STREQUAL "")
      string(APPEND strings " \"\\0\" \"${entry_str${n}}\"")
    endif()
  endforeach()
  set(${out} "    {\"${entry_ctxt}\", \"${entry_id}\", \"${entry_plural}\", ${strings}sv},\n"
      PARENT_SCOPE)
endfunction()

macro(clear_entry)
  foreach(field ctxt id plural str0 str1 str2 str3 fuzzy used)
    set(entry_${field} "")
  endforeach()
  set(field "")
endmacro()

string(REPLACE "," ";" languages "${LANGUAGES}")
set(tables "")
set(list "")
foreach(language IN LISTS languages)
  file(READ "${PO_DIR}/${language}.po" content)
  # CMake would take semicolons and brackets for the marks of its lists:
  # each becomes the C escape of its byte, which the C++ string keeps as it
  # was typed.
  string(REPLACE ";" "\\073" content "${content}")
  string(REPLACE "[" "\\133" content "${content}")
  string(REPLACE "]" "\\135" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(entries "")
  set(rule "")
  clear_entry()
  foreach(line IN LISTS lines ITEMS "")
    if(line STREQUAL "")
      if(entry_id STREQUAL "" AND entry_str0 MATCHES "plural=([^\\]*)\\\\073")
        set(rule "${CMAKE_MATCH_1}")
      endif()
      write_entry(written)
      string(APPEND entries "${written}")
      clear_entry()
    elseif(line MATCHES "^#,.*fuzzy")
      set(entry_fuzzy TRUE)
    elseif(line MATCHES "^#:" AND line MATCHES " [^w]|  w[^e]| we[^b]| web[^/]")
      # Where the text is used: somewhere but the page's scripts.
      set(entry_used TRUE)
    elseif(line MATCHES "^#")
      # A comment, or an obsolete entry.
    elseif(line MATCHES "^msgctxt \"(.*)\"$")
      set(field ctxt)
      set(entry_ctxt "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^msgid \"(.*)\"$")
      set(field id)
      set(entry_id "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^msgid_plural \"(.*)\"$")
      set(field plural)
      set(entry_plural "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^msgstr \"(.*)\"$")
      set(field str0)
      set(entry_str0 "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^msgstr\\\\133([0-3])\\\\135 \"(.*)\"$")
      set(field str${CMAKE_MATCH_1})
      set(entry_str${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^\"(.*)\"$" AND NOT field STREQUAL "")
      string(APPEND entry_${field} "${CMAKE_MATCH_1}")
    else()
      message(FATAL_ERROR "${PO_DIR}/${language}.po: cannot read the line: ${line}")
    endif()
  endforeach()
  if(rule STREQUAL "")
    message(FATAL_ERROR "${PO_DIR}/${language}.po: no Plural-Forms in its header")
  endif()
  string(APPEND tables
    "constexpr Entry k_${language}[] = {\n${entries}};\n"
    "std::size_t plural_${language}(unsigned long n) { return static_cast<std::size_t>(${rule}); }\n\n")
  string(APPEND list "    {\"${language}\", plural_${language}, k_${language}},\n")
endforeach()

file(WRITE "${OUTPUT}.new"
  "// The catalogs of po/*.po, made by po/MakeCatalogs.cmake: do not edit.\n"
  "#include \"po/catalog.h\"\n\n"
  "namespace nines::po {\nnamespace {\n\nusing namespace std::literals;\n\n"
  "${tables}"
  "constexpr Catalog kCatalogs[] = {\n${list}};\n\n"
  "}  // namespace\n\n"
  "std::span<const Catalog> catalogs() { return kCatalogs; }\n\n"
  "}  // namespace nines::po\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
