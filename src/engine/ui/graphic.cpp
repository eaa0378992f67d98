/*
 * Paints a component's mesh into a pass's draw list and tests touches against its rectangle. Draw
 * refills the shared mesh_, asks FillItem for the material side and hands both to EmitMesh, which
 * appends vertices and item together. Named floats are looked up in the component first, then in
 * its material, then in the shader's defaults.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Adds the component when the node lacks one, so even this const call can change the node; Awake
// calls it for that effect.
RectTransform& Graphic::rect_transform() const {
  if (RectTransform* rt = node().GetComponent<RectTransform>()) return *rt;
  return node().AddComponent<RectTransform>();
}

void Graphic::Awake() { rect_transform(); }

Rect Graphic::rect() const { return rect_transform().rect(); }

bool Graphic::ToLocal(Vec2 pass_point, Vec2& local) const {
  return PassPointToLocal(node(), pass_point, local);
}

bool Graphic::HitTest(Vec2 pass_point) const {
  Vec2 local;
  if (!ToLocal(pass_point, local)) return false;
  return rect().Contains(local) && IsRaycastLocationValid(local);
}

namespace {

// Parameters a shader reads before anything sets them, with the value it then assumes.
bool ShaderDefault(DrawMaterial shader, std::string_view name, float& value) {
  if (shader == DrawMaterial::FillBar && name == "_FillAmount") {
    value = 1;
    return true;
  }
  if (shader == DrawMaterial::Spotlight && name == "_Silder") {
    value = 0;
    return true;
  }
  return false;
}

}  // namespace

bool Graphic::HasFloatParameter(std::string_view name) const {
  float unused;
  // The cast is for reading: OwnFloat hands out a writable pointer and so isn't const.
  return const_cast<Graphic*>(this)->OwnFloat(name) || material.HasProperty(name) ||
         ShaderDefault(material.shader, name, unused);
}

float Graphic::GetFloatParameter(std::string_view name) const {
  if (const float* own = const_cast<Graphic*>(this)->OwnFloat(name)) return *own;
  float fallback = 0;
  // Leaves fallback at 0 for names the shader doesn't know: an unset "_FillAmount" reads 1 on a
  // FillBar but 0 on a Sprite.
  ShaderDefault(material.shader, name, fallback);
  return material.GetFloat(name, fallback);
}

void Graphic::SetFloatParameter(std::string_view name, float value) {
  if (float* own = OwnFloat(name)) {
    *own = value;
  } else {
    material.SetFloat(name, value);
  }
}

void Graphic::Draw(DrawContext& ctx) {
  if (color.a * ctx.alpha <= 0) return;
  mesh_.Clear();
  PopulateMesh(mesh_);
  if (mesh_.empty()) return;
  DrawItem item;
  FillItem(item);
  EmitMesh(ctx, mesh_, item);
}

void Graphic::EmitMesh(DrawContext& ctx, const UiMesh& mesh, DrawItem item) const {
  DrawList& list = *ctx.list;
  const Mat4& to_pass = node().local_to_world();
  const std::size_t first = list.vertices.size();
  Vec2 lo(INFINITY), hi(-INFINITY);
  // Indices are expanded into plain vertices: a mesh of 4 vertices and 6 indices adds 6 to the
  // list.
  for (std::uint32_t index : mesh.indices) {
    const UiVertex& v = mesh.vertices[index];
    const Vec3 p = Vec3(to_pass * Vec4(v.position, 0, 1));
    lo = glm::min(lo, Vec2(p));
    hi = glm::max(hi, Vec2(p));
    list.vertices.push_back(
        {p, v.uv, PackColor({v.color.r, v.color.g, v.color.b, v.color.a * ctx.alpha})});
  }
  if (HasClip(ctx.clip) && !RectFromClip(ctx.clip).Overlaps(Rect::FromMinMax(lo, hi))) {
    // Takes back the vertices just added, since no item will refer to them.
    list.vertices.resize(first);
    return;
  }
  item.pass = ctx.pass;
  item.clip = ctx.clip;
  item.first_vertex = static_cast<std::uint32_t>(first);
  item.vertex_count = static_cast<std::uint32_t>(list.vertices.size() - first);
  item.depth_test = false;
  list.items.push_back(item);
}

}  // namespace engine
