#pragma once
// The HUD, form "Gamemainlayer": coins, gems, level and level bar, the workers' total output, the
// boost button with its countdown and the pack offer buttons, and the settings, camera-reset and
// gem-store buttons. It is the one place where coins mined in the scene reach the balance, and it
// plays the fly-to-counter show for rewards that other screens have granted. Opened once before
// the board and the bottom bar and kept for the whole run.
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "framework/base_ui_form.h"
#include "merge/state/game_def.h"
#include "merge/state/level_up_info.h"
#include "merge/state/merge_coin.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace GameProject {

class GetCoinAnddDaimondAnim;

class GameMainLayer : public GameFrameWork::BaseUIForm {
 public:
  // Buttons.
  void SetFunc(engine::Node& button);
  void BonusFunc(engine::Node& button);
  void ResetCamera(engine::Node& button);
  void AddToShopFunc(engine::Node& button);
  void Pack1BtFunc(engine::Node& button);
  void Pack2BtFunc(engine::Node& button);
  // Starts the game over from nothing: no save thread, key-value store or save file is left.
  // No button is bound to it.
  void LevelInfoBtFunc();
  // Opens the exit dialog.
  void BackMsg() override;

  // Messages.
  void MsgGetCoinfunc(engine::Vec3 from);
  void MsgGetDaimondfunc(engine::Vec3 from, float count);
  void MsgGetCoinsAndDaimondNumAnim(MergeCoin startCoins, MergeCoin cnum, int dnum);
  void SetLevelProgressAnim(const LevelUpInfo& info);
  void MsgRefreshCoinsAndDaimond();
  // Credits one delivery from the mine to the saved coins at once.
  void MsgWorkEarnCoins(double num);
  void MsgRefreshAllOutPut(double total);
  void AddOutPut(GameDef::MergeItemType level, int cell);
  void SubOutPut(GameDef::MergeItemType level);
  void ShowGameChest(int type, int slot);
  void CheckVideoBonus();
  void MsgGuideShowUI(int which);
  void MsgShowStarterPack();
  void MsgShowAdvancePack();
  void MsgGetMuchDiamond(engine::Vec3 from, int dnum);
  void MsgHideStarterPack();
  void MsgHideAdvancePack();
  void MsgMobilizeForever();
  void MsgPlayVideoBonusEffect() {}

  double CurOutPut() const { return _CurOutPut; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update(float dt) override;

 private:
  void Listeners(bool add);
  void BindButtons();
  void TallScreenLayout();
  void CheckGuide();
  void CheckPack();
  void ShowPack(const char* button, void (GameMainLayer::*handler)(engine::Node&),
                const char* badge, engine::Text*& timeStr);
  void ShowOutPut();
  void ShowChild(const char* name, bool shown);
  void MoveChildDown(const char* name, float by);
  void CreateTempRemoveBt();
  void OpenForm(std::string_view form) const;
  // The level bar's fill: gathered / needed, full at the top level where nothing is needed.
  static float LevelFill(double exp, double need, int level);
  void TweenFill(float to, float seconds, std::function<void()> done);

  engine::Node* _coinIconObj = nullptr;
  engine::Node* _daimondIconObj = nullptr;
  engine::Node* _coinNumObj = nullptr;
  engine::Node* _daimondNumObj = nullptr;
  engine::Text* _coinStr = nullptr;
  engine::Text* _daimondStr = nullptr;
  engine::Text* _outPutStr = nullptr;
  engine::Image* _levelProgress = nullptr;
  engine::Text* _levelStr = nullptr;
  engine::Text* _videoBonusTimeStr = nullptr;
  GetCoinAnddDaimondAnim* mianGetCoinAnddDaimondAnim = nullptr;
  int _tmpVideoBonusTime = 0;
  float _videoTimeUpdate = 0;
  double _CurOutPut = 0;
  engine::Text* _starterPackTimeStr = nullptr;
  engine::Text* _advancePackTimeStr = nullptr;
};

}  // namespace GameProject
