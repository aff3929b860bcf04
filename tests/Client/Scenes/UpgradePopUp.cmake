# The upgrade pop-up played through the command line. From a save with the gear deck bought and
# 1000 cash, the player walks around the cash pile into the deck's upgrade zone, which opens the
# pop-up; the script clicks the Stack Capacity row's upgrade (the second upgrade button), then
# the close button. The state must show the level raised, its price of 500 taken, and the pop-up
# closed again. A click on a button the screens do not have stops the run with one line.
file(REMOVE_RECURSE ${DIR})

include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)

play_game(upgraded 300 --reset-save --input ${SCRIPTS}/WalkToUpgradeZone.json
          --exec "Unlock \"Buildings/Upgrade Player Zone\"" --exec "AddItem Items/Cash 1000")
string(JSON level GET "${upgraded}" parameters PlayerParameters/StackCapacity level)
string(JSON capacity GET "${upgraded}" parameters PlayerParameters/StackCapacity value)
string(JSON wallet GET "${upgraded}" wallet Items/Cash count)
string(JSON popUp GET "${upgraded}" screens "PopUps/Upgrade Player")
string(JSON hud GET "${upgraded}" screens Screens/Game)
expect("the stack capacity upgraded" "${level} ${capacity}" "1 8.0" "${upgraded}")
expect("the price taken from the wallet" "${wallet}" 500 "${upgraded}")
expect("the screens once closed" "${popUp} ${hud}" "closed shown" "${upgraded}")

file(WRITE ${DIR}/missing.json
     "[{\"time\": 0.1, \"event\": \"click\", \"button\": \"PopUps/Upgrade Player/Nothing\"}]")
execute_process(COMMAND ${BEACH} --headless --frames 30 --save ${DIR}/save.db
                        --input ${DIR}/missing.json
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(result EQUAL 0 OR NOT errors MATCHES "entry 0: there is no button \"PopUps/Upgrade Player/Nothing\"")
  message(FATAL_ERROR "a click on a missing button ran (${result}): ${output}${errors}")
endif()
message(STATUS "Stack Capacity upgraded to 8 for 500 of 1000 cash through the pop-up")
