#include "engine/graphics/text_mesh.h"

#include "engine/graphics/sprite_geometry.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

TextMeshLayout g_layout = nullptr;

// The one call into the text layout.
const GlyphAtlas* LayOut(const TextMesh& mesh, std::vector<GlyphQuad>& out) {
  if (!g_layout || mesh.text.empty()) return nullptr;
  TextMeshLayoutRequest request;
  request.text = &mesh.text;
  request.font = mesh.font;
  request.font_size = mesh.font_size;
  request.anchor = mesh.anchor;
  request.alignment = mesh.alignment;
  return g_layout(request, out);
}

}  // namespace

void SetTextMeshLayout(TextMeshLayout layout) { g_layout = layout; }

void TextMesh::Draw(DrawContext& ctx) {
  if (!ctx.list) return;
  thread_local std::vector<GlyphQuad> glyphs;
  glyphs.clear();
  const GlyphAtlas* atlas = LayOut(*this, glyphs);
  if (!atlas || glyphs.empty()) return;
  DrawList& list = *ctx.list;
  const Mat4 m = node().local_to_world() * glm::scale(Mat4(1), Vec3(character_size));
  DrawItem item;
  item.material = DrawMaterial::Text;
  item.pass = ctx.pass;
  item.glyphs = atlas;
  item.clip = ctx.clip;
  item.depth_test = !ctx.in_canvas;
  item.params[0] = Vec4(outline_width, 0, 0, 0);
  item.params[1] = outline_color;
  item.first_vertex = static_cast<std::uint32_t>(list.vertices.size());
  const std::uint32_t rgba = PackColor(Color(Vec3(color), color.a * ctx.alpha));
  for (const GlyphQuad& g : glyphs) {
    auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    const Vec3 corners[4] = {at(g.min.x, g.min.y), at(g.max.x, g.min.y), at(g.max.x, g.max.y),
                             at(g.min.x, g.max.y)};
    AppendQuad(list, corners, g.uv_min, g.uv_max, rgba);
  }
  item.vertex_count = static_cast<std::uint32_t>(list.vertices.size()) - item.first_vertex;
  list.items.push_back(item);
}

void TextMesh::Describe(TypeBuilder<TextMesh>& t) {
  t.Field("text", &TextMesh::text)
      .Field("font", &TextMesh::font)
      .Field("font_size", &TextMesh::font_size)
      .Field("character_size", &TextMesh::character_size)
      .Field("color", &TextMesh::color)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("outline_color", &TextMesh::outline_color)
      .Field("outline_width", &TextMesh::outline_width)
      .Field("sorting_order", &TextMesh::sorting_order);
}

}  // namespace engine
