// Figures become Mesh assets: one mesh with both levels of detail and the joints it hangs on.
#include <cstring>

#include "pack/figure.h"
#include "pack/pack_context.h"

namespace pack {
namespace {

// Writes one level of detail as raw bytes: 32 per vertex, with the position at 0, the normal at
// 12, the colour at 24 and the joint at 28, then 4 per index. Fields are copied one by one, so
// padding or member order in MeshVertex cannot shift this layout. A reader of the asset has to use
// the same offsets.
json LodJson(const engine::MeshLod& lod) {
  std::vector<std::uint8_t> vertices(lod.vertices.size() * 32);
  for (std::size_t i = 0; i < lod.vertices.size(); ++i) {
    const engine::MeshVertex& v = lod.vertices[i];
    std::uint8_t* p = vertices.data() + i * 32;
    std::memcpy(p, &v.position, 12);
    std::memcpy(p + 12, &v.normal, 12);
    std::memcpy(p + 24, &v.color, 4);
    std::memcpy(p + 28, &v.joint, 4);
  }
  std::vector<std::uint8_t> indices(lod.indices.size() * 4);
  std::memcpy(indices.data(), lod.indices.data(), indices.size());
  return {{"vertices", json::binary_t(std::move(vertices))},
          {"indices", json::binary_t(std::move(indices))}};
}

json VecJson(engine::Vec3 v) { return {v.x, v.y, v.z}; }

// The island shows many figures at once, and triangles are what a frame pays for.
constexpr std::size_t kMaxCoarseTriangles = 1500;

}  // namespace

// Bakes both levels from one reading of the source, so they share the same joints and joint
// indices.
void PackFigure(PackContext& context, const SourceFile& file) {
  const Figure figure = ReadFigure(file.path, file.stem);
  const engine::MeshLod fine = BuildLod(figure, false);
  const engine::MeshLod coarse = BuildLod(figure, true);
  // Three indices make a triangle: 4500 indices pass and 4503 fail. The check comes before Add, so
  // a figure that is too heavy never reaches the bundle.
  if (coarse.indices.size() / 3 > kMaxCoarseTriangles) {
    Fail(file.path, 0,
         "the coarse mesh has " + std::to_string(coarse.indices.size() / 3) +
             " triangles, more than " + std::to_string(kMaxCoarseTriangles) +
             ": lower detail.coarse or leave small parts out of it");
  }
  // Vertices are relative to their joint, so the rest matrices are needed to measure them in model
  // space. The bounds come from the fine mesh at rest and take no clip into account.
  const std::vector<engine::Mat4> rest = JointMatrices(figure);
  engine::Vec3 low(1e9f), high(-1e9f);
  for (const engine::MeshVertex& v : fine.vertices) {
    const engine::Vec3 p(rest[v.joint] * engine::Vec4(v.position, 1));
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  json joints = json::array();
  for (const engine::MeshJoint& j : figure.joints) {
    joints.push_back({{"name", j.name},
                      {"parent", j.parent},
                      {"position", VecJson(j.position)},
                      {"rotation", VecJson(j.rotation)},
                      {"scale", VecJson(j.scale)}});
  }
  context.out.Add(engine::AssetType::Mesh, figure.name,
                  {{"joints", std::move(joints)},
                   {"fine", LodJson(fine)},
                   {"coarse", LodJson(coarse)},
                   {"bounds", {VecJson(low), VecJson(high)}}},
                  file.path, 0);
}

}  // namespace pack
