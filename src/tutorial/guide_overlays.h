#pragma once
// The small forms the tutorial shows while the player watches or touches the mining scene: the
// coin tip during the first delivery, the swiping hand and the two-finger pinch. Their layout
// is their template's; the code fills the text and animates the pictures. The swipe and pinch
// loops stop when their form is destroyed.
#include <optional>

#include "engine/motion/tween.h"
#include "framework/base_ui_form.h"

namespace GameProject {

class GuidecoinTip : public GameFrameWork::BaseUIForm {
 protected:
  void Awake() override;
  void Start() override;
};

class GuideSwipeScene : public GameFrameWork::BaseUIForm {
 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<engine::Sequence> handTween;
};

class GuideRotateScene : public GameFrameWork::BaseUIForm {
 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<engine::Sequence> handTween;
  std::optional<engine::Sequence> scTween;
};

}  // namespace GameProject
