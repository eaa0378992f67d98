/*
 * Shows the player's coins, gems, output, level and boost time above the board and opens the forms
 * behind its buttons. Awake binds buttons, registers message handlers and makes sure the flight
 * animation component exists; Start looks up the labels and fills them from MergeGlobalData. After
 * that, messages drive the display: most handlers only redraw or animate, while MsgWorkEarnCoins
 * also saves the new balance. Update refreshes the boost countdown and the pack times. The
 * tutorial step hides buttons at the start and blocks some presses, and MSG_GUIDE_SHOWUI brings
 * the buttons back.
 */
#include "screens/game_main_layer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sorting_order.h"
#include "engine/ui/text.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/board/board_services.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/ask_chest_open_layer.h"
#include "screens/board_screen_openers.h"
#include "screens/get_coin_andd_daimond_anim.h"
#include "screens/kit/popup_front.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::SceneNodeHelper::FindTheChildNode;

// The one scene of the board.
constexpr int kScene = 0;
// Tall screens: the info block shrinks and the buttons beside the board move down.
constexpr float kTallInfoScale = 0.825f;
const engine::Vec2 kTallInfoPlace{0, -41};
const engine::Vec2 kTallBackPlace{0, 350};
constexpr float kTallSideButtonsDrop = 220;
constexpr float kTallTopButtonsDrop = 50;
constexpr float kTallPackDrop = 50;
// Flights.
constexpr int kChestCoins = 20;
// Caps the gems drawn in flight, not the amount the player receives.
constexpr float kMostGemsFlying = 10;
constexpr int kMuchGems = 20;
constexpr int kCountUpSteps = 10;
// The boost caption.
constexpr float kCaptionFontSize = 30;
constexpr float kCountdownRefreshSeconds = 1;
// Pack badges.
const engine::Vec3 kBadgePlace{1, 1, 1};
constexpr float kBadgeScale = 0.7f;
// The remove target shown above the tutorial's mask.
constexpr const char* kTempRemoveName = "_removeTmpBt";
const engine::Vec2 kTempRemoveSize{74, 103};
constexpr int kTempRemoveOrder = 7;
constexpr float kLoginEventDelay = 5;

bool IsAnyOf(int step, std::initializer_list<int> steps) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

int GuideStep() { return MergeGlobalData::GetInstance().GetNewPlayerGuide(); }

std::string LevelText(int level) { return "LV " + std::to_string(level); }

std::string Text(std::string_view id) {
  return GameFrameWork::LauguageMgr::GetInstance().ShowText(id);
}

// Passes null through, so a lookup for a missing child can be chained and yields a null label,
// which the writers of the labels test for.
engine::Text* TextOf(engine::Node* node) {
  return node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
}

