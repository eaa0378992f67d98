#pragma once
// Celebrates a player level-up: the old and new level, the level-up coins and, when the level
// opened a board cell, a badge for the new place. The coins are saved the moment the board fills
// the screen; closing it lets the board play the cell unlock, flies the coins to the HUD, offers
// the starter pack at level 10 and moves the tutorial on. It closes once, whatever is pressed.
#include "framework/base_ui_form.h"
#include "merge/state/merge_coin.h"
#include "screens/kit/popup_front.h"

namespace GameProject {

class LevelUpLayer : public GameFrameWork::BaseUIForm {
 public:
  static constexpr int kStarterPackLevel = 10;

  // Fills the screen, saves the coins and the level's tutorial step or offer, before it starts.
  void SetCoisAndTile(MergeCoin showCoins, int level, bool ifTile);
  void CloseFunc(engine::Node& button);
  void BackMsg() override;
  void RedisplaySet() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Grow(std::string_view child, float to, float seconds) const;
  void PlayWithTile();
  void PlayWithoutTile();
  void SendGuide() const;

  MergeCoin _levelupCoins;
  MergeCoin _frontCoins;
  bool ifHaveTile = false;
  int _curLevel = 0;
  ScreenKit::PopupFront _front;
};

}  // namespace GameProject
