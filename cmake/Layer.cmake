# beach_layer(NAME DEPENDENCY...): a static library of every .cpp below the calling folder.
# A layer with no sources yet is an interface library, so the link graph holds from the start.
function(beach_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    beach_precompile(${name})
    beach_sanitizer_exceptions(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
