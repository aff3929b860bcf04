// The renderer's GLSL, written to compile as GLSL 3.30 core and GLSL ES 3.00 alike: explicit
// float literals, no precision qualifiers (the ES header sets a default), `in`/`out` only.

#include "Engine/Render/GlProgram_local.h"

namespace engine::render {

const char* const kMeshVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform vec4 u_uvTransform;  // tiling in xy, offset in zw
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    gl_Position = u_viewProjection * world;
}
)";

// Lambert plus ambient, and a touch of rim light for the bright low-poly look.
const char* const kMeshFragmentShader = R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform vec3 u_lightDirection;  // the way the light travels, unit length
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
uniform vec3 u_cameraPosition;
out vec4 o_color;
void main() {
    vec3 normal = normalize(v_normal);
    vec3 toCamera = normalize(u_cameraPosition - v_worldPosition);
    float diffuse = max(dot(normal, -u_lightDirection), 0.0);
    float rim = pow(1.0 - max(dot(normal, toCamera), 0.0), 3.0) * 0.25;
    vec4 base = u_color * texture(u_texture, v_uv);
    vec3 lit = base.rgb * (u_ambientColor + u_lightColor * diffuse) + vec3(rim);
    o_color = vec4(min(lit, vec3(1.0)), base.a);
}
)";

const char* const kQuadVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* const kQuadFragmentShader = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_texture, v_uv);
}
)";

}  // namespace engine::render