void Bind(GameMainLayer& hud, std::string_view name,
          void (GameMainLayer::*handler)(engine::Node&)) {
  hud.RigisterButtonObjectEvent(
      name, [&hud, handler](engine::Node& bt) { (hud.*handler)(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
}

struct ChestNames {
  const char* button;
  const char* choose;
};
// Indexed by chest type minus one, so the order is part of the meaning: type 1 reports
// "Scene_Wooden" and type 4 "Scene_Diamond".
constexpr ChestNames kChestNames[] = {{"Scene_Wooden", "Check_Wooden"},
                                      {"Scene_Silver", "Check_Silver"},
                                      {"Scene_Gold", "Check_Gold"},
                                      {"Scene_Diamond", "Check_Diamond"}};

}  // namespace

// --- Set-up

void GameMainLayer::Awake() {
  // Without an entry for this form its present UI type is kept.
  if (auto type = ScreenDisplay::For(GameUIDef::MERGE_MAIN_LAYER)) CurrentUIType() = *type;
  BoardServices::GetInstance().SetScreens(MakeBoardScreenOpeners());
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  _tmpVideoBonusTime = data.VideoBonusResTime;
  _videoTimeUpdate = data.CkeckVideoBonus;
  BindButtons();
  Listeners(true);
  // A component already on the node is used before a new one is added. The coin and gem handlers
  // use this pointer without a null test, so it has to be set before any of their messages
  // arrives.
  mianGetCoinAnddDaimondAnim = node().GetComponent<GetCoinAnddDaimondAnim>();
  if (mianGetCoinAnddDaimondAnim == nullptr) {
    mianGetCoinAnddDaimondAnim = &node().AddComponent<GetCoinAnddDaimondAnim>();
  }
  if (MergeDef::GetInstance().IsFuLLScreen) TallScreenLayout();
}

// The two pack buttons are missing from this list because ShowPack binds each one when its offer
// appears.
void GameMainLayer::BindButtons() {
  Bind(*this, "setbt", &GameMainLayer::SetFunc);
  Bind(*this, "videobonus", &GameMainLayer::BonusFunc);
  Bind(*this, "fixscenebt", &GameMainLayer::ResetCamera);
  Bind(*this, "add", &GameMainLayer::AddToShopFunc);
}

void GameMainLayer::TallScreenLayout() {
  if (engine::Node* info = FindTheChildNode(node(), "inforoot")) {
    info->set_local_scale(engine::Vec3(kTallInfoScale));
    if (auto* rect = info->GetComponent<engine::RectTransform>()) {
      rect->set_anchored_position(kTallInfoPlace);
    }
  }
  if (engine::Node* bg = FindTheChildNode(node(), "bg")) {
    if (auto* rect = bg->GetComponent<engine::RectTransform>()) {
      rect->set_anchored_position(kTallBackPlace);
    }
  }
  MoveChildDown("removebt", kTallSideButtonsDrop);
  MoveChildDown("videobonus", kTallSideButtonsDrop);
}

// Nodes and labels are looked up once and kept. Any of them may be null if the layout lacks the
// child, which is why the handlers test them before use.
void GameMainLayer::Start() {
  _coinIconObj = FindTheChildNode(node(), "coinicon");
  _daimondIconObj = FindTheChildNode(node(), "daimondicon");
  _coinNumObj = FindTheChildNode(node(), "coinNum");
  _daimondNumObj = FindTheChildNode(node(), "diamondNum");
  _coinStr = TextOf(_coinNumObj);
  _daimondStr = TextOf(_daimondNumObj);
  _outPutStr = TextOf(FindTheChildNode(node(), "outputNum"));
  if (engine::Node* bar = FindTheChildNode(node(), "progress")) {
    _levelProgress = bar->GetComponent<engine::Image>();
  }
  _levelStr = TextOf(FindTheChildNode(node(), "lvstr"));
  _videoBonusTimeStr = TextOf(FindTheChildNode(node(), "videobonustimestr"));

  MergeGlobalData& data = MergeGlobalData::GetInstance();
  const int level = data.GetMergeScenePlayerLevel(kScene);
  if (_levelProgress != nullptr) {
    // Set directly, without a tween, so the bar opens at the saved progress instead of filling up
    // from empty.
    _levelProgress->fill_amount = LevelFill(data.GetCurExp(), data.GetLevelExp(), level);
  }
  if (_levelStr != nullptr) _levelStr->text = LevelText(level);
  MsgRefreshCoinsAndDaimond();
  ShowOutPut();

  if (MergeDef::GetInstance().IsFuLLScreen) {
    for (const char* name : {"playerinfo", "setbt", "fixscenebt"}) {
      MoveChildDown(name, kTallTopButtonsDrop);
    }
  }
  // CheckVideoBonus writes the caption through the label found above, so it cannot run before the
  // lookups.
  CheckVideoBonus();
  CheckGuide();
  CheckPack();
  Invoke(kLoginEventDelay, [] { ScreenServices::GetInstance().Event("gga_game_login", {}, {}); });
}

void GameMainLayer::OnDestroy() { Listeners(false); }

// Awake and OnDestroy share this list, so a handler added here is also removed. Each callback's
// type arguments must match what the message is broadcast with.
void GameMainLayer::Listeners(bool add) {
  using GameFrameWork::MsgCallback;
  namespace Msg = MergeMsg;
  const auto each = [add](const auto& message, auto callback) {
    Messenger::Listen(add, message, std::move(callback));
  };
  using Self = GameMainLayer;
  each(Msg::MSG_GAMEBOX_GETCOIN_AINM, MsgCallback<engine::Vec3>(this, &Self::MsgGetCoinfunc));
  each(Msg::MSG_GAMEBOX_DAIMOND, MsgCallback<engine::Vec3, float>(this, &Self::MsgGetDaimondfunc));
  each(Msg::MSG_MERGE_GAEMBOX_ALL_COINS_DAIMNOD_BACK,
       MsgCallback<MergeCoin, MergeCoin, int>(this, &Self::MsgGetCoinsAndDaimondNumAnim));
  each(Msg::MSG_EXP_UP, MsgCallback<LevelUpInfo>(this, &Self::SetLevelProgressAnim));
  each(Msg::MSG_REFRESH_COINS, MsgCallback<>(this, &Self::MsgRefreshCoinsAndDaimond));
  each(Msg::MSG_WORK_EARN_COINS, MsgCallback<double>(this, &Self::MsgWorkEarnCoins));
  each(Msg::MSG_GAMECOLLECT_OUTPUT, MsgCallback<double>(this, &Self::MsgRefreshAllOutPut));
  each(Msg::MSG_DRAG_ITEMTOWORK, MsgCallback<GameDef::MergeItemType, int>(this, &Self::AddOutPut));
  each(Msg::MSG_SUB_OUTPUT, MsgCallback<GameDef::MergeItemType>(this, &Self::SubOutPut));
  each(Msg::MSG_SHOW_GAME_CHEST, MsgCallback<int, int>(this, &Self::ShowGameChest));
  each(Msg::MSG_BONUS_UNLOCK_TYPE_1, MsgCallback<>(this, &Self::CheckVideoBonus));
  each(Msg::MSG_GUIDE_SHOWUI, MsgCallback<int>(this, &Self::MsgGuideShowUI));
  each(Msg::MSG_SHOW_STARTER_PACK, MsgCallback<>(this, &Self::MsgShowStarterPack));
  each(Msg::MSG_SHOW_ADVANCE_PACK, MsgCallback<>(this, &Self::MsgShowAdvancePack));
  each(Msg::MSG_GETMUCH_DIAMOND_ANIM_MAIN,
       MsgCallback<engine::Vec3, int>(this, &Self::MsgGetMuchDiamond));
  each(Msg::MSG_HIDE_STARTER_PACK, MsgCallback<>(this, &Self::MsgHideStarterPack));
  each(Msg::MSG_HIDE_ADVANCE_PACK, MsgCallback<>(this, &Self::MsgHideAdvancePack));
  each(Msg::MSG_MOBILIZE_FOREVER, MsgCallback<>(this, &Self::MsgMobilizeForever));
  each(Msg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT, MsgCallback<>(this, &Self::MsgPlayVideoBonusEffect));
}

// The tutorial brings the buttons back one group at a time through MSG_GUIDE_SHOWUI.
void GameMainLayer::CheckGuide() {
  // Outside the tutorial the buttons keep the state the layout gave them. At step 16, for example,
  // the settings and camera buttons are left visible, while the boost and remove buttons are
  // hidden.
  if (!MergeGlobalData::GetInstance().IfNewPlayerGuide) return;
  const int step = GuideStep();
  if (step <= 10) ShowChild("setbt", false);
  if (step <= 15) ShowChild("fixscenebt", false);
  if (step <= 21) ShowChild("videobonus", false);
  if (step <= 24) ShowChild("removebt", false);
}

// --- Buttons

void GameMainLayer::SetFunc(engine::Node&) {
  if (IsAnyOf(GuideStep(), {16, 18, 22, 25})) return;
  OpenForm(GameUIDef::MERGE_SET_LAYER);
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Button_01);
  services.Event("gga_button", {"Button"}, {"Main_Setting"});
}

void GameMainLayer::BonusFunc(engine::Node&) {
  const int step = GuideStep();
  if (step == 25) return;
  // Sent before the test for a running boost, so the tutorial leaves step 22 even when the press
  // then opens nothing.
  if (step == 22) Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 23);
  // While boost time is left the press ends here, without form, sound or event.
  if (MergeGlobalData::GetInstance().VideoBonusResTime > 0) return;
  OpenForm(GameUIDef::MERGE_BOOST_LAYER);
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Button_01);
  services.Event("gga_button", {"Button"}, {"Main_Bonus"});
}

