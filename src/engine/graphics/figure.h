#pragma once
// A figure: one mesh with a joint index per vertex, posed by one child node per joint.
//
// It finds or makes the node of every joint as soon as its tree is built, before any component of
// the tree prepares (so animators bind to them), and whenever it is given another mesh: joint
// names are unique below the figure, a root joint hangs under the figure's node and every other
// under its parent joint's node, at the joint's rest placement.
// Animators and game code move those nodes; each draw reads their placement relative to the
// figure. Switching a joint node off hides its parts and those of every joint below it. A vertex's
// position and normal are in the space of its joint, so the renderer places it at item.model *
// joints[first_joint + vertex.joint].
//
// Content fields: mesh (a Mesh asset), coarse (bool: the island's level of detail), tint (colour
// multiplied into the vertex colours; alpha below 1 sorts it with the transparent things),
// silhouette (colour the figure shows in where something nearer hides it; alpha 0, the default,
// for none).
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/scene/asset_data.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace engine {

class Figure;

// The figure's mesh as a field: reading it from content makes the joint nodes once the whole tree
// exists.
struct FigureMesh {
  const MeshData* mesh = nullptr;
  Figure* owner = nullptr;
};

template <>
struct FieldCodec<FigureMesh> {
  static bool Read(const nlohmann::json& j, FigureMesh& v, FieldReadContext& ctx);
  static nlohmann::json Write(const FigureMesh& v, FieldWriteContext& ctx) {
    return FieldCodec<const MeshData*>::Write(v.mesh, ctx);
  }
};

class Figure : public Drawable {
 public:
  bool coarse = false;
  Color tint{1};
  Color silhouette{0};

  Figure() { mesh_.owner = this; }
  const MeshData* mesh() const { return mesh_.mesh; }
  // Points the figure at another mesh and makes its joint nodes.
  void set_mesh(const MeshData* mesh);
  // Finds or makes the joint nodes of the current mesh; done by itself, and at once when they
  // are already there.
  void MakeJointNodes();
  // The node of joint i, or nullptr when the mesh has no such joint or the node is gone.
  Node* joint_node(std::size_t i) const;
  std::size_t joint_count() const { return joints_.size(); }
  // Placement of each joint relative to the figure's node, as a draw would send it.
  void JointMatrices(std::vector<Mat4>& out) const;

  void Draw(DrawContext& ctx) override;

  static void Describe(TypeBuilder<Figure>& t);

 protected:
  void Prepare() override { MakeJointNodes(); }
  void Awake() override;

 private:
  FigureMesh mesh_;
  const MeshData* jointed_ = nullptr;  // the mesh whose joint nodes were made
  std::vector<Ref<Node>> joints_;
};

}  // namespace engine
