# The autopilot from a fresh save, booting as a player's game does: within its first minute it
# collects the cash pile and buys the bar, only through the joystick.
include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)
set(BOOT_THROUGH_LOADING ON)
file(REMOVE_RECURSE ${DIR})

play_game(state 3600 --reset-save --autoplay)
string(JSON bar GET "${state}" buildings Buildings/Bar unlocked)
expect("the bar bought" "${bar}" "ON" "${state}")
string(JSON first GET "${state}" balance purchases 0 tag)
expect("the first purchase" "${first}" "Buildings/Bar" "${state}")
