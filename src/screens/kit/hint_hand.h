#pragma once
// The hint hand the screens and the tutorial put on a button, row or board cell: a copy of a hand
// template of the screens' bundle that taps (its picture swaps between "click_1" and "click_2"
// every half second) or drags, again and again until it is removed. Its template carries its own
// painting order, so it shows over the tutorial's masks. Main thread only.
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace GameProject::ScreenKit {

class HintHand {
 public:
  // Makes the hand from `templateName` ("helphand", "helphand_1") under `parent` at a local
  // position and uniform scale. Nothing when a hand exists already; false when none could be
  // made.
  bool Show(engine::Node& parent, std::string_view templateName, engine::Vec3 at, float scale);
  // Like Show, at scale 1, but the hand presses at `from`, slides to `to` over a second, jumps
  // back and starts again.
  bool ShowDrag(engine::Node& parent, std::string_view templateName, engine::Vec3 from,
                engine::Vec3 to);
  // Stops the swapping and destroys the hand; nothing when there is none.
  void Remove();
  bool Exists() const { return _guideHand.get() != nullptr; }
  engine::Node* Hand() const { return _guideHand.get(); }

 private:
  engine::Node* Make(engine::Node& parent, std::string_view templateName, engine::Vec3 at,
                     float scale);

  engine::Ref<engine::Node> _guideHand;
  std::optional<engine::Sequence> _guideHandTween;
};

}  // namespace GameProject::ScreenKit
