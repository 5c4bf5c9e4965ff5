# Stops with an error when one of FILES includes a header of a folder not in
# ALLOWED: a room reaching into a room it does not link (cmake/Rooms.cmake).
#
# Usage: cmake -DROOM=room -DALLOWED=rooms -DFILES=files -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
list(JOIN ALLOWED ", " rooms)
foreach(file IN LISTS FILES)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"/]+)/.*$" "\\1" folder "${include}")
    if(NOT folder IN_LIST ALLOWED)
      message(FATAL_ERROR "${file}: ${include}\n"
                          "${ROOM}/ may include only from ${rooms}: the rooms link one way")
    endif()
  endforeach()
endforeach()