void GameMainLayer::ResetCamera(engine::Node&) {
  // Step 16 waits for this press. Unlike the other buttons this one is blocked at no step, so the
  // camera is reset in any case.
  if (GuideStep() == 16) Messenger::Broadcast(MergeMsg::MSG_GUIDE_6, 17);
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Button_01);
  Messenger::Broadcast(MergeMsg::MSG_RESET_SCENE_CAMERA);
  services.Event("gga_button", {"Button"}, {"Main_Camera"});
}

void GameMainLayer::AddToShopFunc(engine::Node&) {
  const int step = GuideStep();
  // The step is tested even when no tutorial runs, so the button works only while the stored step
  // is 19 or more and neither 22 nor 25.
  if (step < 19 || step == 22 || step == 25) return;
  const ScreenServices& services = ScreenServices::GetInstance();
  ScreenKit::OpenWithFront(GameUIDef::MERGE_STORE_LAYER, std::nullopt, true);
  services.PlaySound(GameDef::Audio_UI_Button_01);
}

void GameMainLayer::Pack1BtFunc(engine::Node&) {
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Button_01);
  ScreenKit::OpenWithFront(GameUIDef::MERGE_STARTER_PACK_LAYER, std::nullopt, true);
}

void GameMainLayer::Pack2BtFunc(engine::Node&) {
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Button_01);
  ScreenKit::OpenWithFront(GameUIDef::MERGE_ADVANCE_PACK_LAYER, std::nullopt, true);
}

