/*
 * Walks the node tree once to gather cameras, drawables and a light, then turns each scene camera
 * into a pass from that same gathering. A scene pass lets its drawables append items to the end of
 * the list and then reorders only that tail, so earlier passes stay as they were. Canvas cameras
 * merely decide when the canvases are painted, which happens once per call. Standard exceptions
 * thrown while drawing are logged, and collecting goes on with the next drawable or pass.
 */
#include "engine/graphics/collect_draws.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/sorted_drawable.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_painter.h"

namespace engine {
namespace {

// The layer is that of the drawable's node, noted during the walk so that each camera can filter
// by its mask.
struct SceneDrawable {
  Drawable* drawable;
  int layer;
};

struct Gathered {
  std::vector<Camera*> cameras;  // tree order
  std::vector<SceneDrawable> drawables;
  const Light* light = nullptr;
};

// Visits a node before its children, which gives the tree order that later stable sorts preserve.
// An inactive or destroyed node cuts off its whole subtree, while a disabled component is skipped
// alone. under_canvas passes downwards, so drawables at any depth below a canvas stay out of the
// scene passes; cameras and lights there still count.
void Gather(Node& node, bool under_canvas, Gathered& out) {
  if (!node.active_in_hierarchy() || node.destroyed()) return;
  under_canvas = under_canvas || node.GetComponent<Canvas>() != nullptr;
  for (const auto& owned : node.components()) {
    Component* c = owned.get();
    if (c->destroyed() || !c->enabled()) continue;
    if (auto* camera = dynamic_cast<Camera*>(c)) {
      out.cameras.push_back(camera);
    } else if (auto* light = dynamic_cast<Light*>(c)) {
      // The first light in tree order serves every scene pass; later ones are ignored.
      if (!out.light) out.light = light;
    } else if (auto* drawable = dynamic_cast<Drawable*>(c)) {
      if (!under_canvas) out.drawables.push_back({drawable, node.layer()});
    }
  }
  for (Node* child : node.children()) Gather(*child, under_canvas, out);
}

// Items appended before an exception stay in the list and are sorted with the others.
void DrawGuarded(Drawable& drawable, DrawContext& ctx) {
  try {
    drawable.Draw(ctx);
  } catch (const std::exception& e) {
    LogError("exception while drawing " + drawable.node().name() + ": " + e.what());
  }
}

DrawPass PassOf(const Camera& camera, const Gathered& found) {
  DrawPass pass;
  pass.viewport = camera.viewport;
  pass.clear_color = camera.clear == CameraClear::Color;
  // Clearing colour implies clearing depth too; only Nothing keeps the depth of the passes before.
  pass.clear_depth = camera.clear != CameraClear::Nothing;
  pass.clear = camera.background;
  if (found.light) pass.light_direction = found.light->node().forward();
  return pass;
}

// Where one item of a scene pass goes: opaque meshes first in visiting order, then the rest
// back to front.
struct ItemOrder {
  bool transparent;
  int sorting_order;
  float depth;  // distance in front of the camera
  std::size_t visit;
};

// A mesh with a tint alpha of 0.5 counts as transparent, so it is sorted among the sprites and
// particles instead of being painted first.
bool IsTransparent(const DrawItem& item) {
  return item.material != DrawMaterial::Mesh || item.tint.a < 1;
}

void CollectScenePass(const Camera& camera, const Gathered& found, DrawList& list) {
  const int pass_index = static_cast<int>(list.passes.size());
  DrawPass pass = PassOf(camera, found);
  pass.view_projection = camera.view_projection();
  list.passes.push_back(pass);

  DrawContext ctx;
  ctx.list = &list;
  ctx.pass = pass_index;
  ctx.camera = &camera.node();
  ctx.view_projection = pass.view_projection;

  const Mat4 view = camera.view();
  const std::uint32_t mask = camera.culling_mask();
  // Marks where this pass's items begin, so the reordering below leaves those of earlier passes
  // alone.
  const std::size_t first = list.items.size();
  std::vector<ItemOrder> order;
  for (const SceneDrawable& d : found.drawables) {
    if ((mask & World::LayerMask(d.layer)) == 0) continue;
    const std::size_t begin = list.items.size();
    DrawGuarded(*d.drawable, ctx);
    const auto* sorted = dynamic_cast<const SortedDrawable*>(d.drawable);
    // One depth, taken at the node's position, serves all items of a drawable, so the stable sort
    // keeps them in the order they were drawn.
    const float depth = (view * Vec4(d.drawable->node().position(), 1)).z;
    for (std::size_t i = begin; i < list.items.size(); ++i) {
      order.push_back(
          {IsTransparent(list.items[i]), sorted ? sorted->sorting_order : 0, depth, order.size()});
    }
  }
  std::vector<std::size_t> index(order.size());
  for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
  std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
    const ItemOrder& x = order[a];
    const ItemOrder& y = order[b];
    if (x.transparent != y.transparent) return !x.transparent;
    // Opaque items compare equal, which leaves them in visiting order. Among the rest, sorting
    // order outranks depth: orders 0, 0 and 1 at depths 3, 8 and 20 are painted as 8, 3, 20.
    if (!x.transparent) return false;
    if (x.sorting_order != y.sorting_order) return x.sorting_order < y.sorting_order;
    return x.depth > y.depth;
  });
  // Works from a copy, since writing in place would overwrite items still to be moved. Vertices
  // and joints need no moving, because items refer to them by offset.
  std::vector<DrawItem> items(list.items.begin() + first, list.items.end());
  for (std::size_t i = 0; i < index.size(); ++i) list.items[first + i] = items[index[i]];
}

// The canvases' passes, painted where the canvas camera stands; its clear colour, if any, goes
// to the first of them.
void CollectCanvasPasses(World& world, const Camera* camera, DrawList& list) {
  const std::size_t first = list.passes.size();
  try {
    CollectCanvasDraws(world, list);
  } catch (const std::exception& e) {
    LogError(std::string("exception while painting the canvases: ") + e.what());
  }
  // When the canvases added no pass, the clear colour is dropped.
  if (camera && camera->clear == CameraClear::Color && first < list.passes.size()) {
    list.passes[first].clear_color = true;
    list.passes[first].clear = camera->background;
  }
}

}  // namespace

void CollectDraws(World& world, DrawList& list) {
  Gathered found;
  for (Node* root : world.roots()) Gather(*root, false, found);
  // With scene cameras at depths 0 and 10 and a canvas camera at 5, the canvases are painted
  // between the two scenes.
  std::stable_sort(found.cameras.begin(), found.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  bool canvases_painted = false;
  for (const Camera* camera : found.cameras) {
    if (!camera->IsCanvasCamera()) {
      CollectScenePass(*camera, found, list);
    } else if (!canvases_painted) {
      CollectCanvasPasses(world, camera, list);
      canvases_painted = true;
    }
  }
  if (!canvases_painted) CollectCanvasPasses(world, nullptr, list);
}

}  // namespace engine
