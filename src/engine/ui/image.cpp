/*
 * Builds the mesh of a sprite in the node's space and the draw item that goes with it.
 * PopulateMesh picks a rectangle, then emits one quad, up to nine sliced quads or a radial fan,
 * and cuts the result for straight fills and fill bars. PopulateMesh and FillItem read
 * "_FillAmount" with the same default and clamp, so the cut and the shader's parameter agree.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Texture coordinates of a sprite: lo belongs to the lower-left corner, hi to the upper-right.
// v runs down the texture, so lo.y > hi.y.
struct SpriteUv {
  Vec2 lo{0, 1};
  Vec2 hi{1, 0};
  Vec2 texture_size{1};
};

SpriteUv UvOf(const SpriteData* sprite) {
  SpriteUv uv;
  // Without usable texture data the whole unit square is used, which also avoids dividing by a
  // zero size.
  if (!sprite || !sprite->texture_data || sprite->texture_data->width <= 0 ||
      sprite->texture_data->height <= 0) {
    return uv;
  }
  const Vec2 size(sprite->texture_data->width, sprite->texture_data->height);
  const Vec4 r = sprite->rect;
  uv.texture_size = size;
  // The rect is x, y, width, height in pixels: in a 100 by 100 texture, (10, 20, 30, 40) gives lo
  // (0.1, 0.6) and hi (0.4, 0.2).
  uv.lo = Vec2(r.x, r.y + r.w) / size;
  uv.hi = Vec2(r.x + r.z, r.y) / size;
  return uv;
}

Vec2 UvAt(const SpriteUv& uv, const Rect& over, Vec2 p) {
  const Vec2 t = (p - over.min) / glm::max(over.size, Vec2(1e-6f));
  return glm::mix(uv.lo, uv.hi, t);
}

// The part of the rectangle a sprite of this aspect covers, placed by the pivot.
Rect PreserveAspect(const Rect& r, Vec2 sprite_size, Vec2 pivot) {
  // An empty sprite or rectangle has no aspect to keep, so r comes back unchanged. Otherwise a
  // square sprite in a 200 by 100 rectangle with pivot x 0.5 becomes 100 wide, moved right by 50.
  if (sprite_size.x <= 0 || sprite_size.y <= 0 || r.size.x <= 0 || r.size.y <= 0) return r;
  const float sprite_aspect = sprite_size.x / sprite_size.y;
  Rect out = r;
  if (r.size.x / r.size.y > sprite_aspect) {
    out.size.x = r.size.y * sprite_aspect;
    out.min.x += (r.size.x - out.size.x) * pivot.x;
  } else {
    out.size.y = r.size.x / sprite_aspect;
    out.min.y += (r.size.y - out.size.y) * pivot.y;
  }
  return out;
}

void AddSliced(UiMesh& mesh, const Rect& r, const SpriteData& sprite, const SpriteUv& uv,
               float scale, bool fill_center, Color color) {
  const Vec4 b = sprite.border;  // left, bottom, right, top, pixels
  Vec2 lo_border(b.x * scale, b.y * scale), hi_border(b.z * scale, b.w * scale);
  // A rectangle smaller than its borders shrinks them alike.
  for (int axis = 0; axis < 2; ++axis) {
    // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle part
    // has no width.
    const float sum = lo_border[axis] + hi_border[axis];
    if (sum > r.size[axis] && sum > 0) {
      const float k = r.size[axis] / sum;
      lo_border[axis] *= k;
      hi_border[axis] *= k;
    }
  }
  const float xs[4] = {r.min.x, r.min.x + lo_border.x, r.max().x - hi_border.x, r.max().x};
  const float ys[4] = {r.min.y, r.min.y + lo_border.y, r.max().y - hi_border.y, r.max().y};
  const Vec2 px = 1.0f / uv.texture_size;
  // Texture coordinates use the unscaled borders, so a scaled or shrunken border still shows all
  // its pixels.
  const float us[4] = {uv.lo.x, uv.lo.x + b.x * px.x, uv.hi.x - b.z * px.x, uv.hi.x};
  const float vs[4] = {uv.lo.y, uv.lo.y - b.y * px.y, uv.hi.y + b.w * px.y, uv.hi.y};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fill_center) continue;
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                   color);
    }
  }
}

// The point of the rectangle's outline seen from its centre at this angle, measured in the
// rectangle's normalised square so that each corner lies at 45 degrees.
Vec2 OutlinePoint(const Rect& r, float degrees) {
  const float a = degrees * kDegToRad;
  Vec2 d(std::cos(a), std::sin(a));
  // Pushes the direction from the unit circle out to the square: at 45 degrees both parts become
  // 1, which is the corner.
  d /= std::max(std::abs(d.x), std::abs(d.y));
  return r.center() + d * r.size * 0.5f;
}

// Builds a fan around the centre with an extra vertex at each corner passed; without it a triangle
// would cut straight across that corner.
void AddRadial(UiMesh& mesh, const Rect& r, const SpriteUv& uv, int origin, bool clockwise,
               float amount, Color color) {
  static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
  const float end = start + sweep;
  std::vector<float> angles{start};
  // Corners passed on the way, at 45 + k * 90 degrees.
  const float step = clockwise ? -90.0f : 90.0f;
  // Largest corner angle not above start: -90 gives 45 + 90 * -2 = -135, the first corner
  // clockwise; counter-clockwise the first is -45. A clockwise amount of 0.5 ends at -270 and
  // passes -135 and -225.
  float corner = 45.0f + 90.0f * std::floor((start - 45.0f) / 90.0f);
  if (!clockwise) corner += 90.0f;
  // The comparison is strict, so an end right on a corner isn't added twice.
  for (; clockwise ? corner > end : corner < end; corner += step) angles.push_back(corner);
  angles.push_back(end);
  const Vec2 c = r.center();
  const std::uint32_t centre = mesh.AddVertex(c, UvAt(uv, r, c), color);
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const Vec2 p = OutlinePoint(r, angles[i]);
    const std::uint32_t v = mesh.AddVertex(p, UvAt(uv, r, p), color);
    if (i > 0) mesh.AddTriangle(centre, previous, v);
    previous = v;
  }
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& t) {
  DescribeGraphic(t);
  t.Field("sprite", &Image::sprite)
      .Field("image_type", &Image::image_type)
      .Field("fill_method", &Image::fill_method)
      .Field("fill_origin", &Image::fill_origin)
      .Field("fill_amount", &Image::fill_amount)
      .Field("fill_clockwise", &Image::fill_clockwise)
      .Field("fill_center", &Image::fill_center)
      .Field("preserve_aspect", &Image::preserve_aspect)
      .Field("pixels_per_unit_multiplier", &Image::pixels_per_unit_multiplier);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  rect_transform().set_size({sprite->rect.z, sprite->rect.w});
}

bool Image::IsRaycastLocationValid(Vec2 local_point) const {
  if (material.shader != DrawMaterial::Spotlight) return true;
  const Vec4 centre = material.GetVector("_Center");
  const float radius = material.GetFloat("_Silder");
  // Both points are in the graphic's own space. A touch exactly on the circle is caught, and
  // radius 0 catches all.
  return glm::distance(local_point, Vec2(centre)) >= radius;
}

void Image::PopulateMesh(UiMesh& mesh) {
  const Rect full = rect();
  const SpriteUv uv = UvOf(sprite);
  const Vec2 sprite_size = sprite ? Vec2(sprite->rect.z, sprite->rect.w) : Vec2(0);
  const Vec2 pivot = rect_transform().pivot();
  // A sliced image takes the whole rectangle, even when it has no border and is drawn as a plain
  // quad.
  const Rect r = preserve_aspect && image_type != ImageType::Sliced
                     ? PreserveAspect(full, sprite_size, pivot)
                     : full;
  const bool has_border = sprite && sprite->border != Vec4(0);
  switch (image_type) {
    case ImageType::Sliced:
      if (has_border) {
        AddSliced(mesh, r, *sprite, uv, pixels_per_unit_multiplier, fill_center, color);
        break;
      }
      [[fallthrough]];
    case ImageType::Simple:
      mesh.AddQuad(r.min, r.max(), uv.lo, uv.hi, color);
      break;
    case ImageType::Filled: {
      const float amount = std::clamp(fill_amount, 0.0f, 1.0f);
      // Leaves the mesh empty, and Draw then emits no item.
      if (amount <= 0) break;
      if (fill_method == FillMethod::Radial360) {
        AddRadial(mesh, r, uv, fill_origin, fill_clockwise, amount, color);
        break;
      }
      mesh.AddQuad(r.min, r.max(), uv.lo, uv.hi, color);
      const int axis = fill_method == FillMethod::Horizontal ? 0 : 1;
      // The quad is cut, not squeezed, so the sprite keeps its scale. With x from 0 to 200 and
      // amount 0.25, origin 0 cuts at 50 and other origins at 150.
      if (fill_origin == 0) {
        mesh.ClipToHalfPlane(axis, r.min[axis] + r.size[axis] * amount, true);
      } else {
        mesh.ClipToHalfPlane(axis, r.max()[axis] - r.size[axis] * amount, false);
      }
      break;
    }
  }
  // Applies on top of whatever image_type produced, and measures from the full rectangle, not the
  // part kept by preserve_aspect.
  if (material.shader == DrawMaterial::FillBar) {
    const float amount = std::clamp(material.GetFloat("_FillAmount", 1), 0.0f, 1.0f);
    mesh.ClipToHalfPlane(0, full.min.x + full.size.x * amount, true);
  }
}

void Image::FillItem(DrawItem& item) const {
  Graphic::FillItem(item);
  item.texture = sprite ? sprite->texture_data : nullptr;
  switch (material.shader) {
    case DrawMaterial::FillBar:
      item.params[0] = Vec4(std::clamp(material.GetFloat("_FillAmount", 1), 0.0f, 1.0f), 0, 0, 0);
      item.params[1] = material.GetColor("_Color", Color(1));
      break;
    case DrawMaterial::Spotlight: {
      const Vec4 centre = material.GetVector("_Center");
      const Vec3 at = node().TransformPoint({centre.x, centre.y, 0});
      // The absolute value keeps the radius from turning negative on a mirrored node.
      const float radius = material.GetFloat("_Silder") * std::abs(node().lossy_scale().x);
      item.params[0] = Vec4(at.x, at.y, radius, 0);
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
