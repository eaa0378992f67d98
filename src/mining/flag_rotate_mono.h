#pragma once
// A flag that swings back and forth about its local x axis, from BeginAngle to EndAngle and back.
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "framework/cl_timer_between_value.h"

namespace CollectLogic {

class FlagRotateMono : public engine::Component {
 public:
  float BeginAngle = 0;  // content, degrees
  float EndAngle = 0;
  float Duration = 1;  // s

  static void Describe(engine::TypeBuilder<FlagRotateMono>& t);

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  void SetAngle(float x);
  Timer::clTimerBetweenValue lerp{1, 0, 0, true};
};

// A constant spin about one axis, in world space or the node's own.
class AutoRotate : public engine::Component {
 public:
  enum class RotateType : int { RotateX = 0, RotateY = 1, RotateZ = 2 };

  RotateType rotateType = RotateType::RotateY;  // content
  bool IsWorldSpace = false;
  float rotateSpeed = 0;  // degrees per second
  bool IsForward = true;

  static void Describe(engine::TypeBuilder<AutoRotate>& t);

 protected:
  void Update(float dt) override;
};

}  // namespace CollectLogic
