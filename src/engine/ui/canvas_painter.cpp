/*
 * Flattens each canvas tree into a list of drawables and has them draw into one pass per canvas.
 * Visit and VisitChildren recurse through the nodes, passing a PaintEntry by value as the state
 * inherited so far, so a change made for one subtree never leaks to its siblings. Entries gather
 * in layers, which PaintOrder sorts and joins.
 */
#include "engine/ui/canvas_painter.h"

#include <algorithm>
#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sorting_order.h"

namespace engine {
namespace {

struct Layer {
  int order = 0;
  std::vector<PaintEntry> entries;
};

struct Walk {
  // Held by pointer because Visit keeps a Layer& across the recursion while this vector grows;
  // stored by value, the layers would move and leave that reference dangling.
  std::vector<std::unique_ptr<Layer>> layers;  // in the order they were found
};

bool Active(const Component* c) { return c && c->active_and_enabled(); }

// The bounds of the four corners along the pass's axes, so a turned rectangle clips to the upright
// box around it.
Rect PassRectOf(const RectTransform& rt) {
  Vec3 corners[4];
  rt.WorldCorners(corners);
  Vec2 lo(corners[0]), hi(corners[0]);
  for (const Vec3& c : corners) {
    lo = glm::min(lo, Vec2(c));
    hi = glm::max(hi, Vec2(c));
  }
  return Rect::FromMinMax(lo, hi);
}

void Visit(const Node& node, PaintEntry state, Layer& layer, Walk& walk);

void VisitChildren(const Node& node, const PaintEntry& state, Layer& layer, Walk& walk) {
  // A copy, so sorting for painting leaves the node's own sibling order alone.
  std::vector<Node*> children(node.children().begin(), node.children().end());
  if (Active(node.GetComponent<SortChildrenByDepth>())) {
    std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
      return a->local_position().z > b->local_position().z;
    });
  }
  for (Node* child : children) {
    if (!child->active_in_hierarchy()) continue;
    const SortingOrder* lift = child->GetComponent<SortingOrder>();
    if (Active(lift) && lift->override_sorting) {
      auto lifted = std::make_unique<Layer>();
      lifted->order = lift->order;
      Layer& target = *lifted;
      // Registered before its subtree is visited, so layers of equal order stay in the order the
      // walk met them. The inherited alpha, clip and switches still apply to a lifted subtree.
      walk.layers.push_back(std::move(lifted));
      Visit(*child, state, target, walk);
    } else {
      Visit(*child, state, layer, walk);
    }
  }
}

void Visit(const Node& node, PaintEntry state, Layer& layer, Walk& walk) {
  if (!node.active_in_hierarchy()) return;
  if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); Active(group)) {
    // The reset comes before this group's own values are applied, so those still count. The clip
    // is not reset.
    if (group->ignore_parent_groups) {
      state.alpha = 1;
      state.blocks_raycasts = state.interactable = true;
    }
    state.alpha *= group->alpha;
    state.blocks_raycasts = state.blocks_raycasts && group->blocks_raycasts;
    state.interactable = state.interactable && group->interactable;
  }
  for (const auto& c : node.components()) {
    if (auto* drawable = dynamic_cast<Drawable*>(c.get()); drawable && Active(drawable)) {
      PaintEntry entry = state;
      entry.drawable = drawable;
      layer.entries.push_back(entry);
    }
  }
  // Handled after the node's own drawables were recorded, so the clip reaches the children but not
  // the node itself. Nested clips intersect: x from 0 to 100 inside x from 50 to 200 leaves 50 to
  // 100.
  if (Active(node.GetComponent<ClipRect>())) {
    if (const RectTransform* rt = node.GetComponent<RectTransform>()) {
      Rect clip = PassRectOf(*rt);
      if (HasClip(state.clip)) clip = clip.Intersect(RectFromClip(state.clip));
      state.clip = ClipFromRect(clip);
    }
  }
  VisitChildren(node, state, layer, walk);
}

}  // namespace

void PaintOrder(const Canvas& canvas, std::vector<PaintEntry>& out) {
  Walk walk;
  auto root = std::make_unique<Layer>();
  // The canvas's own layer is sorted among the lifted ones: with sorting_order 0, a lifted subtree
  // of order -1 paints behind the rest of the canvas, and one of order 0 paints after it.
  root->order = canvas.sorting_order;
  Layer& first = *root;
  walk.layers.push_back(std::move(root));
  Visit(canvas.node(), PaintEntry{}, first, walk);
  std::vector<Layer*> layers;
  for (auto& l : walk.layers) layers.push_back(l.get());
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer* a, const Layer* b) { return a->order < b->order; });
  for (Layer* l : layers) out.insert(out.end(), l->entries.begin(), l->entries.end());
}

std::vector<Canvas*> RootCanvases(const World& world) {
  std::vector<Canvas*> found;
  for (Node* root : world.roots()) {
    if (!root->active_in_hierarchy()) continue;
    std::vector<Canvas*> in_tree;
    root->GetComponentsInChildren(in_tree, false);
    for (Canvas* c : in_tree) {
      // A nested canvas is dropped here because the outermost one paints its nodes. Of does not
      // look at whether that outer canvas is enabled, so under a disabled one the nested canvas is
      // not listed either.
      if (c->active_and_enabled() && Canvas::Of(c->node()) == c) found.push_back(c);
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) {
    return a->sorting_order < b->sorting_order;
  });
  return found;
}

void CollectCanvasDraws(World& world, DrawList& list) {
  std::vector<PaintEntry> entries;
  for (Canvas* canvas : RootCanvases(world)) {
    DrawPass pass;
    pass.view_projection = canvas->ViewProjection();
    pass.canvas = true;
    pass.clear_color = false;
    pass.clear_depth = true;
    const int index = static_cast<int>(list.passes.size());
    list.passes.push_back(pass);
    // PaintOrder appends, so without this the previous canvas's drawables would be painted again.
    entries.clear();
    PaintOrder(*canvas, entries);
    DrawContext ctx;
    ctx.list = &list;
    ctx.pass = index;
    ctx.in_canvas = true;
    ctx.view_projection = pass.view_projection;
    for (const PaintEntry& e : entries) {
      ctx.clip = e.clip;
      ctx.alpha = e.alpha;
      e.drawable->Draw(ctx);
    }
  }
}

}  // namespace engine
