/*
 * Wires the two buttons and the texts of the quit question and sends every way of declining down
 * one path. The back key calls the no handler, which plays the click and goes on to CloseLayer;
 * DelayClose then removes the form.
 */
#include "screens/exit_layer.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "merge/state/game_def.h"
#include "screens/in_out_show_anim.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"

namespace GameProject {

void ExitLayer::Awake() { ScreenDisplay::Apply(*this); }

void ExitLayer::Start() {
  RigisterButtonObjectEvent(
      "yesbt", [this](engine::Node& bt) { ExitBtFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "nobt", [this](engine::Node& bt) { NoBtFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  ShowTextOn(node(), "titleStr", "exit_title");
  ShowTextOn(node(), "tip", "exit_tip");
  ShowTextOn(node(), "noStr", "bt_no");
  ShowTextOn(node(), "yesStr", "bt_yes");
}

void ExitLayer::ExitBtFunc(engine::Node&) {
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Button_01);
  services.QuitApplication();
}

void ExitLayer::NoBtFunc(engine::Node&) {
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  CloseLayer();
}

void ExitLayer::BackMsg() {
  engine::LogInfo("BackMsg_" + FormName());
  NoBtFunc(node());
}

void ExitLayer::CloseLayer() {
  InOutShowAnim* anim = node().GetComponent<InOutShowAnim>();
  // Without an InOutShowAnim on the node there is nothing to wait for, so the form goes at once.
  if (anim == nullptr) {
    DelayClose();
    return;
  }
  // The value OutScene returns is the delay before removal, so the form stays up while it animates
  // out.
  Invoke(anim->OutScene(), [this] { DelayClose(); });
}

void ExitLayer::DelayClose() { RemoveUIForm(); }

}  // namespace GameProject
