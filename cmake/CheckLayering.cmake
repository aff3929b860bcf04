# Fails when a layer includes a header of a layer above it: Engine < Gannet < Client. Inside the
# engine, App builds the runtime out of every other module, so no other module includes it.
set(failures "")
# The framework never includes its generated tables: the generator links it.
foreach(rule "Engine;Gannet|Client" "Gannet;Client|Gannet/Generated" "Engine;Engine/App")
  list(GET rule 0 layer)
  list(GET rule 1 forbidden)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    # A folder may include its own headers.
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
    if(relative MATCHES "^(${forbidden})/")
      continue()
    endif()
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"(${forbidden})/")
    if(lines)
      string(APPEND failures "${file}: ${lines}\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Includes against the layering:\n${failures}")
endif()
