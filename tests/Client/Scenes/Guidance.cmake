# Guidance played through the command line from a fresh save: the first step shows with the ground
# arrow pointing at the bar's pay zone; a walk into the cash pile completes it and the next step
# shows, also in the next run on the same save; the HUD's guidance switch clicked turns it off,
# and it stays off.
include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)
file(REMOVE_RECURSE ${DIR})

play_game(state 10 --reset-save)
string(JSON step GET "${state}" guidance step id)
expect("the first step" "${step}" "firstCash" "${state}")
string(JSON target GET "${state}" guidance goal target)
expect("the first goal" "${target}" "Bar Pay Zone" "${state}")
string(JSON shown GET "${state}" guidance arrowShown)
expect("the ground arrow" "${shown}" "ON" "${state}")

play_game(state 300 --reset-save --input ${SCRIPTS}/WalkToCashPile.json)
string(JSON step GET "${state}" guidance step id)
expect("the step after the cash" "${step}" "firstService" "${state}")

play_game(state 10)
string(JSON step GET "${state}" guidance step id)
expect("the step in the next run" "${step}" "firstService" "${state}")

play_game(state 60 --input ${SCRIPTS}/ClickGuidanceSwitch.json)
string(JSON enabled GET "${state}" guidance enabled)
expect("guidance after the click" "${enabled}" "OFF" "${state}")
string(JSON shown GET "${state}" guidance arrowShown)
expect("the ground arrow after the click" "${shown}" "OFF" "${state}")

play_game(state 10)
string(JSON enabled GET "${state}" guidance enabled)
expect("guidance in the next run" "${enabled}" "OFF" "${state}")
