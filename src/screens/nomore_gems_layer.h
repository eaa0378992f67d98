#pragma once
// Tells the player that the gems do not suffice and offers the way to the gem store. It opens
// over the screen that lacked the gems (the bonus list, the chest dialog, the boost dialog),
// which has paused the scene and set the screen-in-front index already: this dialog touches
// neither. "Yes" replaces it by the store at once; "no" and the back key fade it out. Once it has
// begun to close it takes no further press.
#include "framework/base_ui_form.h"
#include "screens/kit/popup_front.h"

namespace GameProject {

class NomoreGemsLayer : public GameFrameWork::BaseUIForm {
 public:
  void ToshopBtFunc(engine::Node& button);
  void NoBtFunc(engine::Node& button);
  void BackMsg() override;
  void CloseLayer();
  void DelayClose();

 protected:
  void Awake() override;
  void Start() override;

 private:
  ScreenKit::PopupFront _front;
};

}  // namespace GameProject
