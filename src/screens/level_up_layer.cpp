/*
 * Shows a level-up and pays it out. SetCoisAndTile must run before Start, since it stores the
 * level, the coins and the cell flag that Start displays, and it saves the reward at once. Start
 * takes the front, shuts the click gate and plays one of two timed sequences, whose last step
 * opens the gate again. From then on the button or the back key can reach CloseFunc, which puts
 * the front back before it tells the board, the HUD and the tutorial what to do next.
 */
#include "screens/level_up_layer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/messenger.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::SceneNodeHelper::FindTheChildNode;

// The tutorial step each level writes whatever the saved step is.
struct LevelStep {
  int level;
  int step;
};
// Levels without a row leave the saved step alone: reaching level 4 writes step 18, reaching level
// 6 writes nothing. SendGuide tests for these same pairs at the close, so a change here needs the
// matching change there.
constexpr LevelStep kLevelSteps[] = {{3, 12}, {4, 18}, {5, 22}, {8, 25}};

// The pop-in of the levels, the coins and the button, in seconds.
constexpr float kPop = 0.1f;
constexpr float kWithTileDelay = 0.2f;
constexpr float kCoinPop = 0.2f;
constexpr float kBeat = 0.05f;
constexpr float kAddPop = 0.3f;
constexpr float kStagePop = 0.17f;
constexpr float kStageScale = 1.3f;
constexpr float kBeforeButton = 0.25f;
constexpr float kButtonPop = 0.25f;
constexpr float kNoTileDelay = 0.3f;
constexpr float kNoTileCoinScale = 1.5f;
// Without a new cell the levels sit lower and the coins are larger, in the middle.
const engine::Vec3 kNoTileLevels{0, 415, 0};
const engine::Vec3 kNoTileCoin{0, -35, 0};
constexpr float kNoTileCoinFont = 80;

std::string LevelText(int level) { return "LV " + std::to_string(level); }

