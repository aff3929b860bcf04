# ctest's run of one fuzz target: its seeds, then new inputs for a few seconds from a fixed
# random seed, in a fresh folder each time. Passes when the target finds nothing.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/findings ${WORK}/tmp)
set(ENV{TMPDIR} ${WORK}/tmp)
set(options -seed=1 -max_total_time=3 -timeout=10 -artifact_prefix=${WORK}/findings/)
if(NOT DICT STREQUAL "-")
  list(APPEND options -dict=${DICT})
endif()
execute_process(COMMAND ${TARGET} ${options} ${WORK}/corpus ${SEEDS}
                RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${TARGET} found something (exit code ${code}), input kept in "
                      "${WORK}/findings:\n${output}")
endif()
