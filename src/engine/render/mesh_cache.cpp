/*
 * Keeps GPU copies of mesh detail levels, uploading a level when it is first asked for and again
 * when its storage address or size has changed. Before upload, a level is cut into chunks that
 * each use a limited number of joints, with all chunks sharing one vertex buffer and one index
 * buffer. Each lookup stamps its entry with the current frame, and the end-of-frame call counts
 * frames and now and then deletes entries long unused. Uploading and deleting call GL, so both
 * need the context current, destruction included.
 */
#include "engine/render/mesh_cache.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/vertex_format.h"

namespace engine {
namespace {

// Five minutes at 60 frames a second. As sweeps come every 600 frames, an entry goes 18001 to
// 18600 frames after its last use.
constexpr std::uint64_t kUnusedFrames = 60ull * 60 * 5;
constexpr std::uint64_t kSweepEvery = 600;
constexpr std::uint32_t kNone = 0xFFFFFFFFu;

}  // namespace

// Fills chunks greedily in triangle order, starting a new one when the next triangle's joints
// would not fit. With a limit of 4 and joints 0, 1, 2 held, a triangle on 2, 3, 3 adds one joint
// and stays, while one on 2, 3, 4 adds two and opens a new chunk.
std::vector<MeshChunk> SplitByJoints(const MeshLod& lod, std::size_t joint_count, int max_joints,
                                     std::vector<MeshVertex>& vertices,
                                     std::vector<std::uint32_t>& indices) {
  // A triangle can name three joints, so a lower limit could leave one that fits not even an empty
  // chunk.
  const std::size_t limit = static_cast<std::size_t>(std::max(max_joints, 3));
  std::vector<MeshChunk> chunks;
  vertices.clear();
  indices.clear();
  // Per chunk: the slot of each joint and the new index of each vertex, valid where the stamp
  // is the chunk's number.
  const auto joint_limit = static_cast<std::uint32_t>(joint_count + 1);
  // Joints out of range all become joint_count, one past the last real joint; the tables have an
  // extra element for it.
  auto joint_of = [&](std::uint32_t vertex) {
    return std::min(lod.vertices[vertex].joint, static_cast<std::uint32_t>(joint_count));
  };
  // Moving to the next chunk number makes every older stamp stale, so the tables need no clearing
  // between chunks.
  std::vector<std::uint32_t> slot(joint_limit), slot_stamp(joint_limit, kNone);
  std::vector<std::uint32_t> moved(lod.vertices.size()), moved_stamp(lod.vertices.size(), kNone);

  auto begin_chunk = [&] {
    MeshChunk chunk;
    chunk.first_index = static_cast<std::uint32_t>(indices.size());
    chunks.push_back(std::move(chunk));
  };
  begin_chunk();
  for (std::size_t t = 0; t + 2 < lod.indices.size(); t += 3) {
    const std::uint32_t corner[3] = {lod.indices[t], lod.indices[t + 1], lod.indices[t + 2]};
    if (corner[0] >= lod.vertices.size() || corner[1] >= lod.vertices.size() ||
        corner[2] >= lod.vertices.size()) {
      continue;
    }
    // Counts the triangle's joints that the chunk lacks, a joint shared by corners once.
    auto new_joints = [&](std::uint32_t stamp) {
      std::uint32_t seen[3];
      std::size_t count = 0;
      for (std::uint32_t c : corner) {
        const std::uint32_t j = joint_of(c);
        if (slot_stamp[j] == stamp || std::find(seen, seen + count, j) != seen + count) continue;
        seen[count++] = j;
      }
      return count;
    };
    auto stamp = static_cast<std::uint32_t>(chunks.size() - 1);
    if (chunks.back().joints.size() + new_joints(stamp) > limit) {
      chunks.back().index_count =
          static_cast<std::uint32_t>(indices.size()) - chunks.back().first_index;
      begin_chunk();
      ++stamp;
    }
    // Taken only after begin_chunk, whose push_back may move the chunks.
    MeshChunk& chunk = chunks.back();
    for (std::uint32_t c : corner) {
      // A vertex used by several chunks is copied once into each, since its joint slot may differ
      // between them.
      if (moved_stamp[c] != stamp) {
        MeshVertex v = lod.vertices[c];
        v.joint = joint_of(c);
        if (slot_stamp[v.joint] != stamp) {
          slot_stamp[v.joint] = stamp;
          slot[v.joint] = static_cast<std::uint32_t>(chunk.joints.size());
          chunk.joints.push_back(v.joint);
        }
        v.joint = slot[v.joint];
        moved_stamp[c] = stamp;
        // Counts from the start of the shared vertex array, not of the chunk.
        moved[c] = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back(v);
      }
      indices.push_back(moved[c]);
    }
  }
  chunks.back().index_count =
      static_cast<std::uint32_t>(indices.size()) - chunks.back().first_index;
  // Happens only when no triangle was usable, as a later chunk is opened just before it receives
  // one. The result is then empty.
  if (chunks.back().index_count == 0) chunks.pop_back();
  return chunks;
}

MeshCache::~MeshCache() { Clear(); }

void MeshCache::Free(GpuMesh& gpu) {
  if (gpu.vertex_array) glDeleteVertexArrays(1, &gpu.vertex_array);
  const GLuint buffers[] = {gpu.vertices, gpu.indices};
  glDeleteBuffers(2, buffers);
  // Zeroes the names, so freeing again deletes nothing.
  gpu = GpuMesh();
}

void MeshCache::Upload(const MeshLod& lod, std::size_t joint_count, Entry& entry) {
  Free(entry.gpu);
  GpuMesh& gpu = entry.gpu;
  gpu.chunks = SplitByJoints(lod, joint_count, max_joints_, vertex_scratch_, index_scratch_);
  glGenVertexArrays(1, &gpu.vertex_array);
  glBindVertexArray(gpu.vertex_array);
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  gpu.vertices = buffers[0];
  gpu.indices = buffers[1];
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertex_scratch_.size() * sizeof(MeshVertex)),
               vertex_scratch_.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound by now and stay bound until the
  // attributes are described.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(index_scratch_.size() * sizeof(std::uint32_t)),
               index_scratch_.data(), GL_STATIC_DRAW);
  using Read = VertexAttribute::Read;
  DescribeVertices(sizeof(MeshVertex),
                   {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                    {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                    {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color), Read::NORMALIZED},
                    {1, GL_UNSIGNED_INT, offsetof(MeshVertex, joint), Read::INTEGER}});
  glBindVertexArray(0);
  entry.vertex_bytes = lod.vertices.data();
  entry.index_bytes = lod.indices.data();
  entry.vertex_count = lod.vertices.size();
  entry.index_count = lod.indices.size();
}

// Fine and coarse levels are cached apart, keyed by the level's address. The check compares
// addresses and counts, not contents.
const GpuMesh& MeshCache::Of(const MeshData& mesh, bool coarse) {
  const MeshLod& lod = coarse ? mesh.coarse : mesh.fine;
  Entry& entry = entries_[&lod];
  entry.last_used = frame_;
  const bool same = entry.gpu.vertex_array && entry.vertex_bytes == lod.vertices.data() &&
                    entry.index_bytes == lod.indices.data() &&
                    entry.vertex_count == lod.vertices.size() &&
                    entry.index_count == lod.indices.size();
  if (!same) Upload(lod, mesh.joints.size(), entry);
  return entry.gpu;
}

void MeshCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.last_used > kUnusedFrames) {
      Free(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshCache::Clear() {
  for (auto& [key, entry] : entries_) Free(entry.gpu);
  entries_.clear();
}

}  // namespace engine
