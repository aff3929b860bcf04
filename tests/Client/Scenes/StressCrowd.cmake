# The stress scene through the command line: the commands wait for the level it opens, its pools
# hold what the beach level's would not keep (a hundred idle pieces of trash against ten), and a
# thousand visitors come out of them.
file(REMOVE_RECURSE ${DIR})
set(state ${DIR}/state.json)
execute_process(COMMAND ${BEACH} --headless --scene scenes/Stress --frames 120 --state-out ${state}
                        --save ${DIR}/save.db --exec "SpawnVisitor 1000"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the stress run failed (${result}): ${output}${errors}")
endif()
file(READ ${state} document)
string(JSON visitors GET "${document}" visitors count)
if(visitors LESS 1000)
  message(FATAL_ERROR "expected 1000 visitors or more, got ${visitors}: ${document}")
endif()
string(JSON idle GET "${document}" pools "Trash/Trash 1")
if(idle LESS 50)
  message(FATAL_ERROR "expected the stress pools' idle trash, got ${idle}: ${document}")
endif()
