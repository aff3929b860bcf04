# What the scripted runs of the game share, included by each of them. They are given
# -DBEACH=<beach> -DSCRIPTS=<folder of the input scripts> -DDIR=<scratch folder>.

# Runs the game scene headless for `frames` frames on the save in DIR with the options after them
# (the frames and the input script count from the game scene's start, without the loading
# screen; with BOOT_THROUGH_LOADING set, the run boots through it as a player's does); the state
# document it writes at the end ends up in `out`, and what it printed in `out`_log.
function(play_game out frames)
  set(state ${DIR}/state.json)
  set(scene --scene scenes/Main)
  if(BOOT_THROUGH_LOADING)
    set(scene)
  endif()
  execute_process(COMMAND ${BEACH} --headless ${scene} --frames ${frames} --state-out ${state}
                          --save ${DIR}/save.db ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the run of ${frames} frames (${ARGN}) failed (${result}): ${output}${errors}")
  endif()
  file(READ ${state} document)
  set(${out} "${document}" PARENT_SCOPE)
  set(${out}_log "${output}${errors}" PARENT_SCOPE)
endfunction()

function(expect what actual expected document)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: expected ${expected}, got '${actual}': ${document}")
  endif()
endfunction()

# The pay zone of the purchase `tag` in the state `document`: whether it is shown, and what is due.
function(pay_zone document tag active_out due_out)
  string(JSON zones LENGTH "${document}" payZones)
  math(EXPR last "${zones} - 1")
  foreach(i RANGE ${last})
    string(JSON zone_tag GET "${document}" payZones ${i} tag)
    if(zone_tag STREQUAL tag)
      string(JSON active GET "${document}" payZones ${i} active)
      string(JSON due GET "${document}" payZones ${i} due)
      set(${active_out} ${active} PARENT_SCOPE)
      set(${due_out} ${due} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no pay zone of ${tag} in the state: ${document}")
endfunction()

# Fails when the terminal output `log` of a run has an error or a warning line.
function(expect_no_error_lines what log)
  string(REGEX MATCH "[^\n]*\\[(error|critical|warning)\\][^\n]*" line "${log}")
  if(line)
    message(FATAL_ERROR "${what}: ${line}")
  endif()
endfunction()
