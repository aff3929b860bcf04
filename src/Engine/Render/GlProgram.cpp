/*
 * Builds a GLSL program from two sources and gives access to its uniforms. The constructor
 * compiles both stages, links them and turns a driver error into a RenderError that carries the
 * log. Callers look locations up with Uniform and pass them to Set, which writes to whichever
 * program is in use, so Use comes first.
 */
#include "Engine/Render/GlProgram_local.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <string>

namespace engine::render {

namespace {

// The one line that differs on OpenGL ES 3.0 ("#version 300 es" and a default precision).
constexpr const char* kVersionLine = "#version 330 core\n";

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length includes the terminating null. One byte is kept even for a length of 0,
    // and the loop below then trims it to an empty string.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) {
        log.pop_back();
    }
    return log;
}

GLuint Compile(const char* program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // OpenGL joins the two strings, which puts the version line ahead of the source as GLSL
    // requires. The sources must not bring a version line of their own.
    const char* parts[] = {kVersionLine, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log goes with the shader, so it is read before the deletion.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw RenderError(fmt::format("the {} shader of '{}' does not compile: {}",
                                      stage == GL_VERTEX_SHADER ? "vertex" : "fragment", program,
                                      log));
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource)
    : name_(name) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the vertex shader is released
        // here by hand.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // The shaders stay attached, so OpenGL only marks them for deletion and frees them together
    // with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(program_, true);
        // As above, no destructor will run for this object.
        glDeleteProgram(program_);
        throw RenderError(fmt::format("the program '{}' does not link: {}", name, log));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

GLint GlProgram::Uniform(const char* name) const {
    const GLint location = glGetUniformLocation(program_, name);
    // The location is also -1 for a uniform that is declared but does not affect the output, since
    // the GLSL compiler may drop it. The message uses `name_`, a pointer that is not copied, so
    // the name must outlive the program.
    if (location < 0) {
        throw RenderError(fmt::format("the program '{}' has no uniform '{}'", name_, name));
    }
    return location;
}

void GlProgram::Set(GLint location, const glm::vec3& value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}

void GlProgram::Set(GLint location, const glm::vec4& value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}

void GlProgram::Set(GLint location, const glm::mat3& value) {
    // GL_FALSE means no transposing: glm stores matrices column by column, as OpenGL expects them.
    glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(GLint location, const glm::mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::render
