# Where the command line puts the save: an empty --save is a command-line error (never the
# default save), and a FIFO is refused with one error line while the run goes on unsaved. Each
# run has a time limit, so one that blocks on the FIFO fails the test instead of hanging it.
# Arguments: -DBEACH=<beach> -DDIR=<scratch folder>.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})

execute_process(COMMAND ${BEACH} --headless --scene scenes/Main --frames 5 --save ""
                TIMEOUT 60 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err STREQUAL "beach: --save: expected a file path\n")
  message(FATAL_ERROR "--save \"\": exit ${code}, expected 2 with one line: ${out}${err}")
endif()

set(fifo ${DIR}/save.db)
execute_process(COMMAND mkfifo ${fifo} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo failed: ${made}")
endif()
# Commands wait for the level, which loads over the first frames.
execute_process(COMMAND ${BEACH} --headless --scene scenes/Main --frames 30 --save ${fifo}
                        --exec "AddItem Items/Cash 5"
                TIMEOUT 60 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "--save on a FIFO: exit ${code}, expected 0: ${out}${err}")
endif()
string(REGEX MATCHALL "\\[error\\]" errors "${err}")
list(LENGTH errors count)
if(NOT count EQUAL 1 OR NOT err MATCHES
   "\\[error\\] save: cannot use [^\n]*/save\\.db \\(it is a FIFO, not a regular file\\); this run's progress is kept in memory only\n")
  message(FATAL_ERROR "expected one error line refusing the FIFO, got ${count}:\n${err}")
endif()
if(NOT out MATCHES "Items/Cash is now 5.*beach: 30 frames")
  message(FATAL_ERROR "the run did not go on with the wallet in memory:\n${out}")
endif()
message(STATUS "an empty --save is refused and a FIFO leaves the run unsaved")
