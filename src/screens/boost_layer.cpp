/*
 * Sells the timed boost for gems or a video, or gives it free at the tutorial step. GetFunc grants
 * it directly, while VideoFunc just asks for a video and Update grants once it succeeds; both use
 * SuccessVideoBonus and then CloseLayer. CloseLayer starts the out-animation and schedules
 * DelayClose, which finishes the dialog and announces the effect if ifSuccess is set. AtGuideStep
 * decides in several places which buttons work.
 */
#include "screens/boost_layer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/in_out_show_anim.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"
#include "tutorial/circle_mask.h"

namespace GameProject {
namespace {

using GameFrameWork::SceneNodeHelper::FindTheChildNode;
namespace Messenger = GameFrameWork::Messenger;

// The boost's row of the bonus table while it runs.
constexpr const char* kActiveBoostRow = "1001";
// The hint of the free boost: the hand beside the gem button, the spotlight over it.
constexpr float kGuideDelay = 0.1f;
const engine::Vec3 kHandPlace{170, -153, 0};
const engine::Vec3 kSpotlightPlace{0, 0, -1000};
const engine::Vec2 kSpotCentre{193, -420};
constexpr float kSpotStartRadius = 800;
constexpr float kSpotRadius = 212;
constexpr float kSpotSeconds = 0.5f;
constexpr float kTallSpotScale = 0.85f;

// Reads the global state anew on each call, since the step can move on while the dialog is up. The
// step number counts only while the new player guide is running.
bool AtGuideStep() {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  return data.IfNewPlayerGuide && data.GetNewPlayerGuide() == BoostLayer::kGuideStep;
}

void CloseSpotlight() {
  GameFrameWork::UIManager::GetInstance().CloseUIFormsAndClearCatch(
      GameUIDef::MERGE_CIRCLE_MASK_FORSHOP_LAYER);
}

}  // namespace

void BoostLayer::Awake() { ScreenDisplay::Apply(*this); }

void BoostLayer::Start() {
  // Comes before the buttons are wired, because the handlers ask _front whether the dialog is
  // open.
  _front.Begin(*this, {.index = GameUIDef::BOOST, .pausesScene = true, .restoresScene = true});
  RigisterButtonObjectEvent(
      "getbt", [this](engine::Node& bt) { GetFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "videobt", [this](engine::Node& bt) { VideoFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "closebt", [this](engine::Node& bt) { CloseStr(bt); }, false, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  CreateGuideToVideoBouns();
  ShowTextOn(node(), "titleStr", "boost_title");
  ShowTextOn(node(), "tip", "boost_tip");
  ShowTextOn(node(), "videoStr", "bt_free");
  ShowTextOn(node(), "closestr", "boost_close_tip");
  ShowTextOn(node(), "movestr", "new_miner_speed");
  ShowTextOn(node(), "miningstr", "new_miner_mining");
  ShowTextOn(node(), "transportstr", "new_miner_transport");
}

void BoostLayer::CreateGuideToVideoBouns() {
  if (!AtGuideStep()) return;
  // The step is read again when the hint is built: a press in the meantime may have ended it.
  Invoke(kGuideDelay, [this] {
    if (_front.Open() && AtGuideStep()) ShowGuide();
  });
}

// Relabels the gem button as free, then adds the hand and the spotlight. Without the button there
// is nothing to point at and no hint is built; without the mask the hand remains as the hint.
void BoostLayer::ShowGuide() {
  engine::Node* getbt = FindTheChildNode(node(), "getbt");
  if (getbt == nullptr) return;
  if (engine::Node* label = FindTheChildNode(*getbt, "getStr")) {
    if (auto* text = label->GetComponent<engine::Text>()) {
      text->text = "  " + GameFrameWork::LauguageMgr::GetInstance().ShowText("bt_free");
    }
  }
  _guideHand.Show(*getbt, "helphand", kHandPlace, 1);
  engine::Node* mask = GameFrameWork::UIManager::GetInstance().ShowUIForms(
      GameUIDef::MERGE_CIRCLE_MASK_FORSHOP_LAYER, GameUIDef::UILAYER_PATH_HOME);
  if (mask == nullptr) return;
  mask->set_local_position(kSpotlightPlace);
  const bool tall = MergeDef::GetInstance().IsFuLLScreen;
  // On a tall screen, centre and radius shrink by the same factor: (193, -420) becomes (164.05,
  // -357) and 212 becomes 180.2.
  const engine::Vec2 centre = tall ? kSpotCentre * kTallSpotScale : kSpotCentre;
  const float radius = tall ? kSpotRadius * kTallSpotScale : kSpotRadius;
  if (auto* circle = mask->GetComponent<CircleMask>()) {
    // Start and end share one centre, so the spotlight does not travel; its radius closes in from
    // 800.
    circle->SetPosAndSizeAnim(centre, kSpotStartRadius, centre, radius, kSpotSeconds);
  }
}

void BoostLayer::GetFunc(engine::Node&) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (!_front.Open() || !data.CanClick) return;
  const ScreenServices& services = ScreenServices::GetInstance();
  // Must stay ahead of the price check: the tutorial boost costs nothing, and a player with 0 gems
  // has to be able to take it.
  if (AtGuideStep()) {
    data.CanClick = false;
    _guideHand.Remove();
    Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 24);
    CloseSpotlight();
    SuccessVideoBonus();
    CloseLayer();
    services.PlaySound(GameDef::Audio_UI_Button_01);
    return;
  }
  // A granted boost must not be charged again by another press before the dialog is gone.
  if (ifSuccess) return;
  // With exactly 5 gems the purchase goes through and leaves 0. A player with fewer gets the gem
  // screen, and this dialog stays open.
  if (data.GetPlayDiamond() < kPrice) {
    services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
    GameFrameWork::UIManager::GetInstance().ShowUIForms(GameUIDef::MERGE_NOMOREGEMS_LAYER,
                                                        GameUIDef::UILAYER_PATH_HOME);
    return;
  }
  // Locks clicks until DelayClose releases them. The early returns above come before this line, so
  // a refused press leaves no lock behind.
  data.CanClick = false;
  SuccessVideoBonus();
  CloseLayer();
  data.SavePlayDiamond(data.GetPlayDiamond() - kPrice);
  Messenger::Broadcast(MergeMsg::MSG_REFRESH_COINS);
  services.PlaySound(GameDef::Audio_UI_Buy_01);
  services.Event("gga_boost", {"method"}, {"diamond"});
  services.AddUserProperty("Boost_Diamond", 1);
}

void BoostLayer::VideoFunc(engine::Node&) {
  // At the tutorial step the video is closed off, which leaves the free gem button as the way on.
  if (!_front.Open() || ifSuccess || AtGuideStep()) return;
  _video.Ask();
}

void BoostLayer::Update(float) {
  // The front is checked before the success is taken, so a video that ends after closing began
  // grants nothing here.
  if (!_front.Open() || !_video.TakeSuccess()) return;
  SuccessVideoBonus();
  CloseLayer();
  const ScreenServices& services = ScreenServices::GetInstance();
  services.Event("gga_video", {"location"}, {"boost"});
  services.Event("gga_boost", {"method"}, {"video"});
  services.AddUserProperty("Video_Boost", 1);
}

// Shared by the gem, video and tutorial paths; it takes no payment, so the caller has to. All
// values are saved before the two broadcasts, so listeners that read them find the new boost.
void BoostLayer::SuccessVideoBonus() {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  data.SaveBonus(GameDef::Bonus_1, kActiveBoostRow);
  // Copies the stored offline start time as the boost's time mark, or 0 if none was saved.
  save.SetIntForKey(MergeDef::VIDEO_BONUS_SEC_TIME,
                    save.GetIntForKey(MergeDef::OFFLINE_START_TIME, 0));
  data.SetVideoBonus();
  Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TYPE_1);
  Messenger::Broadcast(MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT);
  ifSuccess = true;
}

void BoostLayer::CloseStr(engine::Node&) {
  // Also reached from BackMsg, so at the tutorial step neither the close button nor the back key
  // can skip the free boost.
  if (!_front.Open() || AtGuideStep()) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  CloseLayer();
}

void BoostLayer::CloseLayer() {
  if (!_front.StartClosing()) return;
  _video.Withdraw();
  if (auto* anim = node().GetComponent<InOutShowAnim>()) anim->OutScene();
  Invoke(kCloseDelay, [this] { DelayClose(); });
}

void BoostLayer::DelayClose() {
  if (!_front.Finish(*this)) return;
  // Waits until the dialog has finished, and is sent only if a boost was granted; a plain close
  // stays silent.
  if (ifSuccess) Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT);
  MergeGlobalData::GetInstance().DelayUnlockCanClick(-1);
}

void BoostLayer::BackMsg() {
  engine::LogInfo("BackMsg_BoostLayer");
  CloseStr(node());
}

// The hand and the video request may still be there if the dialog is destroyed without CloseLayer,
// so both are cleared here too.
void BoostLayer::OnDestroy() {
  _video.Withdraw();
  _guideHand.Remove();
}

}  // namespace GameProject
