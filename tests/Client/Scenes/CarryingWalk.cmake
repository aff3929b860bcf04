# The carrying played through the command line, each run from a fresh save. The cash walk: the
# player walks left into the cash pile and stands there; the state must show the wallet grown by
# the pile's 12 bundles of 5 and the pile empty. The trash walk: three trash spawned beside the
# player, then a walk right into the bin; part-way the trash rides in the goods stack, at the
# end the stack and the bin are empty and the three are back in their pool. The recycler walk:
# three trash carried onto the recycler's input pad and, once the machine has made its cash, a
# walk round it onto the output pad; the wallet holds the three bundles of 5, the machine waits
# with nothing left to take, and the trash is back in its pool.
file(REMOVE_RECURSE ${DIR})

include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)

# Runs the game from a fresh save for `frames` frames with the input script `script` and the
# developer commands after it; the state document ends up in `out`.
function(play out frames script)
  set(options --input ${SCRIPTS}/${script}.json --reset-save)
  foreach(command IN LISTS ARGN)
    list(APPEND options --exec ${command})
  endforeach()
  play_game(document ${frames} ${options})
  set(${out} "${document}" PARENT_SCOPE)
endfunction()

# The stack of `owner` in `document`: its items over all columns and its items in flight.
function(stack_of document owner held_out flying_out)
  string(JSON stacks LENGTH "${document}" stacks)
  math(EXPR last "${stacks} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${document}" stacks ${i} owner)
    if(name STREQUAL owner)
      set(held 0)
      string(JSON columns LENGTH "${document}" stacks ${i} columns)
      math(EXPR lastColumn "${columns} - 1")
      foreach(c RANGE ${lastColumn})
        string(JSON items LENGTH "${document}" stacks ${i} columns ${c})
        math(EXPR held "${held} + ${items}")
      endforeach()
      string(JSON flying GET "${document}" stacks ${i} inFlight)
      set(${held_out} ${held} PARENT_SCOPE)
      set(${flying_out} ${flying} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no stack of ${owner} in the state: ${document}")
endfunction()


play(cash 240 WalkToCashPile)
string(JSON wallet GET "${cash}" wallet Items/Cash count)
expect("cash in the wallet" "${wallet}" 60 "${cash}")
stack_of("${cash}" "Cash Pile" held flying)
expect("bundles left in the pile" "${held}+${flying}" "0+0" "${cash}")

set(spawn "Spawn \"Trash/Trash 1\" 3 2 -2")
play(carried 70 WalkToBin "${spawn}")
stack_of("${carried}" "Goods Stack" held flying)
expect("trash carried" "${held}" 3 "${carried}")
string(JSON idle GET "${carried}" pools "Trash/Trash 1")
expect("trash idle in its pool while carried" "${idle}" 0 "${carried}")

play(unloaded 240 WalkToBin "${spawn}")
stack_of("${unloaded}" "Goods Stack" held flying)
expect("trash left in the goods stack" "${held}+${flying}" "0+0" "${unloaded}")
stack_of("${unloaded}" "Trash Bin" held flying)
expect("trash in the bin" "${held}+${flying}" "0+0" "${unloaded}")
string(JSON idle GET "${unloaded}" pools "Trash/Trash 1")
expect("trash back in its pool" "${idle}" 3 "${unloaded}")
string(JSON free ERROR_VARIABLE none GET "${unloaded}" items "Trash/Trash 1")
if(NOT none)
  message(FATAL_ERROR "no spawned trash should lie free, got ${free}: ${unloaded}")
endif()

play(recycled 1200 WalkThroughRecycler "Spawn \"Trash/Trash 1\" 3 0 -2")
string(JSON wallet GET "${recycled}" wallet Items/Cash count)
expect("cash made of the trash" "${wallet}" 15 "${recycled}")
string(JSON state GET "${recycled}" generators 0 state)
string(JSON ready GET "${recycled}" generators 0 inputs 0 ready)
string(JSON made GET "${recycled}" generators 0 output)
expect("the recycler after the walk" "${state} ${ready} ${made}" "waiting 0 0" "${recycled}")
string(JSON idle GET "${recycled}" pools "Trash/Trash 1")
expect("recycled trash back in its pool" "${idle}" 3 "${recycled}")
message(STATUS "60 cash collected from the pile; 3 trash carried, unloaded and pooled; "
               "3 trash recycled into 15 cash")
