/*
 * Turns pointer, selection and cancel events into handler calls and a press animation on btObj.
 * Press, release and leave also set ClickTpye, which Update reads to force the rest scale some
 * time after a leave. Nothing is scaled until ifHaveBtAnim is true and btObj refers to a live
 * node, but the handlers run regardless.
 */
#include "framework/event_trigger_listener.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace GameFrameWork {

EventTriggerListener& EventTriggerListener::Get(engine::Node& go) {
  if (auto* listener = go.GetComponent<EventTriggerListener>()) return *listener;
  return go.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::SetBtObj(engine::Node& obj, bool ifHaveBtAnimTmp, engine::Vec3 btSctmp) {
  btObj = obj;
  ifHaveBtAnim = ifHaveBtAnimTmp;
  // With the zero vector the scale is sampled now, so call this while the control is at rest: a
  // control sampled mid-press at 0.9 would keep 0.9 as its rest scale.
  curSc = btSctmp == engine::Vec3(0) ? obj.local_scale() : btSctmp;
}

void EventTriggerListener::Call(const eventFunc& handler) {
  if (handler) handler(node());
}

void EventTriggerListener::OnPointerDown(const engine::PointerEvent&) {
  ClickTpye = 1;
  Call(onDown);
  if (!ifHaveBtAnim) return;
  engine::Node* target = btObj.get();
  if (target == nullptr) return;
  engine::Tween::KillTweensOf(*target);
  target->set_local_scale(curSc);
  // The shrink is subtracted, not multiplied: a rest scale of 1 goes to 0.9, one of 2 to 1.9.
  engine::Tween::Scale(*target, curSc - engine::Vec3(kPressShrink), kPressSeconds);
  _resetTime = 0;
}

void EventTriggerListener::OnPointerUp(const engine::PointerEvent&) {
  Call(onUp);
  ClickTpye = 2;
  SpringBack();
}

void EventTriggerListener::OnPointerExit(const engine::PointerEvent&) {
  Call(onExit);
  // After a release (phase 2) the spring-back has already been started by OnPointerUp, so it is
  // not started again.
  if (ClickTpye != 2) SpringBack();
  ClickTpye = 3;
}

void EventTriggerListener::OnPointerEnter(const engine::PointerEvent&) { Call(onEnter); }
void EventTriggerListener::OnPointerClick(const engine::PointerEvent&) { Call(onClick); }
void EventTriggerListener::OnSelect() { Call(onSelect); }
void EventTriggerListener::OnUpdateSelected() { Call(onUpdateSelect); }
void EventTriggerListener::OnCancel() { ResetScale(); }

void EventTriggerListener::SpringBack() {
  if (!ifHaveBtAnim) return;
  engine::Node* target = btObj.get();
  if (target == nullptr) return;
  engine::Tween::KillTweensOf(*target);
  const engine::Ref<engine::Node> ref = btObj;
  const engine::Vec3 rest = curSc;
  // The callback holds copies of the reference and the scale, not `this`, so it does not depend on
  // the listener still existing; the node itself is looked up again because it may be gone by
  // then.
  engine::Tween::Scale(*target, rest, kReleaseSeconds).OnComplete([ref, rest] {
    if (engine::Node* n = ref.get()) n->set_local_scale(rest);
  });
}

void EventTriggerListener::ResetScale() {
  if (!ifHaveBtAnim) return;
  if (engine::Node* target = btObj.get()) target->set_local_scale(curSc);
}

void EventTriggerListener::Update(float dt) {
  if (ClickTpye != 3 || !ifHaveBtAnim) return;
  _resetTime += dt;
  if (_resetTime > kResetAfterLeave) {
    // Phase 4 ends the counting, so one leave causes one reset. With dt 0.25 the sums are 0.25,
    // 0.5 and 0.75, and the third frame resets because the comparison is strict.
    ClickTpye = 4;
    _resetTime = 0;
    ResetScale();
  }
}

void EventTriggerListener::Describe(engine::TypeBuilder<EventTriggerListener>& t) {
  t.Field("btObj", &EventTriggerListener::btObj)
      .Field("ifHaveBtAnim", &EventTriggerListener::ifHaveBtAnim)
      .Field("curSc", &EventTriggerListener::curSc);
}

}  // namespace GameFrameWork
