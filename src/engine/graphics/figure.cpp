/*
 * Ties a mesh's joints to nodes below the figure and draws the mesh in the pose those nodes hold.
 * Setting a mesh, reading one from content and Awake all lead to MakeJointNodes, which finds or
 * creates a node for each joint and puts it in the rest pose. Draw skips figures out of view, then
 * has JointMatrices read the nodes' current placement and appends one item with its matrices.
 * jointed_ records which mesh joints_ was built for, and joint_node returns nothing while the two
 * differ.
 */
#include "engine/graphics/figure.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
  return glm::translate(Mat4(1), position) * glm::mat4_cast(rotation) * glm::scale(Mat4(1), scale);
}

Mat4 LocalMatrix(const Node& node) {
  return Placement(node.local_position(), node.local_rotation(), node.local_scale());
}

Mat4 RestMatrix(const MeshJoint& joint) {
  return Placement(joint.position, QuatFromEuler(joint.rotation), joint.scale);
}

// Accepts a parent only if it comes earlier in the list, because the joints are handled in one
// forward pass that needs the parent's result. Joint 2 naming parent 5 is treated as a root joint.
int ParentOf(const MeshData& mesh, std::size_t i) {
  const int parent = mesh.joints[i].parent;
  return parent >= 0 && static_cast<std::size_t>(parent) < i ? parent : -1;
}

// True when no corner of the box, grown by a quarter for poses beyond the rest bounds, lies on
// the inner side of one of the clip planes.
bool OutsideView(const MeshData& mesh, const Mat4& model_view_projection) {
  const Vec3 size = mesh.bounds_max - mesh.bounds_min;
  // A mesh whose bounds have no extent cannot be judged, so it is always drawn.
  if (size.x <= 0 && size.y <= 0 && size.z <= 0) return false;
  const Vec3 lo = mesh.bounds_min - size * 0.25f;
  const Vec3 hi = mesh.bounds_max + size * 0.25f;
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of corner choose the side on each axis: corner 5 (binary 101) takes high x, low y
    // and high z.
    const Vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
    const Vec4 c = model_view_projection * Vec4(p, 1);
    // Compares against w without dividing by it, so corners behind the camera are judged correctly
    // as well.
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  for (int count : outside) {
    // All eight corners must be beyond the same plane; a box with corners beyond different planes
    // may still cross the view.
    if (count == 8) return true;
  }
  return false;
}

}  // namespace

bool FieldCodec<FigureMesh>::Read(const nlohmann::json& j, FigureMesh& v, FieldReadContext& ctx) {
  if (!FieldCodec<const MeshData*>::Read(j, v.mesh, ctx)) return false;
  if (v.mesh && v.owner) {
    Figure* figure = v.owner;
    // The joint nodes are made when the fixup runs, not during the read. It holds a plain pointer,
    // so the figure has to outlive the pending fixups.
    ctx.fixups.push_back([figure](FieldReadContext&) {
      figure->MakeJointNodes();
      return true;
    });
  }
  return true;
}

void Figure::set_mesh(const MeshData* new_mesh) {
  mesh_.mesh = new_mesh;
  MakeJointNodes();
}

void Figure::Awake() { MakeJointNodes(); }

void Figure::MakeJointNodes() {
  const MeshData* mesh = mesh_.mesh;
  if (!mesh) {
    joints_.clear();
    jointed_ = nullptr;
    return;
  }
  // Calling again with the same mesh returns here, so Awake after set_mesh does not throw a
  // changed pose back to rest.
  if (jointed_ == mesh) return;
  joints_.assign(mesh->joints.size(), Ref<Node>());
  for (std::size_t i = 0; i < mesh->joints.size(); ++i) {
    const MeshJoint& joint = mesh->joints[i];
    const int parent_joint = ParentOf(*mesh, i);
    Node* parent = parent_joint >= 0 ? joints_[parent_joint].get() : nullptr;
    if (!parent) parent = &node();
    // Prefers a child of the expected parent, then a node of that name anywhere below the figure,
    // and creates one only if both fail. Nodes that already existed are also reset to the rest
    // pose.
    Node* found = parent->FindChild(joint.name);
    if (!found) found = node().FindDescendant(joint.name);
    if (!found) found = &world().NewNode(joint.name, parent);
    found->set_local_position(joint.position);
    found->set_local_rotation(QuatFromEuler(joint.rotation));
    found->set_local_scale(joint.scale);
    joints_[i] = Ref<Node>(found);
  }
  jointed_ = mesh;
}

