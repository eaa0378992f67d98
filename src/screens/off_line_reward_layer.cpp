/*
 * Runs the payout in stages: Start shuts the shared CanClick gate and starts the count, the end of
 * that count opens the gate, and a press leads through GetCoins to the saved balance, the
 * broadcasts and the close. A video success, polled in Update, doubles _offLineCoins, starts a
 * second count and turns the video button into the collect button. SetCoins has to run before
 * Start, which hands the amount to the count by value.
 */
#include "screens/off_line_reward_layer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/messenger.h"
#include "framework/scene_node_helper.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "merge/state/player_state_sdk.h"
#include "screens/in_out_show_anim.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::SceneNodeHelper::FindTheChildNode;

// After a doubling the one remaining button moves to the middle, its label a little right of
// where the video icon was.
constexpr float kOkLabelShift = 10;

}  // namespace

void OffLineRewardLayer::Awake() { ScreenDisplay::Apply(*this); }

void OffLineRewardLayer::SetCoins(double num) { _offLineCoins = MergeCoin(num); }

void OffLineRewardLayer::Start() {
  _front.Begin(*this, {.index = GameUIDef::OFFLINE, .pausesScene = true});

  RigisterButtonObjectEvent(
      "getbt", [this](engine::Node& bt) { GetFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "videobt", [this](engine::Node& bt) { VideoFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  ShowTextOn(node(), "titleStr", "offline_title");
  ShowTextOn(node(), "getStr", "offline_get1");
  ShowTextOn(node(), "videoStr", "offline_get2");

  MergeGlobalData& data = MergeGlobalData::GetInstance();
  data.CanClick = false;
  if (engine::Node* num = FindTheChildNode(node(), "coinNum")) {
    _showCoin = num->GetComponent<engine::Text>();
  }
  if (_showCoin != nullptr) _showCoin->text = "+0";
  StartRoutine(AddNumAnim(MergeCoin(), _offLineCoins, false));
}

// Small amounts count in whole coins; the count is decided before any doubling.
engine::Routine OffLineRewardLayer::AddNumAnim(MergeCoin startNum, MergeCoin addNum,
                                               bool ifDouble) {
  // An amount of 500 takes 20 steps of 25 coins, 0.05 s apart; an amount of 5 takes 5 steps of one
  // coin, 0.2 s apart. An amount of zero gives no steps, so the loop with its divisions is
  // skipped, "+0" stays and the gate opens at once.
  int animCount = kMostSteps;
  if (_offLineCoins < static_cast<float>(kMostSteps)) {
    animCount = static_cast<int>(addNum.GetPriceNum());
  }
  MergeCoin tmpNum = startNum;
  for (int i = 1; i <= animCount; ++i) {
    co_await engine::Seconds(kCountSeconds / static_cast<float>(animCount));
    tmpNum = tmpNum + addNum * (1.0f / static_cast<float>(animCount));
    // The last step shows the exact sum instead of the running one, so rounding errors from adding
    // fractions cannot leave the text different from the amount paid.
    const MergeCoin shown = i == animCount ? startNum + addNum : tmpNum;
    if (_showCoin != nullptr) _showCoin->text = "+" + shown.GetShowPrice();
    ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Collecting_gold_coins_01);
  }
  // Only the first count opens the gate, and not when the form has begun to close in the meantime.
  if (!ifDouble && _front.Open()) MergeGlobalData::GetInstance().CanClick = true;
}

void OffLineRewardLayer::GetFunc(engine::Node&) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // CanClick is false until the first count ends, so this button cannot collect an amount that is
  // still being counted up.
  if (!_front.Open() || !data.CanClick) return;
  data.CanClick = false;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  GetCoins();
}

// Once doubled it collects at once, even while the second count runs.
void OffLineRewardLayer::VideoFunc(engine::Node&) {
  if (!_front.Open()) return;
  if (_ifDouble) {
    _ifDouble = false;
    ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
    GetCoins();
    return;
  }
  // The press only asks for the video; the amount changes when Update sees the success.
  _video.Ask();
}

void OffLineRewardLayer::BackMsg() {
  engine::LogInfo("BackMsg_" + FormName());
  // The back key follows the button that collects at the moment: the video button after a
  // doubling, the get button before it. It therefore never starts a video.
  if (_ifDouble) {
    VideoFunc(node());
  } else {
    GetFunc(node());
  }
}

void OffLineRewardLayer::Update(float) {
  // The open check comes first, so a form that is closing does not take a success.
  if (!_front.Open() || !_video.TakeSuccess()) return;
  // The count is started before the amount is doubled. With 100 coins it runs from 100 and adds
  // 100, ending at the 200 that the next line stores; after the doubling it would run from 200 to
  // 400.
  StartRoutine(AddNumAnim(_offLineCoins, _offLineCoins, true));
  _offLineCoins = _offLineCoins * kDoubling;
  _ifDouble = true;
  ShowDoubled();
  ScreenServices::GetInstance().Event("gga_video", {"location"}, {"offline"});
  PlayerStateSdk::AddUserProperties(nlohmann::json{{"Video_Offline", 1}}.dump());
}

void OffLineRewardLayer::ShowDoubled() {
  if (engine::Node* get = FindTheChildNode(node(), "getbt")) get->SetActive(false);
  engine::Node* video = FindTheChildNode(node(), "videobt");
  if (video == nullptr) return;
  engine::Vec3 place = video->local_position();
  place.x = 0;
  video->set_local_position(place);
  if (engine::Node* icon = FindTheChildNode(*video, "icon")) icon->SetActive(false);
  if (engine::Node* label = FindTheChildNode(*video, "videoStr")) {
    ShowTextOn(*video, "videoStr", "bt_ok");
    engine::Vec3 at = label->local_position();
    at.x += kOkLabelShift;
    label->set_local_position(at);
  }
}

void OffLineRewardLayer::GetCoins() {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // The old balance is read before the save because the broadcast below needs it apart from the
  // gain: with 300 held and 200 collected, 500 is saved and 300 and 200 are sent.
  const MergeCoin before = data.GetPlayerCoins();
  data.SavePlayerCoins(_offLineCoins + before);
  engine::Vec3 from = node().position();
  if (engine::Node* show = FindTheChildNode(node(), "showcoin")) from = show->position();
  Messenger::Broadcast(MergeMsg::MSG_GAMEBOX_GETCOIN_AINM, from);
  Messenger::Broadcast(MergeMsg::MSG_MERGE_GAEMBOX_ALL_COINS_DAIMNOD_BACK, before, _offLineCoins,
                       0);
  Messenger::Broadcast(MergeMsg::MSG_OFFLINE_REWARD_BACK);
  CloseLayer();
}

void OffLineRewardLayer::CloseLayer() {
  _front.StartClosing();
  _video.Withdraw();
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // The flag is raised before the save call, which would otherwise run with it still unset. Both
  // follow the saving of the coins in GetCoins.
  data.CanSaveEndTime = true;
  data.SaveEndGameTime(true);
  if (engine::Node* par = FindTheChildNode(node(), "merge_offline_par")) par->SetActive(false);
  InOutShowAnim* anim = node().GetComponent<InOutShowAnim>();
  if (anim == nullptr) {
    DelayClose();
    return;
  }
  Invoke(anim->OutScene(), [this] { DelayClose(); });
}

void OffLineRewardLayer::DelayClose() {
  _front.Finish(*this);
  MergeGlobalData::GetInstance().DelayUnlockCanClick(-1);
}

}  // namespace GameProject