// Asks before leaving instead of quitting: the form opened here is ExitLayer, whose own back
// handling closes it again.
void GameMainLayer::BackMsg() {
  engine::LogInfo("BackMsg_MergeLayerBackMsg");
  OpenForm(GameUIDef::MERGE_EXIT_LAYER);
}

void GameMainLayer::OpenForm(std::string_view form) const {
  GameFrameWork::UIManager::GetInstance().ShowUIForms(form, GameUIDef::UILAYER_PATH_HOME);
}

// --- Coins, gems and output

void GameMainLayer::MsgWorkEarnCoins(double num) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  const MergeCoin coins = data.GetPlayerCoins() + MergeCoin(num);
  data.SavePlayerCoins(coins);
  // The balance is saved first in any case. While a count-up owns the label only the text is
  // skipped, because writing it here would make the number jump in the middle of the animation.
  if (mianGetCoinAnddDaimondAnim->IfShowNumAnim) return;
  if (_coinStr != nullptr) _coinStr->text = coins.GetShowPrice();
}

void GameMainLayer::MsgRefreshCoinsAndDaimond() {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (_coinStr != nullptr) _coinStr->text = data.GetPlayerCoins().GetShowPrice();
  if (_daimondStr != nullptr) _daimondStr->text = std::to_string(data.GetPlayDiamond());
}

// Replaces the running total, whereas AddOutPut and SubOutPut shift it by one item's output.
void GameMainLayer::MsgRefreshAllOutPut(double total) {
  _CurOutPut = total;
  ShowOutPut();
}

void GameMainLayer::AddOutPut(GameDef::MergeItemType level, int) {
  // The item's output is asked for at the moment of the message, so the amount includes whatever
  // GetItemBonusOutPut counts in just then. The message's second value is not needed here.
  _CurOutPut += MergeGlobalData::GetInstance().GetItemBonusOutPut(kScene, level);
  ShowOutPut();
}

void GameMainLayer::SubOutPut(GameDef::MergeItemType level) {
  _CurOutPut =
      std::max(0.0, _CurOutPut - MergeGlobalData::GetInstance().GetItemBonusOutPut(kScene, level));
  ShowOutPut();
}

void GameMainLayer::ShowOutPut() {
  if (_outPutStr != nullptr) _outPutStr->text = MergeCoin(_CurOutPut).GetShowPrice();
}

void GameMainLayer::MsgGetCoinfunc(engine::Vec3 from) {
  // The flight is drawn under the HUD's parent and ends at the icon, so without any one of these
  // nodes it is left out. No coins are lost by that, since this handler does not touch the
  // balance.
  if (node().parent() == nullptr || _coinIconObj == nullptr || _coinNumObj == nullptr) return;
  mianGetCoinAnddDaimondAnim->GetCoinsAnim(from, kChestCoins, *node().parent(), *_coinIconObj,
                                           *_coinNumObj);
}

void GameMainLayer::MsgGetDaimondfunc(engine::Vec3 from, float count) {
  if (node().parent() == nullptr || _daimondIconObj == nullptr || _daimondNumObj == nullptr) return;
  // A count of 25 sends 10 gems flying, a count of 3 sends 3.
  mianGetCoinAnddDaimondAnim->GetDaimondAnim(from, std::min(count, kMostGemsFlying),
                                             *node().parent(), *_daimondIconObj, *_daimondNumObj);
}

