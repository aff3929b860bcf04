# The beach's cycle played through the command line, each run from a fresh save. Twenty
# stand-ins for visitors walk onto the sand: part-way the beach is polluting with its hills
# rising, once all are on it is dirty with every hill raised; then the player walks the rows of
# hills with the rake, and the beach rests with every hill back at its clean height.
file(REMOVE_RECURSE ${DIR})

include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)

# The clean height, BeachSettings.minScale of assets/databases/GameSettings.json.
set(clean 0.1)

function(walk out frames)
  play_game(document ${frames} --reset-save --exec "WalkOnBeach 20"
            --input ${SCRIPTS}/CleanTheBeach.json)
  set(${out} "${document}" PARENT_SCOPE)
endfunction()

# The hills of the beach in `document` as a list of heights.
function(hills_of document out)
  set(heights "")
  string(JSON count LENGTH "${document}" beach hills)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON height GET "${document}" beach hills ${i})
    list(APPEND heights ${height})
  endforeach()
  set(${out} "${heights}" PARENT_SCOPE)
endfunction()

walk(polluting 80)
string(JSON state GET "${polluting}" beach state)
string(JSON counted GET "${polluting}" beach walkCount)
expect("the beach part-way" "${state}" polluting "${polluting}")
if(counted LESS 1 OR counted GREATER_EQUAL 20)
  message(FATAL_ERROR "some but not all walkers should be counted, got ${counted}: ${polluting}")
endif()

walk(dirty 420)
string(JSON state GET "${dirty}" beach state)
expect("the beach with everyone on it" "${state}" dirty "${dirty}")
hills_of("${dirty}" heights)
foreach(height IN LISTS heights)
  if(height LESS 0.5)
    message(FATAL_ERROR "every hill should stand at its full height: ${heights}")
  endif()
endforeach()

walk(resting 1260)
string(JSON state GET "${resting}" beach state)
expect("the beach once raked" "${state}" resting "${resting}")
hills_of("${resting}" heights)
foreach(height IN LISTS heights)
  if(height LESS 0.099 OR height GREATER 0.101)
    message(FATAL_ERROR "every hill should be back at ${clean}: ${heights}")
  endif()
endforeach()
string(JSON on GET "${resting}" tool on)
expect("the rake once nothing is left to clean" "${on}" OFF "${resting}")
# Heard once each: the beach turning dirty, and clean again.
foreach(effect BeachDirty BeachClean)
  string(JSON plays GET "${resting}" sound played sounds/${effect})
  expect("the ${effect} sound" "${plays}" 1 "${resting}")
endforeach()
list(LENGTH heights count)
message(STATUS "20 walkers polluted the beach; ${count} hills raked flat, the beach rests")
