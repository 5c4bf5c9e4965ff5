# The program's rooms, each a library of its own: arith (the value type),
# console (reading the console, the clock and the calendar, the platform's
# calls), po (the catalogs of the program's words in other languages),
# session (the dialogue) and check (the checking session). Each links the
# room below it, so that the links run one way:
#
#   arith <- console <- po <- session <- check
#
# and a room's sources may include only its own headers and those of the
# rooms below it. The build checks every include of a room before it
# compiles the room, and stops at one that reaches up or aside.

set(NINES_ROOMS arith console po session check)

# nines_room(ROOM SOURCES file...): the library nines_ROOM (nines::ROOM) of
# the folder ROOM, linked to the room below it.
function(nines_room room)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  list(FIND NINES_ROOMS ${room} level)
  list(SUBLIST NINES_ROOMS 0 ${level} below)
  add_library(nines_${room} ${arg_SOURCES})
  target_compile_features(nines_${room} PUBLIC cxx_std_20)
  target_link_libraries(nines_${room} PRIVATE nines_warnings)
  if(below)
    list(GET below -1 under)
    target_link_libraries(nines_${room} PUBLIC nines::${under})
  endif()
  add_library(nines::${room} ALIAS nines_${room})

  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(files ${headers} ${arg_SOURCES})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes_checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DROOM=${room}" "-DALLOWED=${room};${below}" "-DFILES=${files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${room}/"
    VERBATIM)
  add_custom_target(nines_${room}_includes DEPENDS ${stamp})
  add_dependencies(nines_${room} nines_${room}_includes)
endfunction()
