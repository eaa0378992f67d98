/*
 * Turns a list of attribute descriptions into vertex array state, each attribute taking the
 * location equal to its place in the list.
 */
#include "engine/render/vertex_format.h"

namespace engine {

void DescribeVertices(GLsizei stride, std::initializer_list<VertexAttribute> attributes) {
  GLuint index = 0;
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(index);
    const void* offset = BufferOffset(attribute.offset);
    if (attribute.read == VertexAttribute::Read::INTEGER) {
      glVertexAttribIPointer(index, attribute.components, attribute.type, stride, offset);
    } else {
      const GLboolean normalized =
          attribute.read == VertexAttribute::Read::NORMALIZED ? GL_TRUE : GL_FALSE;
      glVertexAttribPointer(index, attribute.components, attribute.type, normalized, stride,
                            offset);
    }
    ++index;
  }
}

}  // namespace engine
