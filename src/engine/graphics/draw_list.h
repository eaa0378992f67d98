#pragma once
// What a frame paints, as plain data: the engine fills a DrawList from the world's state and the
// renderer turns it into GL calls. Nothing here touches a GPU, so tests can count and inspect
// what would be drawn.
//
// Passes run in order (cameras by depth). Within a pass, items are painted in list order; the
// renderer may paint neighbouring 2D items with the same clip and depth test in one draw, whatever
// their pictures and materials (spotlights only with their like), and never reorders them.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset_data.h"
#include "engine/scene/component.h"

namespace engine {

class GlyphAtlas;

struct DrawVertex {
  Vec3 position;        // in the pass's space (canvas units for canvas passes, world for 3D)
  Vec2 uv;              // 0..1 of the texture
  std::uint32_t color;  // RGBA8, straight alpha
};

inline std::uint32_t PackColor(Color c) {
  auto b = [](float v) {
    return static_cast<std::uint32_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

enum class DrawMaterial : std::uint8_t {
  Sprite,     // texture (or white) times vertex colour
  Text,       // signed-distance glyphs; params[0] = (outline width, softness, 0, 0),
              // params[1] = outline colour
  FillBar,    // a sprite tinted params[1]; the engine has already cut it at params[0].x of its
              // width ("_FillAmount")
  Spotlight,  // darkens outside a circle: params[0] = (centre x, centre y, radius, 0) in the
              // vertices' space
  Mesh,       // a figure: per-vertex light, joint matrices
  Particle,   // additive or alpha-blended quads; params[0].x = 1 for additive
};

struct DrawItem {
  DrawMaterial material = DrawMaterial::Sprite;
  int pass = 0;
  // Texture of textured materials: one of the two, or neither for plain colour.
  const TextureData* texture = nullptr;
  const GlyphAtlas* glyphs = nullptr;
  int glyph_page = 0;  // Text: the atlas page the uvs refer to (see glyph_atlas.h)
  // Triangles: three vertices each, in DrawList::vertices.
  std::uint32_t first_vertex = 0;
  std::uint32_t vertex_count = 0;
  // Clip rectangle in the pass's 2D space (x, y, width, height); width < 0 means none.
  Vec4 clip{0, 0, -1, -1};
  Vec4 params[2]{};
  // Mesh material: the figure, its level of detail, its placement and joints.
  const MeshData* mesh = nullptr;
  bool coarse = false;
  Mat4 model{1};
  std::uint32_t first_joint = 0;  // in DrawList::joints; one matrix per mesh joint
  Color tint{1};
  // Mesh material: with alpha above 0, the figure is painted again in this colour, flat, wherever
  // something nearer hides it, so that it is never lost from sight.
  Color silhouette{0};
  bool depth_test = true;
};

struct DrawPass {
  Mat4 view_projection{1};
  Vec4 viewport{0, 0, 1, 1};  // fraction of the target: x, y, width, height
  bool clear_color = false;
  bool clear_depth = true;
  Color clear{0, 0, 0, 1};
  Vec3 light_direction{0.4f, -0.8f, 0.45f};  // world direction the light travels
  bool canvas = false;                       // a 2D pass in canvas units
};

struct DrawList {
  std::vector<DrawPass> passes;
  std::vector<DrawItem> items;
  std::vector<DrawVertex> vertices;
  std::vector<Mat4> joints;

  void Clear() {
    passes.clear();
    items.clear();
    vertices.clear();
    joints.clear();
  }
  // Triangles the list would draw (meshes count their level of detail).
  std::size_t TriangleCount() const;
};

// State handed to each drawable while a pass is collected.
struct DrawContext {
  DrawList* list = nullptr;
  int pass = 0;
  bool in_canvas = false;
  Vec4 clip{0, 0, -1, -1};  // current clip rectangle (scroll views), in canvas units
  float alpha = 1;          // product of the canvas groups above
  const class Node* camera = nullptr;
  Mat4 view_projection{1};
};

// A component that paints something. Canvas passes visit drawables in painting order; 3D passes
// visit those on layers the camera sees.
class Drawable : public Component {
 public:
  virtual void Draw(DrawContext& ctx) = 0;
};

}  // namespace engine