// Gives nullptr both for a missing node and for a node without a Text, so callers need one check.
engine::Text* TextOf(const engine::Node& form, std::string_view name) {
  engine::Node* child = FindTheChildNode(form, name);
  return child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void LevelUpLayer::Awake() { ScreenDisplay::Apply(*this); }

void LevelUpLayer::SetCoisAndTile(MergeCoin showCoins, int level, bool ifTile) {
  _levelupCoins = showCoins;
  _curLevel = level;
  ifHaveTile = ifTile;
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // The balance is read before the reward is added, because CloseFunc sends the two apart. With
  // 100 coins held and 50 won, 150 is saved here and the close broadcasts 100 and 50. A second
  // call would add the reward again.
  _frontCoins = data.GetPlayerCoins();
  data.SavePlayerCoins(_levelupCoins + _frontCoins);

  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  for (const LevelStep& row : kLevelSteps) {
    if (row.level == level) save.SetIntForKey(MergeDef::NEW_PLAYER_GUIDE, row.step);
  }
  // The flag goes from 0 to 1 along with the start time, so a later call at this level does not
  // restart the offer's time.
  if (level == kStarterPackLevel && save.GetIntForKey(MergeDef::IAP_STARTER_PACK, 0) == 0) {
    save.SetIntForKey(MergeDef::IAP_STARTER_PACK, 1);
    save.SetIntForKey(MergeDef::STARTER_PACK_SEC_TIME,
                      save.GetIntForKey(MergeDef::OFFLINE_START_TIME, 0));
  }
}

void LevelUpLayer::Start() {
  // restoresScene keeps its default of true, so Finish puts back the scene pause as well as the
  // index.
  _front.Begin(*this, {.index = GameUIDef::LEVELUP, .pausesScene = true});
  // CloseFunc refuses to act while the gate is shut, so neither the button nor the back key can
  // cut the animation short.
  MergeGlobalData::GetInstance().CanClick = false;

  RigisterButtonObjectEvent(
      "okbt", [this](engine::Node& bt) { CloseFunc(bt); }, true, engine::Vec3(1),
      GameFrameWork::EventTriggerType::ONCLICK);
  // The button starts at scale 0, so that the last step of the sequence can pop it in.
  if (engine::Node* ok = FindTheChildNode(node(), "okbt")) ok->set_local_scale(engine::Vec3(0));

  if (engine::Text* num = TextOf(node(), "num")) num->text = "+" + _levelupCoins.GetShowPrice();
  // The old level is taken as one below the new: for level 4 the screen reads "LV 3" and "LV 4".
  if (engine::Text* front = TextOf(node(), "front")) front->text = LevelText(_curLevel - 1);
  if (engine::Text* cur = TextOf(node(), "cur")) cur->text = LevelText(_curLevel);
  ShowTextOn(node(), "titleStr", "level_up_title");
  ShowTextOn(node(), "okstr", "bt_ok");

  Grow("front", 1, kPop);
  // This sequence runs beside the coin sequence started below: "front" grows at once, "arrow"
  // after 0.1 s and "cur" after 0.2 s.
  engine::Sequence levels = engine::Tween::Sequence(*this);
  levels.AppendInterval(kPop)
      .AppendCallback([this] { Grow("arrow", 1, kPop); })
      .AppendInterval(kPop)
      .AppendCallback([this] { Grow("cur", 1, kPop); });

  if (ifHaveTile) {
    PlayWithTile();
  } else {
    PlayWithoutTile();
  }
  if (MergeDef::GetInstance().IsFuLLScreen) {
    if (engine::Node* root = FindTheChildNode(node(), "root")) {
      root->set_local_scale(MergeDef::GetInstance().FullScreenScale);
    }
  }
}

// Starts the tween and returns without waiting, so the sequences must leave time for each pop in
// their own intervals. A child that is not found is skipped, and the steps after it still run.
void LevelUpLayer::Grow(std::string_view child, float to, float seconds) const {
  engine::Node* target = FindTheChildNode(node(), child);
  if (target == nullptr) return;
  target->SetActive(true);
  engine::Tween::Scale(*target, to, seconds).Ease(engine::Easing::OutCirc);
}

void LevelUpLayer::PlayWithTile() {
  const auto sound = [] { ScreenServices::GetInstance().PlaySound(GameDef::audio_ui_level_up_02); };
  // Each interval covers the pop started before it plus a short rest. The coin comes at 0.2 s,
  // "addicon" at 0.45 s, "stageroot" at 0.8 s and the button at 1.22 s.
  engine::Sequence show = engine::Tween::Sequence(*this);
  show.AppendInterval(kWithTileDelay)
      .AppendCallback([this, sound] {
        Grow("coin", 1, kCoinPop);
        sound();
      })
      .AppendInterval(kCoinPop + kBeat)
      .AppendCallback([this] { Grow("addicon", 1, kAddPop); })
      .AppendInterval(kAddPop + kBeat)
      .AppendCallback([this, sound] {
        Grow("stageroot", kStageScale, kStagePop);
        // The badge's text is looked up under "stageroot" only, after Grow has made that node
        // active.
        if (engine::Node* stage = FindTheChildNode(node(), "stageroot")) {
          ShowTextOn(*stage, "platstr", "level_up_new_p");
        }
        sound();
      })
      .AppendInterval(kStagePop + kBeforeButton)
      .AppendCallback([this, sound] {
        Grow("okbt", 1, kButtonPop);
        sound();
        // The gate opens as the button starts to grow, so a press counts during its 0.25 s pop
        // too.
        MergeGlobalData::GetInstance().CanClick = true;
      });
}

// Moves the levels and the coin to their places before the sequence starts, so nothing jumps while
// it is visible. With no badge to show, the button comes at 0.8 s.
void LevelUpLayer::PlayWithoutTile() {
  if (engine::Node* levels = FindTheChildNode(node(), "levelroot")) {
    levels->set_local_position(kNoTileLevels);
  }
  if (engine::Node* coin = FindTheChildNode(node(), "coin")) {
    coin->set_local_position(kNoTileCoin);
    if (engine::Node* num = FindTheChildNode(*coin, "num")) {
      num->set_local_scale(engine::Vec3(1));
      if (auto* text = num->GetComponent<engine::Text>()) text->font_size = kNoTileCoinFont;
    }
  }
  const auto sound = [] { ScreenServices::GetInstance().PlaySound(GameDef::audio_ui_level_up_02); };
  engine::Sequence show = engine::Tween::Sequence(*this);
  show.AppendInterval(kNoTileDelay)
      .AppendCallback([this, sound] {
        Grow("coin", kNoTileCoinScale, kCoinPop);
        sound();
      })
      .AppendInterval(kCoinPop + kNoTileDelay)
      .AppendCallback([this, sound] {
        Grow("okbt", 1, kButtonPop);
        sound();
        // Both sequences must end by opening the gate; without this line CloseFunc would keep
        // returning early and the screen could not be closed.
        MergeGlobalData::GetInstance().CanClick = true;
      });
}

void LevelUpLayer::CloseFunc(engine::Node&) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // Open() turns false once Finish has run, so a second press sends no second round of messages.
  if (!_front.Open() || !data.CanClick) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  // The coins' starting point is read before Finish removes the form; without a "showcoin" node
  // the form's own position serves.
  engine::Vec3 from = node().position();
  if (engine::Node* show = FindTheChildNode(node(), "showcoin")) from = show->position();
  // The front is put back before the broadcasts, so their listeners already see the restored index
  // and scene pause.
  _front.Finish(*this);

  Messenger::Broadcast(MergeMsg::MSG_MERGE_UNLOCKTILE_ANIM);
  Messenger::Broadcast(MergeMsg::MSG_GAMEBOX_GETCOIN_AINM, from);
  Messenger::Broadcast(MergeMsg::MSG_MERGE_GAEMBOX_ALL_COINS_DAIMNOD_BACK, _frontCoins,
                       _levelupCoins, 0);
  // This tests the player level of the current scene, not the _curLevel that the screen displays.
  if (data.GetMergeScenePlayerLevel(data.CurSceneIndex) == kStarterPackLevel) {
    GameFrameWork::UIManager::GetInstance().ShowUIForms(GameUIDef::MERGE_STARTER_PACK_LAYER,
                                                        GameUIDef::UILAYER_PATH_HOME);
    Messenger::Broadcast(MergeMsg::MSG_SHOW_STARTER_PACK);
    data.CheckPurchasePack(1);
  }
  SendGuide();
}

// The tutorial moves on only when the level and the saved step agree.
void LevelUpLayer::SendGuide() const {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (!data.IfNewPlayerGuide) return;
  const int step = data.GetNewPlayerGuide();
  // At level 4 with step 18 saved, MSG_GUIDE_2 goes out with 18; at level 4 with any other step
  // nothing is sent.
  if (_curLevel == 3 && step == 12) Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 12);
  if (_curLevel == 4 && step == 18) Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 18);
  if (_curLevel == 5 && step == 22) {
    Messenger::Broadcast(MergeMsg::MSG_GUIDE_SHOWUI, 4);
    Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 22);
  }
  // Level 7 has no row in kLevelSteps, so this screen tests for step 24 but does not write it.
  if (_curLevel == 7 && step == 24) Messenger::Broadcast(MergeMsg::MSG_GUIDE_24, 24);
  if (_curLevel == 8 && step == 25) Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 25);
}

void LevelUpLayer::BackMsg() {
  engine::LogInfo("BackMsg_" + FormName());
  // The back key takes the button's path and so obeys the same gate; the node passed is not used.
  CloseFunc(node());
}

void LevelUpLayer::RedisplaySet() {
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Player_Upgrade_01);
}

}  // namespace GameProject
