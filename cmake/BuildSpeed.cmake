# Compile-time levers. The standard, JSON, formatting and maths headers that most files include
# are parsed once per target through a precompiled header.
function(beach_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <functional> <memory> <optional> <stdexcept> <string> <string_view> <utility> <vector>
    <filesystem> <fmt/format.h> <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
