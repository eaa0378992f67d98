/*
 * Two buttons lead to two ways out that share one closing gate, _front. The store path claims the
 * gate, finishes the form and then shows the store, all in one call. The refusal path, which the
 * back key also takes, goes through CloseLayer, where DelayClose waits for the out animation.
 */
#include "screens/nomore_gems_layer.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/ui_manager.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "screens/in_out_show_anim.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"
#include "screens/store_layer.h"

namespace GameProject {

void NomoreGemsLayer::Awake() { ScreenDisplay::Apply(*this); }

void NomoreGemsLayer::Start() {
  _front.Begin(*this, {.index = std::nullopt, .pausesScene = false, .restoresScene = false});
  RigisterButtonObjectEvent(
      "yesbt", [this](engine::Node& bt) { ToshopBtFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "nobt", [this](engine::Node& bt) { NoBtFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  ShowTextOn(node(), "titleStr", "nogems_title");
  ShowTextOn(node(), "tip", "nogems_tip");
  ShowTextOn(node(), "noStr", "bt_nothanks");
  ShowTextOn(node(), "yesStr", "bt_yes");
}

void NomoreGemsLayer::ToshopBtFunc(engine::Node&) {
  if (!_front.StartClosing()) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  // Finished here directly, without the out animation, so this form is done before the store is
  // shown.
  _front.Finish(*this);
  engine::Node* store = GameFrameWork::UIManager::GetInstance().ShowUIForms(
      GameUIDef::MERGE_STORE_LAYER, GameUIDef::UILAYER_PATH_HOME);
  if (store == nullptr) return;
  if (StoreLayer* layer = store->GetComponent<StoreLayer>()) layer->IfAskEnter(true);
}

void NomoreGemsLayer::NoBtFunc(engine::Node&) {
  // This only asks whether the form is open. Claiming the gate here would make the StartClosing in
  // CloseLayer fail, and the form would never finish.
  if (!_front.Open()) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  CloseLayer();
}

void NomoreGemsLayer::BackMsg() {
  engine::LogInfo("BackMsg_" + FormName());
  NoBtFunc(node());
}

void NomoreGemsLayer::CloseLayer() {
  if (!_front.StartClosing()) return;
  InOutShowAnim* anim = node().GetComponent<InOutShowAnim>();
  if (anim == nullptr) {
    DelayClose();
    return;
  }
  // OutScene's return value is the delay before the form is finished.
  Invoke(anim->OutScene(), [this] { DelayClose(); });
}

void NomoreGemsLayer::DelayClose() { _front.Finish(*this); }

}  // namespace GameProject
