# Two runs of the game on one save file: the first adds 25 cash from the console, the second
# reports it in its state document. Arguments: -DBEACH=<beach> -DDIR=<scratch folder>.
file(REMOVE_RECURSE ${DIR})
set(save ${DIR}/save.db)
set(state ${DIR}/state.json)
# Commands wait for the level, which loads over the first frames.
execute_process(COMMAND ${BEACH} --headless --scene scenes/Main --frames 30 --save ${save} --reset-save
                        --exec "AddItem Items/Cash 25"
                RESULT_VARIABLE first OUTPUT_VARIABLE first_out ERROR_VARIABLE first_err)
if(NOT first EQUAL 0)
  message(FATAL_ERROR "the first run failed (${first}): ${first_out}${first_err}")
endif()
execute_process(COMMAND ${BEACH} --headless --scene scenes/Main --frames 5 --save ${save} --state-out ${state}
                RESULT_VARIABLE second OUTPUT_VARIABLE second_out ERROR_VARIABLE second_err)
if(NOT second EQUAL 0)
  message(FATAL_ERROR "the second run failed (${second}): ${second_out}${second_err}")
endif()
file(READ ${state} document)
string(JSON cash ERROR_VARIABLE missing GET "${document}" wallet Items/Cash count)
if(missing OR NOT cash EQUAL 25)
  message(FATAL_ERROR "expected 25 cash in the state, got '${cash}' ${missing}: ${document}")
endif()
message(STATUS "25 cash saved and reported")
