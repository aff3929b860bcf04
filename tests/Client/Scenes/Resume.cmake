# Progress kept across a restart. The first run, from a fresh save, buys buildings and hires a
# worker from the console, pays part of a purchase, raises two upgrades, leaves cash in the
# wallet, mutes the sound and turns guidance off. The second run on the same save, booted through
# the loading screen as a player's restart is, must show every piece of it back in the level:
# the buildings standing, the cashier on duty, the part-paid zone as far paid, the upgrades
# applied to the player, the wallet and both settings. Neither run prints an error or a warning.
include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)
file(REMOVE_RECURSE ${DIR})

set(bought Buildings/Bar Buildings/Sunbeds Buildings/BarZone "Buildings/Upgrade Player")
set(progress --exec "AddItem Items/Cash 345")
foreach(tag IN LISTS bought)
  list(APPEND progress --exec "Unlock \"${tag}\"")
endforeach()
list(APPEND progress --exec "Unlock \"Workers/Bar Cashier\"" --exec "Pay Buildings/SunbedsZone 40"
     --exec "SetParameterLevel PlayerParameters/StackCapacity 2"
     --exec "SetParameterLevel PlayerParameters/CleanToolWidth 1" --exec "SetMuted on"
     --exec "SetGuidance off")
play_game(first 300 --reset-save ${progress})
expect_no_error_lines("the first run" "${first_log}")

set(BOOT_THROUGH_LOADING ON)
play_game(resumed 300)
expect_no_error_lines("the resumed run" "${resumed_log}")

string(JSON cash GET "${resumed}" wallet Items/Cash count)
expect("the wallet" "${cash}" 345 "${resumed}")

set(standing "")
string(JSON count LENGTH "${resumed}" standing)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON tag GET "${resumed}" standing ${i} tag)
  list(APPEND standing ${tag})
endforeach()
expect("the buildings standing" "${standing}" "${bought}" "${resumed}")

string(JSON hired GET "${resumed}" workers "Workers/Bar Cashier" unlocked)
string(JSON staff LENGTH "${resumed}" staff)
string(JSON role GET "${resumed}" staff 0 role)
expect("the cashier hired and in the level" "${hired} ${staff} ${role}" "ON 1 bar cashier"
       "${resumed}")

string(JSON paid GET "${resumed}" buildings Buildings/SunbedsZone paid 0)
pay_zone("${resumed}" Buildings/SunbedsZone active due)
expect("the part-paid sun beds" "${paid} ${active} ${due}" "40 ON 260" "${resumed}")

# The upgrades' levels, and their values at work: the player's stacks hold the capacity, the
# rake is as wide as the tool width.
string(JSON capacity_level GET "${resumed}" parameters PlayerParameters/StackCapacity level)
string(JSON capacity GET "${resumed}" parameters PlayerParameters/StackCapacity value)
string(JSON width_level GET "${resumed}" parameters PlayerParameters/CleanToolWidth level)
string(JSON width GET "${resumed}" parameters PlayerParameters/CleanToolWidth value)
expect("the upgrade levels" "${capacity_level} ${width_level}" "2 1" "${resumed}")
string(JSON stacks LENGTH "${resumed}" stacks)
math(EXPR last "${stacks} - 1")
foreach(i RANGE ${last})
  string(JSON owner GET "${resumed}" stacks ${i} owner)
  if(owner STREQUAL "Cash Stack")
    string(JSON held GET "${resumed}" stacks ${i} capacity)
  endif()
endforeach()
string(JSON rake GET "${resumed}" tool width)
if(NOT held EQUAL capacity OR NOT rake EQUAL width)
  message(FATAL_ERROR "the upgrades at work: a cash stack of ${held} for ${capacity}, a rake of "
                      "${rake} for ${width}: ${resumed}")
endif()

string(JSON muted GET "${resumed}" sound muted)
string(JSON guided GET "${resumed}" guidance enabled)
expect("the sound and guidance settings" "${muted} ${guided}" "ON OFF" "${resumed}")
message(STATUS "the wallet, ${count} buildings, the cashier, a part payment, two upgrades and "
               "both settings came back after the restart")