void GameMainLayer::MsgGetCoinsAndDaimondNumAnim(MergeCoin startCoins, MergeCoin cnum, int dnum) {
  if (_coinNumObj != nullptr) {
    // Raised before the count-up starts, so that earnings arriving meanwhile leave the label
    // alone; see MsgWorkEarnCoins.
    mianGetCoinAnddDaimondAnim->IfShowNumAnim = true;
    mianGetCoinAnddDaimondAnim->StartCoinsNumAnim(*_coinNumObj, startCoins, cnum, kCountUpSteps);
  }
  if (dnum > 0 && _daimondNumObj != nullptr) {
    // The balance must already contain the new gems, because the start value is worked back from
    // it: with 120 gems and dnum 20 the label counts from 100. Coins differ, as their start value
    // comes with the message.
    const int gems = MergeGlobalData::GetInstance().GetPlayDiamond();
    mianGetCoinAnddDaimondAnim->StartDaimNumAnim(*_daimondNumObj, gems - dnum, dnum,
                                                 std::min(dnum, kCountUpSteps));
  }
}

// For large gains: the number in flight and the number of steps are fixed, whatever dnum is. As
// above, the gems must be in the balance before the message is sent.
void GameMainLayer::MsgGetMuchDiamond(engine::Vec3 from, int dnum) {
  if (node().parent() == nullptr || _daimondIconObj == nullptr || _daimondNumObj == nullptr) return;
  mianGetCoinAnddDaimondAnim->GetDaimondAnim(from, kMuchGems, *node().parent(), *_daimondIconObj,
                                             *_daimondNumObj);
  const int gems = MergeGlobalData::GetInstance().GetPlayDiamond();
  mianGetCoinAnddDaimondAnim->StartDaimNumAnim(*_daimondNumObj, gems - dnum, dnum, kCountUpSteps);
}

// --- Chests

void GameMainLayer::ShowGameChest(int type, int slot) {
  const ScreenServices& services = ScreenServices::GetInstance();
  engine::Node* dialog = GameFrameWork::UIManager::GetInstance().ShowUIForms(
      GameUIDef::MERGE_ASK_CHEST_OPEN_LAYER, GameUIDef::UILAYER_PATH_HOME);
  auto* ask = dialog != nullptr ? dialog->GetComponent<AskChestOpenLayer>() : nullptr;
  // The dialog learns which chest and slot it is about only here, after it has been opened.
  if (ask != nullptr) ask->InitType(type, slot);
  // Guards the table index below. With a type outside 1 to 4 the dialog is still opened, but no
  // event is reported.
  if (type < 1 || type > 4) return;
  const ChestNames& names = kChestNames[type - 1];
  services.Event("gga_button", {"Button"}, {names.button});
  services.Event("gga_chest", {"choose"}, {names.choose});
}

// --- Level bar

float GameMainLayer::LevelFill(double exp, double need, int level) {
  // At the top level there is nothing left to earn, so the bar is full. The negated comparison
  // also catches a need of zero or NaN and so keeps the division away from them.
  if (level >= MergeDef::MaxPlayerLevel || !(need > 0)) return 1;
  // 30 of 120 gives 0.25; 150 of 120 is held at 1.
  return static_cast<float>(std::clamp(exp / need, 0.0, 1.0));
}

// Runs from whatever fill the bar has at the start to the given one. The caller must have checked
// that the bar exists, because it is dereferenced here.
void GameMainLayer::TweenFill(float to, float seconds, std::function<void()> done) {
  engine::Image* bar = _levelProgress;
  auto tween = engine::Tween::To(
      *bar, [bar] { return bar->fill_amount; }, [bar](float v) { bar->fill_amount = v; }, to,
      seconds);
  if (done) tween.OnComplete(std::move(done));
}

