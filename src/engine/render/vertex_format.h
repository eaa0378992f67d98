#pragma once
#include <cstddef>
#include <initializer_list>

#include "engine/render/gl.h"

namespace engine {

// One attribute of an interleaved vertex: its place in the vertex and how the shader reads it.
struct VertexAttribute {
  enum class Read { FLOAT, NORMALIZED, INTEGER };

  GLint components = 0;
  GLenum type = GL_FLOAT;
  std::size_t offset = 0;
  Read read = Read::FLOAT;
};

// Enables attributes 0, 1, ... of the bound vertex array, in the order given, and points them
// into the bound array buffer, one vertex every `stride` bytes.
void DescribeVertices(GLsizei stride, std::initializer_list<VertexAttribute> attributes);

}  // namespace engine
