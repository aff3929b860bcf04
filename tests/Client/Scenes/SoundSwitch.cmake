# The HUD's sound switch clicked in one run mutes the game, and the next run on the same save
# starts muted; cash added is heard (counted) either way.
include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)
file(REMOVE_RECURSE ${DIR})

play_game(state 60 --reset-save --input ${SCRIPTS}/ClickSoundSwitch.json)
string(JSON muted GET "${state}" sound muted)
expect("muted after the click" "${muted}" "ON" "${state}")

play_game(state 10 --exec "AddItem Items/Cash 5")
string(JSON muted GET "${state}" sound muted)
expect("muted in the next run" "${muted}" "ON" "${state}")
string(JSON pickups GET "${state}" sound played sounds/CashPickup)
expect("cash pickups heard" "${pickups}" "1" "${state}")
