#pragma once
// The tapping hint hand the screens put on a button or row: a copy of a hand template of the
// screens' bundle that swaps its picture between "click_1" and "click_2" every half second until
// it is removed. Its template carries its own canvas, so it shows over popups and masks.
// Main thread only.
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
  // Stops the swapping and destroys the hand; nothing when there is none.
  void Remove();
  bool Exists() const { return _guideHand.get() != nullptr; }
  engine::Node* Hand() const { return _guideHand.get(); }

 private:
  engine::Ref<engine::Node> _guideHand;
  std::optional<engine::Sequence> _guideHandTween;
};

}  // namespace GameProject::ScreenKit
