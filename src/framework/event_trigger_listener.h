#pragma once
// The pointer component of every button: passes each pointer event of its control to an optional
// handler and plays the press animation (the control shrinks by 0.1 per axis while pressed and
// springs back when released or left). A control left while pressed is back at its rest scale at
// most about half a second after the leave, even when a tween was cut short.
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/pointer_events.h"

namespace GameFrameWork {

class EventTriggerListener : public engine::Component,
                             public engine::IPointerEnter,
                             public engine::IPointerExit,
                             public engine::IPointerDown,
                             public engine::IPointerUp,
                             public engine::IPointerClick,
                             public engine::IUpdateSelected,
                             public engine::ISelect,
                             public engine::ICancel {
 public:
  // Called with the node that carries the listener.
  using eventFunc = std::function<void(engine::Node&)>;

  // The listener of `go`, added when it has none.
  static EventTriggerListener& Get(engine::Node& go);

  // The control the press animation scales, whether it plays, and its rest scale (the zero
  // vector: the control's local scale now).
  void SetBtObj(engine::Node& obj, bool ifHaveBtAnimTmp, engine::Vec3 btSctmp);

  void OnPointerEnter(const engine::PointerEvent& e) override;
  void OnPointerExit(const engine::PointerEvent& e) override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnPointerClick(const engine::PointerEvent& e) override;
  void OnUpdateSelected() override;
  void OnSelect() override;
  void OnCancel() override;

  eventFunc onClick;
  eventFunc onDown;
  eventFunc onEnter;
  eventFunc onExit;
  eventFunc onUp;
  eventFunc onSelect;
  eventFunc onUpdateSelect;

  engine::Ref<engine::Node> btObj;
  bool ifHaveBtAnim = false;
  engine::Vec3 curSc{1, 1, 1};
  // The last pointer phase: 1 pressed, 2 released, 3 left, 4 reset after a leave; 0 before any.
  int ClickTpye = 0;

  static void Describe(engine::TypeBuilder<EventTriggerListener>& t);

 protected:
  void Update(float dt) override;

 private:
  static constexpr float kPressShrink = 0.1f;
  static constexpr float kPressSeconds = 0.1f;
  static constexpr float kReleaseSeconds = 0.05f;
  static constexpr float kResetAfterLeave = 0.5f;

  void Call(const eventFunc& handler);
  void SpringBack();
  void ResetScale();

  float _resetTime = 0;
};

}  // namespace GameFrameWork