// The bar moves at one full bar a second; across a level-up it fills, the level label changes,
// and it fills again from empty.
void GameMainLayer::SetLevelProgressAnim(const LevelUpInfo& info) {
  if (_levelProgress == nullptr) return;
  if (!info.ifLevelUp) {
    // curExp is the experience before this gain. With 30 held, 10 added and 100 needed, the bar
    // goes to 0.4 and takes 0.4 seconds.
    const float e = LevelFill(info.curExp + info.addExp, info.curUpNeedExp, info.curLevel);
    TweenFill(e, e, nullptr);
    return;
  }
  // Stops a fill that is still running, which would otherwise go on writing fill_amount beside the
  // new one and might finish after the label has changed.
  engine::Tween::KillTweensOf(_levelProgress);
  // curLevel is already the new level, so the old bar is measured with the level before it. With
  // 80 held, 50 added and 100 needed, 0.2 of the bar is left and takes 0.2 seconds.
  const float rest = 1 - LevelFill(info.curExp, info.curUpNeedExp, info.curLevel - 1);
  // What exceeds the old level's need counts towards the next: 80 + 50 - 100 leaves 30, and with
  // 200 needed the second fill ends at 0.15. If the new level is the highest, LevelFill makes it a
  // full bar.
  const double carried = info.curExp + info.addExp - info.curUpNeedExp;
  const float r = LevelFill(carried, info.nextUpNeedExp, info.curLevel);
  const int level = info.curLevel;
  // Level and target are captured by value, because info is a reference that need not outlive this
  // call, while the callback runs when the first fill has ended.
  TweenFill(1, rest, [this, level, r] {
    if (_levelStr != nullptr) _levelStr->text = LevelText(level);
    _levelProgress->fill_amount = 0;
    TweenFill(r, r, [this, r] { _levelProgress->fill_amount = r; });
  });
}

// --- Boost

void GameMainLayer::CheckVideoBonus() {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  std::string caption;
  if (data.VideoBonusResTime <= 0) {
    caption = Text("main_boost");
  } else {
    _tmpVideoBonusTime = data.VideoBonusResTime;
    _videoTimeUpdate = data.CkeckVideoBonus;
    caption = data.GetVideoBonusTimeStr();
  }
  if (_videoBonusTimeStr != nullptr) {
    _videoBonusTimeStr->text = caption;
    _videoBonusTimeStr->font_size = kCaptionFontSize;
  }
  // Comes last so that the permanent boost's caption replaces the one just written.
  MsgMobilizeForever();
}

void GameMainLayer::MsgMobilizeForever() {
  if (!GameFrameWork::UserFileData::GetInstance().GetBoolForKey(MergeDef::IAP_MOBILIZE, false)) {
    return;
  }
  // Update counts only while this is above zero, so clearing it keeps the countdown from
  // overwriting the permanent caption.
  _tmpVideoBonusTime = 0;
  if (_videoBonusTimeStr != nullptr) _videoBonusTimeStr->text = Text("main_forever");
}

void GameMainLayer::Update(float dt) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (_tmpVideoBonusTime > 0) {
    _videoTimeUpdate += dt;
    // The text is rewritten about once a second instead of every frame. The remaining time itself
    // is read from MergeGlobalData and not counted down here, so a late refresh cannot make it
    // drift.
    if (_videoTimeUpdate > kCountdownRefreshSeconds) {
      _videoTimeUpdate = 0;
      _tmpVideoBonusTime = data.VideoBonusResTime;
      if (_videoBonusTimeStr != nullptr) _videoBonusTimeStr->text = data.GetVideoBonusTimeStr();
      // When the time has run out, this swaps the countdown for the boost invitation, or for the
      // permanent caption.
      if (_tmpVideoBonusTime <= 0) CheckVideoBonus();
    }
  }
  // The label exists only once ShowPack has made the badge, so until then a running offer time is
  // not shown.
  if (data.StartPackResTime >= 0 && _starterPackTimeStr != nullptr) {
    _starterPackTimeStr->text = data.GetPurchasePackTimeStr(1);
  }
  if (data.AdvancePackResTime >= 0 && _advancePackTimeStr != nullptr) {
    _advancePackTimeStr->text = data.GetPurchasePackTimeStr(2);
  }
}

// --- Pack offers

void GameMainLayer::LevelInfoBtFunc() { GameFrameWork::UserFileData::GetInstance().DeleteFile(); }

void GameMainLayer::CheckPack() {
  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  const int level = MergeGlobalData::GetInstance().GetMergeScenePlayerLevel(kScene);
  // A saved 1 marks an offer as active. The starter offer needs level 10 or more, the advance
  // offer level 20 or more, so from level 20 on both can be visible.
  if (save.GetIntForKey(MergeDef::IAP_STARTER_PACK, 0) == 1 && level > 9) MsgShowStarterPack();
  if (save.GetIntForKey(MergeDef::IAP_ADVANCE_PACK, 0) == 1 && level >= 20) MsgShowAdvancePack();
}

