# A new player's first minute on the beach, from a fresh save with an empty wallet and nothing
# bought: the player takes the cash pile, buys the bar with it, gathers the trash lying on the
# sand and feeds it to the recycler, then collects what the machine makes. The state must show
# the bar bought, the wallet at 60 - 30 + 5 x 5 = 55 and the next zones the bar opens shown and
# unlocked, so that the next purchase (the sun beds, 50) is within reach.
file(REMOVE_RECURSE ${DIR})

include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)

# A minute is 3600 frames of 1/60 s.
play_game(document 3600 --input ${SCRIPTS}/FirstMinute.json --reset-save)

string(JSON bar GET "${document}" buildings Buildings/Bar unlocked)
expect("the bar bought" "${bar}" ON "${document}")
string(JSON wallet GET "${document}" wallet Items/Cash count)
expect("cash in the wallet" "${wallet}" 55 "${document}")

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
expect("the zones the bar opens" "${opened}" "Buildings/BarZone ON OFF 150;Buildings/Sunbeds ON OFF 50"
       "${document}")
message(STATUS "the first minute earns 85 cash, buys the bar and leaves 55 for the sun beds")
