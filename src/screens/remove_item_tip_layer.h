#pragma once
// Asks whether a board item dropped on the remove button should be deleted: yes deletes it, no
// thanks puts it back. The board opens it and hands it the item at once. In the tutorial's
// variant only no thanks works, under a hint hand. Either answer is given once: the dialog takes
// no more presses while it closes.
#include "engine/scene/object.h"
#include "framework/base_ui_form.h"
#include "screens/kit/hint_hand.h"
#include "screens/kit/popup_front.h"

namespace GameProject {

class MergeBaseItem;

class RemoveItemTipLayer : public GameFrameWork::BaseUIForm {
 public:
  void SetRemoveItem(MergeBaseItem* tmpItem);
  void SetGuide();
  void OkFunc(engine::Node& button);
  void CancelFunc(engine::Node& button);
  void BackMsg() override;

  bool IfGuide() const { return _ifGuide; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Answer(bool remove);
  void DelayClose();

  engine::Ref<MergeBaseItem> removeItem;
  bool _ifGuide = false;
  ScreenKit::HintHand _guidehandTween;
  ScreenKit::PopupFront _front;
};

}  // namespace GameProject
