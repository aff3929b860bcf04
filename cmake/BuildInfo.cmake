# Run at every build (cmake -P): writes the build's identity into OUTPUT, touching it only when
# it changed, so a build on the same commit recompiles nothing. The build machine sets
# BUILD_MACHINE_NUMBER, BUILD_MACHINE_BRANCH, COMMIT_HASH and BUILD_NUMBER; otherwise the branch
# and the commit come from git and the rest is "NONE" (and build number 0).
function(git_or_none var)
  execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE out RESULT_VARIABLE result ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(result EQUAL 0 AND NOT out STREQUAL "")
    set(${var} "${out}" PARENT_SCOPE)
  else()
    set(${var} "NONE" PARENT_SCOPE)
  endif()
endfunction()

set(machine_number "$ENV{BUILD_MACHINE_NUMBER}")
if(machine_number STREQUAL "")
  set(machine_number "NONE")
endif()
set(branch "$ENV{BUILD_MACHINE_BRANCH}")
if(branch STREQUAL "")
  git_or_none(branch rev-parse --abbrev-ref HEAD)
endif()
set(commit "$ENV{COMMIT_HASH}")
if(commit STREQUAL "")
  git_or_none(commit rev-parse HEAD)
endif()
set(build_number "$ENV{BUILD_NUMBER}")
if(NOT build_number MATCHES "^[0-9]+$")
  set(build_number 0)
endif()

# Names and values become C++ string literals: keep only characters safe inside quotes.
foreach(value machine_number branch commit)
  string(REGEX REPLACE "[^A-Za-z0-9._/+-]" "_" ${value} "${${value}}")
endforeach()

file(WRITE ${OUTPUT}.new
"// Written by cmake/BuildInfo.cmake at each build.
#pragma once
#define BEACH_BUILD_MACHINE_NUMBER \"${machine_number}\"
#define BEACH_BUILD_MACHINE_BRANCH \"${branch}\"
#define BEACH_COMMIT_HASH \"${commit}\"
#define BEACH_BUILD_NUMBER ${build_number}
#define BEACH_APP_VERSION \"${APP_VERSION}\"
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
