#pragma once
// An editable curve that other scene parts sample, by time or by the fraction 0 to 1 of its
// whole length. The content gives it at least one key.
#include "engine/motion/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace CollectLogic {

class CurveMono : public engine::Component {
 public:
  float GetCurveValue(float curTime) const { return curve.Evaluate(curTime); }
  // The value at allTime x normalizeTime: 0 to 1 covers the whole curve.
  float GetCurveValueByNormalizeTime(float normalizeTime) const;
  float AllTime() const { return allTime; }

  engine::AnimationCurve curve;  // content

  static void Describe(engine::TypeBuilder<CurveMono>& t);

 protected:
  void OnEnable() override;

 private:
  float allTime = 0;  // time of the last key
};

}  // namespace CollectLogic
