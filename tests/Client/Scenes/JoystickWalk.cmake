# The game played through its command line: a finger drags the HUD joystick to the right and
# holds it there for two seconds; the state written at the end must show the player further
# to the right (+x, the camera's right) than where the scene puts it, and still on the sand.
file(REMOVE_RECURSE ${DIR})
include(${CMAKE_CURRENT_LIST_DIR}/ScriptedRun.cmake)

play_game(document 180 --input ${SCRIPTS}/DragRight.json --reset-save)
string(JSON x ERROR_VARIABLE missing GET "${document}" player position 0)
if(missing)
  message(FATAL_ERROR "no player position in the state: ${missing}: ${document}")
endif()
string(JSON y GET "${document}" player position 1)
string(JSON z GET "${document}" player position 2)
# The scene starts the player at (0, 0.05, -2); two seconds at 5 m/s walk about 10 m.
if(NOT x GREATER 5)
  message(FATAL_ERROR "expected the player well right of x = 0, got (${x}, ${y}, ${z})")
endif()
if(y LESS -0.1 OR y GREATER 0.5 OR z LESS -2.5 OR z GREATER -1.5)
  message(FATAL_ERROR "expected the player to walk straight along the sand, got (${x}, ${y}, ${z})")
endif()
message(STATUS "the player walked right to (${x}, ${y}, ${z})")
