// `find`: where the player would touch a node, and what it shows.
#include "drive/harness.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/motion/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace drive {
namespace {

// The camera that looks at the scene: of the active ones that do not paint the canvases, the
// one drawn last, so that a backdrop drawn behind the scene is never taken for it.
const engine::Camera* SceneCamera(const engine::World& world) {
  // A struct with a static function, since a lambda cannot call itself by name. The best camera so
  // far is passed by reference through the whole walk.
  struct Walk {
    static void In(const engine::Node& node, const engine::Camera*& best) {
      if (!node.active_in_hierarchy()) return;
      if (auto* camera = node.GetComponent<engine::Camera>()) {
        // Depths are compared strictly, so of two cameras at the same depth the first in tree
        // order is kept.
        if (camera->enabled() && !camera->IsCanvasCamera() &&
            (best == nullptr || camera->depth > best->depth)) {
          best = camera;
        }
      }
      for (const engine::Node* c : node.children()) In(*c, best);
    }
  };
  const engine::Camera* best = nullptr;
  for (const engine::Node* root : world.roots()) Walk::In(*root, best);
  return best;
}

FoundNode Describe(const engine::World& world, const engine::Node& node) {
  FoundNode found;
  const engine::Canvas* canvas = engine::Canvas::Of(node);
  const auto* rect = node.GetComponent<engine::RectTransform>();
  if (canvas && rect) {
    engine::Vec3 corners[4];
    rect->WorldCorners(corners);
    // The middle of a diagonal, which stays the centre when the rectangle is rotated: (100, 200)
    // and (300, 260) give (200, 230).
    const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    found.position = canvas->CanvasToScreen({centre.x, centre.y});
  } else if (const engine::Camera* camera = SceneCamera(world)) {
    // With neither a canvas rectangle nor a scene camera, the position stays at zero.
    const engine::Vec3 screen = camera->WorldToScreenPoint(node.position());
    found.position = {screen.x, screen.y};
  }
  if (const auto* text = node.GetComponent<engine::Text>()) {
    // Set even when the string is empty, so an empty label differs from a node with no text
    // component. Text wins over TextMesh.
    found.text = text->text;
  } else if (const auto* mesh = node.GetComponent<engine::TextMesh>()) {
    found.text = mesh->text;
  }
  if (const auto* image = node.GetComponent<engine::Image>(); image && image->sprite) {
    found.sprite = world.assets().NameOf(image->sprite);
  }
  return found;
}

}  // namespace

std::size_t Harness::LiveTweens() const {
  const auto* tweens = world_->FindSystem<engine::TweenSystem>();
  // A world that has no tween system yet counts as having no tweens.
  return tweens ? tweens->live_tween_count() : 0;
}

std::vector<FoundNode> Harness::Find(std::string_view path) const {
  std::vector<FoundNode> found;
  struct Walk {
    static void In(const engine::World& world, const engine::Node& node, std::string_view path,
                   std::vector<FoundNode>& out) {
      // An inactive node ends the search of its whole branch.
      if (!node.active_in_hierarchy()) return;
      if (PathMatches(node, path)) out.push_back(Describe(world, node));
      // The search goes on below a match, so nested nodes of the same name are each reported.
      for (const engine::Node* c : node.children()) In(world, *c, path, out);
    }
  };
  for (const engine::Node* root : world_->roots()) Walk::In(*world_, *root, path, found);
  return found;
}

}  // namespace drive
