#pragma once
// Settings for a whole subtree of the canvas: its alpha multiplies everything painted below,
// interactable = false keeps pointer events from the handlers below (their graphics still stop
// touches), and blocks_raycasts = false lets touches pass through every graphic below.
// Clips pose its alpha as the float parameter "alpha".
#include "engine/motion/animation_targets.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {

class CanvasGroup : public Component, public FloatParameterTarget {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  // Ignore the groups above (their alpha and switches do not reach below this one).
  bool ignore_parent_groups = false;

  bool HasFloatParameter(std::string_view name) const override { return name == "alpha"; }
  float GetFloatParameter(std::string_view name) const override {
    return name == "alpha" ? alpha : 0.0f;
  }
  void SetFloatParameter(std::string_view name, float value) override {
    if (name == "alpha") alpha = value;
  }

  static void Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocks_raycasts", &CanvasGroup::blocks_raycasts)
        .Field("ignore_parent_groups", &CanvasGroup::ignore_parent_groups);
  }
};

}  // namespace engine