Node* Figure::joint_node(std::size_t i) const {
  if (jointed_ != mesh_.mesh || i >= joints_.size()) return nullptr;
  return joints_[i].get();
}

// Fills out with one matrix per joint, in joint order, each leading from the joint's space to the
// figure's. A joint without a node falls back to its rest pose under its parent's matrix.
void Figure::JointMatrices(std::vector<Mat4>& out) const {
  out.clear();
  const MeshData* mesh = mesh_.mesh;
  if (!mesh) return;
  const std::size_t first = out.size();
  const Node& root = node();
  for (std::size_t i = 0; i < mesh->joints.size(); ++i) {
    const int parent_joint = ParentOf(*mesh, i);
    const Mat4 above = parent_joint >= 0 ? out[first + parent_joint] : Mat4(1);
    const Node* joint = joint_node(i);
    const Node* expected_parent = parent_joint >= 0 ? joint_node(parent_joint) : &root;
    if (!joint) {
      out.push_back(above * RestMatrix(mesh->joints[i]));
    } else if (!joint->active_self()) {
      // A joint node switched off hides its parts and those of the joints below it.
      out.push_back(Mat4(0));
    } else if (joint->parent() == expected_parent) {
      out.push_back(above * LocalMatrix(*joint));
    } else {
      // Moved elsewhere below the figure, or away from it altogether.
      Mat4 relative = LocalMatrix(*joint);
      const Node* p = joint->parent();
      // Multiplies the local matrices up to the figure, so a joint placed under an extra node gets
      // that node's matrix times its own.
      while (p && p != &root) {
        relative = LocalMatrix(*p) * relative;
        p = p->parent();
      }
      // The climb ended without meeting the figure, so the joint is brought into its space through
      // world coordinates.
      if (!p) relative = root.world_to_local() * joint->local_to_world();
      out.push_back(relative);
    }
  }
}

void Figure::Draw(DrawContext& ctx) {
  const MeshData* mesh = mesh_.mesh;
  if (!mesh || !ctx.list) return;
  DrawList& list = *ctx.list;
  const Mat4& model = node().local_to_world();
  // Tested before any joint work, so a figure out of view adds neither items nor matrices.
  if (OutsideView(*mesh, ctx.view_projection * model)) return;
  DrawItem item;
  item.material = DrawMaterial::Mesh;
  item.pass = ctx.pass;
  item.mesh = mesh;
  item.coarse = coarse;
  item.model = model;
  item.clip = ctx.clip;
  // A tint alpha of 0.8 inside a group alpha of 0.5 gives 0.4.
  item.tint = Color(Vec3(tint), tint.a * ctx.alpha);
  item.silhouette = Color(Vec3(silhouette), silhouette.a * ctx.alpha);
  item.depth_test = true;
  // Must be read before the matrices are appended, as it is the offset of the first one.
  item.first_joint = static_cast<std::uint32_t>(list.joints.size());
  thread_local std::vector<Mat4> matrices;
  JointMatrices(matrices);
  list.joints.insert(list.joints.end(), matrices.begin(), matrices.end());
  list.items.push_back(item);
}

void Figure::Describe(TypeBuilder<Figure>& t) {
  t.Field("mesh", &Figure::mesh_)
      .Field("coarse", &Figure::coarse)
      .Field("tint", &Figure::tint)
      .Field("silhouette", &Figure::silhouette);
}

}  // namespace engine
