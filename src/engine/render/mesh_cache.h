#pragma once
// Figures on the GPU: each level of detail of each MeshData uploaded once, into static buffers.
// A figure with more joints than one draw can hold is cut into chunks, each using at most
// max_joints joints and drawn on its own; vertices shared by two chunks are copied into both.
// Keyed and freed like the texture cache.
//
// Needs the GL context current for every call and for its destruction.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/gl.h"
#include "engine/scene/asset_data.h"

namespace engine {

struct MeshChunk {
  std::uint32_t first_index = 0;  // in the index buffer
  std::uint32_t index_count = 0;
  std::vector<std::uint32_t> joints;  // the mesh's joint of each joint slot of this draw
};

struct GpuMesh {
  GLuint vertex_array = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  std::vector<MeshChunk> chunks;
};

// Splits a level of detail into chunks of at most max_joints joints, in triangle order. Writes
// the vertices (joint indices now slots of their chunk) and indices to upload. Triangles that
// point past the vertices are dropped; a vertex whose joint is past joint_count hangs on joint
// joint_count, which a draw places at the figure itself.
std::vector<MeshChunk> SplitByJoints(const MeshLod& lod, std::size_t joint_count, int max_joints,
                                     std::vector<MeshVertex>& vertices,
                                     std::vector<std::uint32_t>& indices);

class MeshCache {
 public:
  explicit MeshCache(int max_joints) : max_joints_(max_joints) {}
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  const GpuMesh& Of(const MeshData& mesh, bool coarse);
  void EndFrame();
  void Clear();
  int max_joints() const { return max_joints_; }

 private:
  struct Entry {
    GpuMesh gpu;
    const void* vertex_bytes = nullptr;
    const void* index_bytes = nullptr;
    std::size_t vertex_count = 0;
    std::size_t index_count = 0;
    std::uint64_t last_used = 0;
  };
  void Upload(const MeshLod& lod, std::size_t joint_count, Entry& entry);
  static void Free(GpuMesh& gpu);

  int max_joints_;
  std::unordered_map<const MeshLod*, Entry> entries_;
  std::vector<MeshVertex> vertex_scratch_;
  std::vector<std::uint32_t> index_scratch_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
