// Sprites: SVG drawings and figure portraits, packed into atlas pages.
//
// The bundle.yaml may say, under `sprites:`, the scale SVGs are drawn at (`scale`, or per
// sprite in `scales`), the padding between sprites, nine-slice `borders` [left, bottom, right,
// top] in pixels of the drawn sprite, and `pivots` [x, y]. Under `portraits:` it lists the
// figures to draw. Sprites in a subfolder go to an atlas named after it; the others to one named
// after the bundle.
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <regex>

#include <stb_rect_pack.h>

#include "pack/anim.h"
#include "pack/figure_raster.h"
#include "pack/image.h"
#include "pack/pack_context.h"
#include "pack/yaml_source.h"

namespace pack {
namespace {

// PackAtlas restates these two limits as powers of two (6 and 11 for a side, 12 and 22 for an
// area), so a change here needs one there.
constexpr int kMaxPage = 2048;
constexpr int kMinPage = 64;

struct Drawn {
  std::string name;
  std::string atlas;
  Image image;
  std::string file;
  int line = 0;
};

int GErrorLine(const GError* error) {
  std::smatch m;
  const std::string text = error ? error->message : "";
  if (std::regex_search(text, m, std::regex("line (\\d+)"))) return std::stoi(m[1]);
  return 0;
}

// Renders the drawing straight at its scaled size, so nothing is resampled. Fail throws, so the
// failing paths first release what they hold, and copy the message before its GError is freed.
Image DrawSvg(const std::string& path, float scale) {
  // The drawing library keeps state of its own between handles: the bundles baked side by side
  // take turns at it.
  static std::mutex drawing;
  const std::lock_guard turn(drawing);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
  if (!handle) {
    const std::string message = error ? error->message : "not an SVG";
    const int line = GErrorLine(error);
    if (error) g_error_free(error);
    Fail(path, line, message);
  }
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
    g_object_unref(handle);
    Fail(path, 1, "the SVG must declare its width and height");
  }
  const int width = int(std::lround(w * scale)), height = int(std::lround(h * scale));
  // The 8 pixels leave room for a padding of up to 4 a side: 2040 + 2 * 4 = 2048. With wider
  // padding a sprite may pass here and still be turned down by PackAtlas.
  if (width < 1 || height < 1 || width > kMaxPage - 8 || height > kMaxPage - 8) {
    g_object_unref(handle);
    Fail(path, 1,
         "a sprite of " + std::to_string(width) + "x" + std::to_string(height) +
             " pixels does not fit an atlas page");
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!drawn) {
    cairo_surface_destroy(surface);
    const std::string message = error ? error->message : "cannot be drawn";
    if (error) g_error_free(error);
    Fail(path, 0, message);
  }
  // Cairo may hold drawing back, so it is flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  // Cairo keeps premultiplied 0xAARRGGBB words; sprites are stored with straight alpha.
  Image image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes and may exceed width * 4, so rows are found through it.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t px = row[x];
      const int a = int(px >> 24);
      std::uint8_t* out = image.At(x, y);
      out[3] = std::uint8_t(a);
      // With alpha 0 there is no colour to recover, and the division below would be by zero.
      if (a == 0) continue;
      for (int c = 0; c < 3; ++c) {
        // Shifts of 16, 8 and 0 pick red, green and blue. With alpha 128 a stored 64 becomes (64 *
        // 255 + 64) / 128 = 128; adding a / 2 rounds to the nearest.
        const int v = int((px >> (16 - 8 * c)) & 255);
        out[c] = std::uint8_t(std::min(255, (v * 255 + a / 2) / a));
      }
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

// Draws one entry of the `portraits` list. Figure, anim and clip are looked up by name, and an
// unknown one fails at the yaml node that gave it.
Drawn DrawPortrait(const PackContext& context, const YAML::Node& at, const YamlReader& yaml,
                   const std::string& atlas) {
  yaml.RequireMap(at, "a portrait");
  yaml.OnlyKeys(at, {"name", "figure", "size", "yaw", "pitch", "margin", "silhouette", "fill",
                     "outline", "outline_color", "pose"});
  Drawn drawn;
  drawn.name = yaml.String(at["name"], "name");
  drawn.atlas = atlas;
  drawn.file = yaml.file();
  drawn.line = LineOf(at);
  const std::string figure_name = yaml.String(at["figure"], "figure");
  const auto figure_file = context.figure_files.find(figure_name);
  if (figure_file == context.figure_files.end())
    yaml.Fail(at["figure"], "no figure " + figure_name);
  const Figure figure = ReadFigure(figure_file->second, figure_name);
  PortraitView view;
  if (at["size"].IsDefined()) {
    const engine::Vec2 size = yaml.Vec2(at["size"], "size");
    view.width = int(size.x);
    // Fractions are dropped before the check, so 8.9 counts as 8.
    view.height = int(size.y);
    if (view.width < 8 || view.height < 8 || view.width > 1024 || view.height > 1024) {
      yaml.Fail(at["size"], "a portrait is 8 to 1024 pixels a side");
    }
  }
  view.yaw = yaml.Float(at, "yaw", 0);
  view.pitch = yaml.Float(at, "pitch", 0);
  view.margin = yaml.Float(at, "margin", view.margin);
  view.silhouette = yaml.Bool(at, "silhouette", false);
  if (at["fill"].IsDefined()) view.fill = yaml.Color(at["fill"], "fill");
  view.outline = yaml.Float(at, "outline", 0);
  if (at["outline_color"].IsDefined())
    view.outline_color = yaml.Color(at["outline_color"], "outline_color");
  // The pose without a clip; a `pose` entry replaces it with the clip's pose at `time`, 0 unless
  // given.
  std::vector<engine::Mat4> pose = JointMatrices(figure);
  if (const YAML::Node p = at["pose"]; p.IsDefined()) {
    yaml.RequireMap(p, "pose");
    yaml.OnlyKeys(p, {"anim", "clip", "time"});
    const std::string anim_name = yaml.String(p["anim"], "anim");
    const auto anim_file = context.anim_files.find(anim_name);
    if (anim_file == context.anim_files.end()) yaml.Fail(p["anim"], "no anim " + anim_name);
    const Anim anim = ReadAnim(anim_file->second, anim_name, &figure);
    const std::string clip_name = yaml.String(p["clip"], "clip");
    const engine::ClipData* clip = anim.FindClip(clip_name);
    if (!clip) yaml.Fail(p["clip"], "no clip " + clip_name + " in " + anim_name);
    pose = JointMatrices(figure, clip, yaml.Float(p, "time", 0));
  }
  drawn.image = DrawFigure(figure, pose, view);
  return drawn;
}

// Points at the caller's sprite and owns nothing, so that sprite must stay in place while this is
// used.
struct Placed {
  const Drawn* sprite;
  int page;
  int x, y;  // of the sprite, inside its padding
};

// Packs one atlas: as few pages as it takes, each the smallest power-of-two size that holds
// what it gets.
std::vector<engine::Vec2> PackAtlas(const std::vector<const Drawn*>& sprites, int padding,
                                    std::vector<Placed>& placed) {
  // Indices of the sprites that have no page yet. A round of the loop below fills one page and
  // carries the rest over.
  std::vector<std::size_t> left(sprites.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::vector<engine::Vec2> pages;
  // Tries the remaining sprites on one page size and tells whether they all fit. When they do not,
  // was_packed in `rects` still marks those that did. One node per pixel of width lets
  // stb_rect_pack work without rounding widths up.
  auto attempt = [&](int w, int h, std::vector<stbrp_rect>& rects) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
    stbrp_context ctx;
    stbrp_init_target(&ctx, w, h, nodes.data(), int(nodes.size()));
    rects.clear();
    for (std::size_t i : left) {
      stbrp_rect r{};
      r.id = int(i);
      r.w = sprites[i]->image.width + 2 * padding;
      r.h = sprites[i]->image.height + 2 * padding;
      rects.push_back(r);
    }
    return stbrp_pack_rects(&ctx, rects.data(), int(rects.size())) == 1;
  };
  while (!left.empty()) {
    std::vector<stbrp_rect> rects;
    int pw = kMaxPage, ph = kMaxPage;
    bool all = false;
    for (int area_log = 12; area_log <= 22 && !all; ++area_log) {  // 64x64 up to 2048x2048
      // Within one area the shapes start square, or twice as wide as high, and get wider: 2^14
      // tries 128x128, then 256x64. Areas grow by doubling, so the first shape that fits has the
      // smallest one.
      for (int wl = (area_log + 1) / 2; wl <= std::min(11, area_log - 6) && !all; ++wl) {
        const int w = 1 << wl, h = 1 << (area_log - wl);
        if (w < kMinPage || h < kMinPage || h > kMaxPage) continue;
        if (attempt(w, h, rects)) {
          all = true;
          pw = w;
          ph = h;
        }
      }
    }
    if (!all) attempt(pw, ph, rects);  // as many as one full page holds
    std::vector<std::size_t> rest;
    const int page = int(pages.size());
    for (const stbrp_rect& r : rects) {
      if (r.was_packed) {
        placed.push_back({sprites[r.id], page, r.x + padding, r.y + padding});
      } else {
        rest.push_back(std::size_t(r.id));
      }
    }
    // A round that places nothing would leave `left` as it was and the loop would never end.
    if (rest.size() == left.size()) Fail(sprites[left[0]]->file, 0, "does not fit an atlas page");
    pages.push_back({float(pw), float(ph)});
    left = std::move(rest);
  }
  return pages;
}

// Copies a sprite onto its page and repeats its outermost pixels into the padding, so that
// filtering at its edge samples the sprite itself.
void Blit(Image& page, const Image& sprite, int x0, int y0, int padding) {
  // Covers the padded rectangle and clamps back into the sprite. With a width of 10 and padding 2,
  // x runs from -2 to 11: -2 and -1 read column 0, 10 and 11 read column 9. PackAtlas reserved
  // this much, so no neighbour is overwritten.
  for (int y = -padding; y < sprite.height + padding; ++y) {
    for (int x = -padding; x < sprite.width + padding; ++x) {
      const int sx = std::clamp(x, 0, sprite.width - 1), sy = std::clamp(y, 0, sprite.height - 1);
      const int px = x0 + x, py = y0 + y;
      if (px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
      std::copy_n(sprite.At(sx, sy), 4, page.At(px, py));
    }
  }
}

// settings[table][name], undefined when either is missing.
YAML::Node Entry(const YAML::Node& settings, const char* table, const std::string& name) {
  // Reading through a const node does not add a missing key to the settings.
  const YAML::Node t = settings[table];
  if (!t.IsDefined() || !t.IsMap()) return YAML::Node(YAML::NodeType::Undefined);
  return t[name];
}

}  // namespace

// Draws everything first, then packs one atlas at a time, adding its page textures before the
// sprites that refer to them. Names in the settings are checked last, against the complete list of
// drawn sprites.
void PackSprites(PackContext& context, const std::vector<const SourceFile*>& svgs) {
  const YamlReader yaml(context.bundle.settings_file);
  // (A YAML::Node is never assigned to: assignment rebinds what the node shares.)
  const YAML::Node given = context.bundle.settings["sprites"];
  const YAML::Node settings =
      given.IsDefined() && !given.IsNull() ? given : YAML::Node(YAML::NodeType::Map);
  yaml.RequireMap(settings, "sprites");
  yaml.OnlyKeys(settings, {"scale", "scales", "padding", "borders", "pivots"});
  const float scale = yaml.Float(settings, "scale", 1);
  const int padding = yaml.Int(settings, "padding", 2);
  if (padding < 0 || padding > 16) yaml.Fail(settings["padding"], "padding is 0 to 16 pixels");
  // "ui/menu" gives "menu". Without a slash rfind returns npos, and npos + 1 wraps to 0, which
  // keeps the whole name.
  const std::string last = context.bundle.name.substr(context.bundle.name.rfind('/') + 1);

  std::vector<Drawn> drawn;
  for (const SourceFile* file : svgs) {
    const auto slash = file->rel.find('/');
    float s = scale;
    if (const YAML::Node one = Entry(settings, "scales", file->stem); one.IsDefined()) {
      s = yaml.Float(one, "a scale");
    }
    // The first folder alone names the atlas: "icons/small/star.svg" goes to "icons".
    drawn.push_back({file->stem, slash == std::string::npos ? last : file->rel.substr(0, slash),
                     DrawSvg(file->path, s), file->path, 0});
  }
  if (const YAML::Node portraits = context.bundle.settings["portraits"]; portraits.IsDefined()) {
    yaml.RequireList(portraits, "portraits");
    for (const auto& p : portraits) drawn.push_back(DrawPortrait(context, p, yaml, last));
  }
  // Has to come before Blit, which copies these pixels onto the pages.
  for (Drawn& d : drawn) BleedEdges(d.image, padding + 2);

  std::map<std::string, std::vector<const Drawn*>> atlases;
  // From here on `drawn` must not grow: the atlases and placements hold pointers into it.
  for (const Drawn& d : drawn) atlases[d.atlas].push_back(&d);
  for (const auto& [atlas, sprites] : atlases) {
    std::vector<Placed> placed;
    const std::vector<engine::Vec2> pages = PackAtlas(sprites, padding, placed);
    // A single page keeps the atlas name; two become "icons_0" and "icons_1". Textures and sprites
    // both take the name from here, so they agree.
    auto page_name = [&](int page) {
      return pages.size() == 1 ? atlas : atlas + "_" + std::to_string(page);
    };
    std::vector<Image> images;
    for (const engine::Vec2& size : pages) images.emplace_back(int(size.x), int(size.y));
    for (const Placed& p : placed) Blit(images[p.page], p.sprite->image, p.x, p.y, padding);
    for (std::size_t i = 0; i < images.size(); ++i) {
      context.out.Add(engine::AssetType::Texture, page_name(int(i)),
                      {{"width", images[i].width},
                       {"height", images[i].height},
                       {"png", json::binary_t(EncodePng(images[i]))}},
                      context.bundle.settings_file, 0);
    }
    for (const Placed& p : placed) {
      const Drawn& d = *p.sprite;
      // The rectangle leaves out the padding. The pivot is the middle and the border none unless
      // the settings say otherwise.
      json sprite = {{"texture", page_name(p.page)},
                     {"rect", {p.x, p.y, d.image.width, d.image.height}},
                     {"pivot", {0.5, 0.5}},
                     {"border", {0, 0, 0, 0}}};
      if (const YAML::Node b = Entry(settings, "borders", d.name); b.IsDefined()) {
        const engine::Vec4 border = yaml.Vec4(b, "a border");
        // Left plus right must fit the width, bottom plus top the height. In a sprite 16 pixels
        // wide, 8 + 8 passes and 10 + 10 fails.
        if (border.x + border.z > d.image.width || border.y + border.w > d.image.height) {
          yaml.Fail(b, "the border of " + d.name + " is wider than the sprite");
        }
        sprite["border"] = {border.x, border.y, border.z, border.w};
      }
      if (const YAML::Node pv = Entry(settings, "pivots", d.name); pv.IsDefined()) {
        const engine::Vec2 pivot = yaml.Vec2(pv, "a pivot");
        sprite["pivot"] = {pivot.x, pivot.y};
      }
      context.out.Add(engine::AssetType::Sprite, d.name, std::move(sprite), d.file, d.line);
    }
  }
  // A border or pivot for a sprite that is not there is most likely a misspelt name.
  for (const char* key : {"borders", "pivots", "scales"}) {
    const YAML::Node table = settings[key];
    if (!table.IsDefined()) continue;
    // Entry treats a table that is not a map as undefined, so the mistake is reported here.
    yaml.RequireMap(table, key);
    for (const auto& e : table) {
      const bool known = std::any_of(drawn.begin(), drawn.end(),
                                     [&](const Drawn& d) { return d.name == e.first.Scalar(); });
      if (!known) yaml.Fail(e.first, "no sprite " + e.first.Scalar() + " in this bundle");
    }
  }
}

}  // namespace pack
