# The bar bought on the beach through the command line. The first run, from a fresh save with 100
# cash, walks the player back onto the bar's pay zone and stands there: the state must show the
# bar's price of 30 paid, the bar bought, the wallet at 70 and the zone hidden. The second run, on
# the same save and without input, must show the bar standing and its zone still hidden.
file(REMOVE_RECURSE ${DIR})

include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)

play_game(bought 240 --reset-save --input ${SCRIPTS}/WalkToBarZone.json --exec "AddItem Items/Cash 100")
string(JSON unlocked GET "${bought}" buildings Buildings/Bar unlocked)
string(JSON paid GET "${bought}" buildings Buildings/Bar paid 0)
string(JSON wallet GET "${bought}" wallet Items/Cash count)
expect("the bar bought, its price paid" "${unlocked} ${paid}" "ON 30" "${bought}")
expect("cash left in the wallet" "${wallet}" 70 "${bought}")
pay_zone("${bought}" Buildings/Bar active due)
expect("the bar's zone once paid" "${active} ${due}" "OFF 0" "${bought}")

play_game(later 30)
string(JSON standing LENGTH "${later}" standing)
string(JSON name GET "${later}" standing 0 name)
string(JSON tag GET "${later}" standing 0 tag)
string(JSON wallet GET "${later}" wallet Items/Cash count)
expect("the buildings standing in the next run" "${standing} ${name} ${tag}" "1 Bar Buildings/Bar"
       "${later}")
expect("cash in the next run" "${wallet}" 70 "${later}")
pay_zone("${later}" Buildings/Bar active due)
expect("the bar's zone in the next run" "${active} ${due}" "OFF 0" "${later}")
message(STATUS "the bar bought for 30 of 100 cash, and standing in the next run")
