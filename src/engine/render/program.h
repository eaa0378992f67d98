#pragma once
// A linked GLSL program and the uniforms the renderer sets on it.
#include <string>

#include "engine/render/gl.h"

namespace engine {

class Program {
 public:
  Program() = default;
  ~Program();
  Program(Program&& other) noexcept;
  Program& operator=(Program&& other) noexcept;

  // Compiles and links; false with the driver's log in error.
  bool Build(const std::string& vertex, const std::string& fragment, std::string& error);
  GLuint id() const { return id_; }
  // -1 when the program has no such uniform (setting it then does nothing).
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine
