#pragma once
// The settings popup: sound and music switches, buttons to the rating page, the social page, a
// support mail and the worker list, and a close button. A tap on the backdrop around the dialog
// closes it too; a tap on the dialog's body does not. The switches save at once.
#include "framework/base_ui_form.h"
#include "screens/kit/popup_front.h"

namespace GameProject {

class SetLayer : public GameFrameWork::BaseUIForm {
 public:
  // The restore button is hidden; the rest of the row shifts by this to stay centred.
  static constexpr float kRowShiftWithoutRestore = 80;

  void RateFunc(engine::Node& button);
  void MinerList(engine::Node& button);
  void FacebookFunc(engine::Node& button);
  void SoundFunc(engine::Node& button);
  void MusicFunc(engine::Node& button);
  void EmailFunc(engine::Node& button);
  void Restorebt(engine::Node& button);
  void NoadsFunc(engine::Node& button);
  void CloseFunc(engine::Node& button);
  void BackMsg() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetSoundState();
  void SetMusicState();
  void DelayClose();
  void Pressed(std::string_view button) const;

  engine::Node* soundBt = nullptr;
  engine::Node* musicBt = nullptr;
  ScreenKit::PopupFront _front;
};

}  // namespace GameProject
