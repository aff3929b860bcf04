# A new player's first minute on the beach, from a fresh save with an empty wallet and nothing
# bought: the player takes the cash pile, buys the bar with it, gathers the trash lying on the
# sand and feeds it to the recycler, then collects what the machine makes. The state must show
# the bar bought, the wallet at 60 - 30 + 5 x 5 = 55 and the next zones the bar opens shown and
# unlocked, so that the next purchase (the sun beds, 50) is within reach.
# Arguments: -DBEACH=<beach> -DSCRIPT=<the input script> -DDIR=<scratch folder>.
file(REMOVE_RECURSE ${DIR})

set(state ${DIR}/state.json)
execute_process(COMMAND ${BEACH} --headless --seconds 60 --input ${SCRIPT} --state-out ${state}
                        --save ${DIR}/save.db --reset-save
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the first minute failed (${result}): ${output}${errors}")
endif()
file(READ ${state} document)

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: expected ${expected}, got '${actual}': ${document}")
  endif()
endfunction()

string(JSON bar GET "${document}" buildings Buildings/Bar unlocked)
expect("the bar bought" "${bar}" ON)
string(JSON wallet GET "${document}" wallet Items/Cash count)
expect("cash in the wallet" "${wallet}" 55)

# The zones the bar opens: shown, unlocked and fully due.
string(JSON zones LENGTH "${document}" payZones)
math(EXPR last "${zones} - 1")
set(opened)
foreach(i RANGE ${last})
  string(JSON tag GET "${document}" payZones ${i} tag)
  if(tag STREQUAL "Buildings/Sunbeds" OR tag STREQUAL "Buildings/BarZone")
    string(JSON active GET "${document}" payZones ${i} active)
    string(JSON locked GET "${document}" payZones ${i} locked)
    string(JSON due GET "${document}" payZones ${i} due)
    list(APPEND opened "${tag} ${active} ${locked} ${due}")
  endif()
endforeach()
list(SORT opened)
expect("the zones the bar opens" "${opened}" "Buildings/BarZone ON OFF 60;Buildings/Sunbeds ON OFF 50")
message(STATUS "the first minute earns 85 cash, buys the bar and leaves 55 for the sun beds")
