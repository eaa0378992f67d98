#pragma once
// The gem store: the player's coins and gems above the product list. Opened from the bottom bar
// and the HUD, which pause the scene first, or from the not-enough-gems dialog, which marks it
// with IfAskEnter. It closes at once. Its close puts back the screen-in-front index it found when
// it started, and the scene pause: opened from the dialog, the screen below keeps both.
#include "framework/base_ui_form.h"
#include "screens/kit/popup_front.h"

namespace engine {
class Text;
}
namespace GameFrameWork {
class ScrollContent;
}

namespace GameProject {

class StoreLayer : public GameFrameWork::BaseUIForm {
 public:
  bool IfAskEnter() const { return _ifAskEnter; }
  void IfAskEnter(bool value) { _ifAskEnter = value; }

  void CloseFunc(engine::Node& button);
  void BackMsg() override;
  void DelayClose();
  void DelayScroll();
  void MsgRefreshCoinsAndDiamond();
  void MsgRefreshWorkCoins(double coins);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Listeners(bool add);

  engine::Node* _storescroll = nullptr;
  GameFrameWork::ScrollContent* _contentScroll = nullptr;
  engine::Text* _curCoinsStr = nullptr;
  engine::Text* _diamondStr = nullptr;
  bool _ifAskEnter = false;
  bool _listening = false;
  ScreenKit::PopupFront _front;
};

}  // namespace GameProject
