/*
 * Compiles and links shader pairs into a program that Program owns and deletes. Building, looking
 * up uniforms and destroying all need the GL context current.
 */
#include "engine/render/program.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// Returns 0 with error filled when compiling fails; otherwise the caller must delete the shader.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The length may be 0; one zeroed char keeps data() a valid empty string.
  std::vector<char> log(std::max(length, 1));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
          " shader does not compile: " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

Program::Program(Program&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Program& Program::operator=(Program&& other) noexcept {
  // Moving onto itself would otherwise delete the program it keeps.
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

bool Program::Build(const std::string& vertex, const std::string& fragment, std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(std::max(length, 1));
    glGetProgramInfoLog(program, length, nullptr, log.data());
    error = std::string("program does not link: ") + log.data();
    glDeleteProgram(program);
    return false;
  }
  // The old program goes only after the new one links, so a failed Build leaves it usable. Uniform
  // locations from the old one must be looked up again.
  if (id_) glDeleteProgram(id_);
  id_ = program;
  return true;
}

}  // namespace engine
