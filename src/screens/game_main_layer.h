#pragma once
// The HUD, form "Gamemainlayer": coins, gems, level and level bar, the workers' total output, the
// boost button with its countdown and the pack offer buttons, and the settings, camera-reset and
// gem-store buttons. It is the one place where coins mined in the scene reach the balance. Opened
// once before the board and the bottom bar and kept for the whole run.
#include "framework/base_ui_form.h"

namespace GameProject {

class GetCoinAnddDaimondAnim;

class GameMainLayer : public GameFrameWork::BaseUIForm {
 public:
  void BackMsg() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update(float dt) override;

 private:
  GetCoinAnddDaimondAnim* mianGetCoinAnddDaimondAnim = nullptr;
};

}  // namespace GameProject
