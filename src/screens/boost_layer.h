#pragma once
// The boost dialog, form "BoostLayer": for 5 gems or one rewarded video every worker gets the
// timed boost for 120 s. At tutorial step 22 the gem button gives it free, under a hint hand and
// a spotlight, and the dialog cannot be closed otherwise. Made on each open of the HUD's boost
// button and destroyed when it closes.
#include "engine/scene/object.h"
#include "framework/base_ui_form.h"
#include "screens/kit/hint_hand.h"
#include "screens/kit/popup_front.h"
#include "screens/kit/video_request.h"

namespace engine {
class Node;
}

namespace GameProject {

class BoostLayer : public GameFrameWork::BaseUIForm {
 public:
  static constexpr int kPrice = 5;
  // The tutorial step at which the boost is free.
  static constexpr int kGuideStep = 22;
  // The dialog waits this long after its out-animation starts before it is gone.
  static constexpr float kCloseDelay = 0.4f;

  void GetFunc(engine::Node& button);
  void VideoFunc(engine::Node& button);
  void CloseStr(engine::Node& button);
  void BackMsg() override;

  bool IfSuccess() const { return ifSuccess; }

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void SuccessVideoBonus();
  void CloseLayer();
  void DelayClose();
  void CreateGuideToVideoBouns();
  void ShowGuide();

  ScreenKit::HintHand _guideHand;
  ScreenKit::PopupFront _front;
  ScreenKit::VideoRequest _video{ScreenKit::VideoRequest::VIDEO_TYPE::Shop_video_bonus};
  bool ifSuccess = false;
};

}  // namespace GameProject
