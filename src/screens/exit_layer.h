#pragma once
// The question whether the player wants to leave the game, opened by the HUD's back key. Yes
// quits at once; no or the back key closes it with the out-animation. It pauses nothing, sets no
// screen-in-front index and leaves the click gate alone: the game keeps running behind it.
#include "framework/base_ui_form.h"

namespace GameProject {

class ExitLayer : public GameFrameWork::BaseUIForm {
 public:
  void ExitBtFunc(engine::Node& button);
  void NoBtFunc(engine::Node& button);
  void BackMsg() override;
  void CloseLayer();
  void DelayClose();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace GameProject
