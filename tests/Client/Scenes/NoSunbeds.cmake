# The lounger counter run out of stock through the command line: with the player serving at the
# counter, a crowd of visitors takes every lounger, and the one then first in line says so in its
# bubble.
file(REMOVE_RECURSE ${DIR})

include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)

play_game(state 3000 --reset-save --exec "SpawnVisitor 20"
          --input ${SCRIPTS}/AttendLoungerCounter.json)
string(JSON stock GET "${state}" counters 1 stock)
string(JSON name GET "${state}" counters 1 name)
expect("the lounger counter's stock" "${name} ${stock}" "Lounger Counter 0" "${state}")
string(JSON bubbles LENGTH "${state}" bubbles)
set(said "")
if(bubbles GREATER 0)
  math(EXPR last "${bubbles} - 1")
  foreach(i RANGE ${last})
    string(JSON kind GET "${state}" bubbles ${i} kind)
    if(kind STREQUAL "text")
      string(JSON text GET "${state}" bubbles ${i} text)
      list(APPEND said "${text}")
    endif()
  endforeach()
endif()
list(FIND said "No Sunbeds!" asked)
if(asked EQUAL -1)
  message(FATAL_ERROR "no bubble says No Sunbeds!, they say '${said}': ${state}")
endif()
