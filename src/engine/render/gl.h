#pragma once
// The one place the renderer takes OpenGL ES 3.0 from.
#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

// A byte offset into the bound buffer, as GL takes it in place of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace engine
