#pragma once
// A linked GLSL program and the shader sources of the renderer. The sources are written once
// for OpenGL 3.3 core and OpenGL ES 3.0 alike: only the version line differs, and it is added
// here.

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <stdexcept>

namespace engine::render {

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GlProgram {
public:
    /// Compiles and links; throws RenderError with the driver's log on failure.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    /// The location of a uniform the program must have; throws RenderError when it has none.
    GLint Uniform(const char* name) const;

    static void Set(GLint location, float value) { glUniform1f(location, value); }
    static void Set(GLint location, int value) { glUniform1i(location, value); }
    static void Set(GLint location, const glm::vec3& value);
    static void Set(GLint location, const glm::vec4& value);
    static void Set(GLint location, const glm::mat3& value);
    static void Set(GLint location, const glm::mat4& value);

private:
    const char* name_;
    GLuint program_ = 0;
};

/// Lit meshes: a directional light, ambient light and a rim.
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
/// Textured, vertex-coloured triangles: sprites, text, blob shadows and the UI.
extern const char* const kQuadVertexShader;
extern const char* const kQuadFragmentShader;

}  // namespace engine::render
