# beach_sanitizer_exceptions(TARGET): clang's function sanitizer cannot build coroutines (clang
# 14 stops with "Cannot represent a difference across sections" once a coroutine's split parts
# land in sections of their own, as they do under the fuzzer's coverage), so the sources of
# TARGET that define one are built without it. The rest of the sanitizers stay on.
function(beach_sanitizer_exceptions target)
  if(NOT (BEACH_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    file(STRINGS ${source} coroutine REGEX "co_(await|return|yield)[ ;]" LIMIT_COUNT 1)
    if(coroutine)
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=function)
    endif()
  endforeach()
endfunction()