void GameMainLayer::MsgShowStarterPack() {
  ShowPack("pack1bt", &GameMainLayer::Pack1BtFunc, "main_starterpack", _starterPackTimeStr);
}

void GameMainLayer::MsgShowAdvancePack() {
  // Without a starter offer the advance offer takes the first place.
  if (GameFrameWork::UserFileData::GetInstance().GetIntForKey(MergeDef::IAP_STARTER_PACK, 0) != 1) {
    engine::Node* first = FindTheChildNode(node(), "pack1bt");
    engine::Node* second = FindTheChildNode(node(), "pack2bt");
    // Copied before ShowPack, because on tall screens ShowPack shifts the button down from the
    // place it has then.
    if (first != nullptr && second != nullptr) second->set_local_position(first->local_position());
  }
  ShowPack("pack2bt", &GameMainLayer::Pack2BtFunc, "main_advancepack", _advancePackTimeStr);
}

// Binds and shows the button first, so the offer can be opened even if its badge cannot be made.
// timeStr is the caller's field, passed by reference; once it is set, Update starts writing the
// remaining time into it.
void GameMainLayer::ShowPack(const char* button, void (GameMainLayer::*handler)(engine::Node&),
                             const char* badge, engine::Text*& timeStr) {
  engine::Node* bt = FindTheChildNode(node(), button);
  if (bt == nullptr) return;
  Bind(*this, button, handler);
  bt->SetActive(true);
  engine::Node* made =
      BoardServices::GetInstance().Templates().Make(GameUIDef::UILAYER_PATH_HOME, badge, bt);
  if (made != nullptr) {
    made->set_local_position(kBadgePlace);
    made->set_local_scale(engine::Vec3(kBadgeScale));
    made->set_local_euler_angles(engine::Vec3(0));
    timeStr = TextOf(FindTheChildNode(*made, "timeStr"));
  }
  if (MergeDef::GetInstance().IsFuLLScreen) MoveChildDown(button, kTallPackDrop);
}

void GameMainLayer::MsgHideStarterPack() { ShowChild("pack1bt", false); }

void GameMainLayer::MsgHideAdvancePack() { ShowChild("pack2bt", false); }

// --- Tutorial

void GameMainLayer::MsgGuideShowUI(int which) {
  switch (which) {
    case 1:
      ShowChild("setbt", true);
      break;
    case 2:
      ShowChild("fixscenebt", true);
      break;
    case 4:
      ShowChild("videobonus", true);
      break;
    case 5:
      ShowChild("removebt", true);
      CreateTempRemoveBt();
      break;
    case 6:
      if (engine::Node* temp = FindTheChildNode(node(), kTempRemoveName)) world().Destroy(temp);
      break;
    default:
      break;
  }
}

// A copy of the remove button's picture that paints above the tutorial's mask; it only shows,
// the real button beneath still takes the drop.
void GameMainLayer::CreateTempRemoveBt() {
  engine::Node* remove = FindTheChildNode(node(), "removebt");
  if (remove == nullptr || remove->parent() == nullptr) return;
  // Made under the same parent as the real button, so copying the local position puts it exactly
  // over that button.
  engine::Node& temp = world().NewNode(kTempRemoveName, remove->parent());
  auto& rect = temp.AddComponent<engine::RectTransform>();
  rect.set_size_delta(kTempRemoveSize);
  temp.set_local_position(remove->local_position());
  temp.set_local_scale(engine::Vec3(1));
  temp.set_layer(world().LayerIndex("UI"));
  auto& image = temp.AddComponent<engine::Image>();
  image.sprite = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
      "merge_ui_tex", "game_mergetex_1", "main_remove", false, true, false);
  // Otherwise the copy, lying on top, would catch the pointer before the real button.
  image.raycast_target = false;
  temp.AddComponent<engine::SortingOrder>().order = kTempRemoveOrder;
}

// --- Helpers

void GameMainLayer::ShowChild(const char* name, bool shown) {
  if (engine::Node* child = FindTheChildNode(node(), name)) child->SetActive(shown);
}

// Works from the child's present place, so the moves add up: 220 takes y from 100 to -120, and a
// second call would take it to -340. A name that is not found is ignored.
void GameMainLayer::MoveChildDown(const char* name, float by) {
  if (engine::Node* child = FindTheChildNode(node(), name)) {
    child->set_local_position(child->local_position() - engine::Vec3(0, by, 0));
  }
}

}  // namespace GameProject
