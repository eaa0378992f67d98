/*
 * Runs the gem store popup from its start to its close. Start takes the front, looks up the
 * counters and the list, locks scrolling for a moment and subscribes to the coin messages; the
 * handlers then rewrite the counters from MergeGlobalData. The close button and the back message
 * both go through CloseFunc, which hands over to DelayClose. A counter or list that is not found
 * is skipped.
 */
#include "screens/store_layer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/messenger.h"
#include "framework/scene_node_helper.h"
#include "framework/scroll_content.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::SceneNodeHelper::FindTheChildNode;

// The list may not scroll while the store grows in.
constexpr float kScrollDelay = 0.3f;

engine::Text* TextOf(const engine::Node* node) {
  return node == nullptr ? nullptr : node->GetComponent<engine::Text>();
}

}  // namespace

void StoreLayer::Awake() { ScreenDisplay::Apply(*this); }

void StoreLayer::Start() {
  _front.Begin(*this, {.index = GameUIDef::STORE, .pausesScene = false, .restoresScene = true});
  _curCoinsStr = TextOf(FindTheChildNode(node(), "coinNum"));
  _diamondStr = TextOf(FindTheChildNode(node(), "diamondNum"));
  RigisterButtonObjectEvent(
      "closebt", [this](engine::Node& bt) { CloseFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  ShowTextOn(node(), "title", "store_title");
  // Fills both counters once, after their lookup; later changes arrive by message.
  MsgRefreshCoinsAndDiamond();
  _storescroll = FindTheChildNode(node(), "storescroll");
  _contentScroll =
      _storescroll ? _storescroll->GetComponent<GameFrameWork::ScrollContent>() : nullptr;
  if (_contentScroll != nullptr) _contentScroll->CanScroll(false);
  Invoke(kScrollDelay, [this] { DelayScroll(); });
  Listeners(true);
}

void StoreLayer::OnDestroy() { Listeners(false); }

void StoreLayer::Listeners(bool add) {
  // The flag keeps adds and removes paired: a repeated call changes nothing, and OnDestroy without
  // an earlier Start removes nothing.
  if (add == _listening) return;
  _listening = add;
  using GameFrameWork::MsgCallback;
  if (add) {
    Messenger::AddListener(MergeMsg::MSG_WORK_EARN_COINS,
                           MsgCallback<double>(this, &StoreLayer::MsgRefreshWorkCoins));
    Messenger::AddListener(MergeMsg::MSG_OFFLINE_REWARD_BACK,
                           MsgCallback<>(this, &StoreLayer::MsgRefreshCoinsAndDiamond));
  } else {
    // Each removal names the same object and method as its add. The callbacks point at this layer,
    // so they have to go before it does.
    Messenger::RemoveListener(MergeMsg::MSG_WORK_EARN_COINS,
                              MsgCallback<double>(this, &StoreLayer::MsgRefreshWorkCoins));
    Messenger::RemoveListener(MergeMsg::MSG_OFFLINE_REWARD_BACK,
                              MsgCallback<>(this, &StoreLayer::MsgRefreshCoinsAndDiamond));
  }
}

void StoreLayer::DelayScroll() {
  if (_contentScroll != nullptr) _contentScroll->CanScroll(true);
}

void StoreLayer::MsgRefreshCoinsAndDiamond() {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (_curCoinsStr != nullptr) _curCoinsStr->text = data.GetPlayerCoins().GetShowPrice();
  if (_diamondStr != nullptr) _diamondStr->text = std::to_string(data.GetPlayDiamond());
}

// The amount earned is ignored and the full balance read again, so the counter does not depend on
// adding up messages.
void StoreLayer::MsgRefreshWorkCoins(double) {
  if (_curCoinsStr != nullptr) {
    _curCoinsStr->text = MergeGlobalData::GetInstance().GetPlayerCoins().GetShowPrice();
  }
}

void StoreLayer::CloseFunc(engine::Node&) {
  // A press after closing has begun is dropped, so the sound and Finish are not repeated.
  if (!_front.Open()) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  DelayClose();
}

void StoreLayer::BackMsg() {
  engine::LogInfo("BackMsg_StoreLayerBackMsg");
  // The argument only fills the signature; CloseFunc does not read it.
  CloseFunc(node());
}

void StoreLayer::DelayClose() {
  // Opened from the bottom bar or the HUD, the board comes back with the scene; opened from the
  // not-enough-gems dialog, the screen below it keeps its index and the scene paused.
  _front.Finish(*this);
}

}  // namespace GameProject
