# The windowed smoke test: runs the game under a virtual X display for a few frames, has it
# write a screenshot, and checks that the picture shows a scene. Skips (prints SKIP) when
# xvfb-run is not installed. Mesa's software rasteriser gives OpenGL 3.3 core there.
#   -DBEACH=<the game> -DCHECK=<screenshot_check> -DOUT=<png path>
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIP: xvfb-run is not installed (package xvfb)")
  return()
endif()
file(REMOVE ${OUT})
# In a sanitizer build, the GL driver and D-Bus (through SDL) leave allocations behind at exit;
# the leak checks of our own code are the unit tests' and the headless runs'.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0
          ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
          ${BEACH} --scene scenes/Sample --frames 30 --screenshot ${OUT}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "beach exited with ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT out MATCHES "beach: 30 frames")
  message(FATAL_ERROR "no summary of 30 frames\nstdout: ${out}\nstderr: ${err}")
endif()
execute_process(COMMAND ${CHECK} ${OUT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${err}${out}")
endif()
message("${out}")
