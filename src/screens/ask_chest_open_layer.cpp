/*
 * Asks the player whether to open one tapped chest and carries out the answer. InitType sets the
 * look, the way to pay and the free first opening, Start wires the buttons, and OkFunc opens free,
 * takes gems or asks for a video whose success Update picks up in a later frame. An opening ends
 * in OpenChest, which finishes the dialog and hands type and slot to the reward screen; a refusal
 * goes through CancelFunc and then DelayClose. _front lets just one of these closings win, and the
 * shared CanClick flag holds back presses while a refusal plays out.
 */
#include "screens/ask_chest_open_layer.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "merge/state/merge_save_keys.h"
#include "screens/gamebox_layer.h"
#include "screens/in_out_show_anim.h"
#include "screens/kit/popup_front.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"

namespace GameProject {
namespace {

using GameFrameWork::SceneNodeHelper::FindTheChildNode;
using VIDEO_TYPE = ScreenKit::VideoRequest::VIDEO_TYPE;
namespace Messenger = GameFrameWork::Messenger;

constexpr std::string_view kSpriteBundle = "merge_ui_tex";
constexpr std::string_view kSpriteAtlas = "game_mergetex_2";
constexpr std::string_view kEffectBundle = "merge_effect_1";
const engine::Vec3 kGlowPlace{0, -13, 0};
constexpr float kGlowScale = 1.45f;
// "analytics Box_<name>": the count of chests of a type the player opened.
constexpr std::array<const char*, 4> kOpenedProperty = {"Box_Wooden", "BOX_Silver", "BOX_Gold",
                                                        "BOX_Diamond"};
// Indexed by type - 1, so the order must follow the type numbers 1 to 4. The names become part of
// the choice events, as in "Check_Gold_Yes".
constexpr std::array<const char*, 4> kNames = {"Wooden", "Silver", "Gold", "Diamond"};

// The save flag of a type's free first opening; empty for the wooden chest, which is always free.
std::string_view FirstOpenKey(int type) {
  switch (type) {
    case 2:
      return MergeSaveKeys::GUIDE_OPEN_SILVER_BOX;
    case 3:
      return MergeSaveKeys::GUIDE_OPEN_GOLD_BOX;
    case 4:
      return MergeSaveKeys::GUIDE_OPEN_DAIMON_BOX;
    default:
      return {};
  }
}

std::string Text(std::string_view id) {
  return GameFrameWork::LauguageMgr::GetInstance().ShowText(id);
}

// A missing child, or one without a text widget, is passed over silently, so a form variant may
// leave out a label.
void SetText(engine::Node& form, std::string_view child, const std::string& text) {
  engine::Node* node = FindTheChildNode(form, child);
  if (engine::Text* widget = node != nullptr ? node->GetComponent<engine::Text>() : nullptr) {
    widget->text = text;
  }
}

// "{0}" in a language text stands for the first argument.
std::string Format(std::string text, const std::string& arg) {
  // The search resumes behind the inserted text, so an argument that itself contains "{0}" cannot
  // make the loop endless. With "Open {0}?" and "Gold Chest" the match is at 5, the next search
  // starts at 15 and finds nothing.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
    text.replace(at, 3, arg);
    at += arg.size();
  }
  return text;
}

}  // namespace

void AskChestOpenLayer::Awake() { ScreenDisplay::Apply(*this); }

// The video request is made for every type, but OkFunc asks it for types 2 and 4 alone. The
// free-opening block must stay last, because it overrides what the type's own block has shown or
// hidden.
void AskChestOpenLayer::InitType(int type, int index) {
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Chest_show_01);
  _chestType = type;
  _logicIndex = index;
  // The chest dialog takes no click lock while its video runs.
  _video.emplace(type == 2 ? VIDEO_TYPE::Chest_2_video : VIDEO_TYPE::Chest_4_video, false);

  const std::string title = Text("Chest_" + std::to_string(type));
  SetText(node(), "titleStr", title);
  SetText(node(), "tipStr1", Format(Text("askopen_des"), title));
  SetText(node(), "okstr", Text("askopen_open"));
  SetText(node(), "cancelstr", Text("bt_nothanks"));

  // A type outside 1 to 4 borrows the wooden look, number 1, and keeps an empty name, so kNames is
  // never indexed out of range.
  const bool known = type >= 1 && type <= 4;
  const int look = known ? type : 1;
  _chestName = known ? kNames[type - 1] : "";
  if (engine::Node* icon = FindTheChildNode(node(), "boxIcon")) {
    if (auto* image = icon->GetComponent<engine::Image>()) {
      image->sprite = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
          kSpriteBundle, kSpriteAtlas, "chest_lv" + std::to_string(look), false, true, false);
      image->SetNativeSize();
    }
  }
  engine::Node* okstr = FindTheChildNode(node(), "okstr");
  // Wooden needs no icon, so its label moves to the origin of its parent. Gold swaps icon and
  // label for the "droot" group. Silver and diamond keep the form's own layout.
  if (type == 1) {
    ShowChild("icon", false);
    if (okstr != nullptr) okstr->set_local_position(engine::Vec3(0));
  } else if (type == 3) {
    ShowChild("icon", false);
    ShowChild("okstr", false);
    ShowChild("droot", true);
  }

  if (engine::Node* boxbg = FindTheChildNode(node(), "boxbg")) {
    const engine::NodeData* glow =
        GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
            kEffectBundle, "merge_chest_bg_light_" + std::to_string(look), false, true, false);
    // The glow becomes a child of "boxbg", so its place and scale are relative to that node. It is
    // remembered because CancelFunc hides it before the dialog is gone.
    engine::Node* made = glow != nullptr ? world().Instantiate(*glow, boxbg) : nullptr;
    if (made != nullptr) {
      made->set_local_position(kGlowPlace);
      made->set_local_scale(engine::Vec3(kGlowScale));
      _chestLightObj = made;
    }
  }

  const std::string_view firstKey = FirstOpenKey(type);
  // An unset flag means this type was never opened free. The flag is not written here but in
  // OkFunc, so a player who refuses the chest keeps the free opening. For a gold chest this block
  // brings back the label and hides "droot" again.
  if (!firstKey.empty() &&
      !GameFrameWork::UserFileData::GetInstance().GetBoolForKey(firstKey, false)) {
    ifGuideOpen = true;
    ShowChild("icon", false);
    ShowChild("okstr", true);
    if (okstr != nullptr) okstr->set_local_position(engine::Vec3(0));
    ShowChild("droot", false);
  }
}

void AskChestOpenLayer::Start() {
  _front.Begin(*this, {.index = std::nullopt, .pausesScene = true, .restoresScene = true});
  RigisterButtonObjectEvent(
      "cancelbt", [this](engine::Node& bt) { CancelFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "okbt", [this](engine::Node& bt) { OkFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
}

void AskChestOpenLayer::OkFunc(engine::Node&) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // Presses are dropped once the dialog is closing, and also while another screen holds the click
  // lock.
  if (!_front.Open() || !data.CanClick) return;
  const ScreenServices& services = ScreenServices::GetInstance();
  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();

  // The free opening comes before the switch, so it takes no gems, asks for no video and sends no
  // "_Yes" choice.
  if (ifGuideOpen) {
    save.SetBoolForKey(FirstOpenKey(_chestType), true);
    services.PlaySound(GameDef::Audio_UI_Button_01);
    // The stored 12 makes the tutorial event a single one: a later free opening of another type
    // finds the value and skips it.
    if (save.GetIntForKey(MergeSaveKeys::GUIDE_EVENT_CHEST_GUIDE_END, 0) != 12) {
      save.SetIntForKey(MergeSaveKeys::GUIDE_EVENT_CHEST_GUIDE_END, 12);
      services.Event("gga_tutorial", {"Step"}, {"End_1012"});
    }
    OpenChest();
    return;
  }
  switch (_chestType) {
    case 3:
      // Exactly 10 gems are enough and leave 0; with 9 the gem screen opens, and this dialog stays
      // up for another try.
      if (data.GetPlayDiamond() < kGoldPrice) {
        GameFrameWork::UIManager::GetInstance().ShowUIForms(GameUIDef::MERGE_NOMOREGEMS_LAYER,
                                                            GameUIDef::UILAYER_PATH_HOME);
        services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
        Refuse("_NoGem");
        return;
      }
      // The gems are taken before the chest opens; from there a gold chest goes the same way as a
      // free wooden one.
      data.SavePlayDiamond(data.GetPlayDiamond() - kGoldPrice);
      Messenger::Broadcast(MergeMsg::MSG_REFRESH_COINS);
      [[fallthrough]];
    case 1:
      services.PlaySound(GameDef::Audio_UI_Button_01);
      OpenChest();
      SendChoose("_Yes");
      return;
    case 2:
    case 4:
      // No video: the request gives the tip and the refusal sound.
      if (_video && _video->Ask() == ScreenKit::VideoRequest::Asked::NoVideo) Refuse("_NoVideo");
      return;
    default:
      return;
  }
}

// Sends at most one refusal event per dialog, whichever reason comes first: after "_NoGem", more
// presses without enough gems send nothing.
void AskChestOpenLayer::Refuse(const char* suffix) {
  if (_tgaSendOnce) return;
  _tgaSendOnce = true;
  SendChoose(suffix);
}

void AskChestOpenLayer::SendChoose(const std::string& what) const {
  ScreenServices::GetInstance().Event("gga_Chest", {"choose"}, {"Check_" + _chestName + what});
}

// Polls for the result of the video that OkFunc asked for. The front is tested first, so a dialog
// that is already closing does not take the success.
void AskChestOpenLayer::Update(float) {
  if (!_front.Open() || !_video || !_video->TakeSuccess()) return;
  SendChoose("_Yes");
  OpenChest();
}

// The reward screen takes over the scene pause and the front this dialog found: the front is
// put back and noted for it, and the scene is paused again in the same call.
void AskChestOpenLayer::OpenChest() {
  // False when a closing has already begun, which keeps one chest from being opened twice or both
  // opened and refused.
  if (!_front.StartClosing()) return;
  if (_video) _video->Withdraw();
  // Copied before Finish, so the hand-over below does not depend on members of a dialog that is
  // done.
  const int type = _chestType;
  const int slot = _logicIndex;
  _front.Finish(*this);
  MergeGlobalData::GetInstance().DelayUnlockCanClick(0);
  engine::Node* box = ScreenKit::OpenWithFront(GameUIDef::MERGE_GAMEBOX_LAYER, std::nullopt, true);
  if (GameboxLayer* layer = box != nullptr ? box->GetComponent<GameboxLayer>() : nullptr) {
    layer->InitChest(type, slot);
  }
  // kOpenedProperty has four entries for types 1 to 4; another type opens without being counted.
  // Free first openings count as well.
  if (type >= 1 && type <= 4) {
    ScreenServices::GetInstance().AddUserProperty(kOpenedProperty[type - 1], 1);
  }
}

void AskChestOpenLayer::CancelFunc(engine::Node&) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // CanClick is tested first on purpose: StartClosing changes the state of _front, and a press
  // that is locked out must not begin a closing.
  if (!data.CanClick || !_front.StartClosing()) return;
  data.CanClick = false;
  if (_video) _video->Withdraw();
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Button_01);
  // Carries the slot, so that listeners know which chest was refused. It goes out at once, not
  // after the animation.
  Messenger::Broadcast(MergeMsg::MSG_CANCEL_GAME_CHEST, _logicIndex);
  if (engine::Node* glow = _chestLightObj.get()) glow->SetActive(false);
  InOutShowAnim* anim = node().GetComponent<InOutShowAnim>();
  if (anim != nullptr) {
    // The value OutScene returns is the delay, so the dialog lasts as long as its animation.
    // Without an animation it closes in this call.
    Invoke(anim->OutScene(), [this] { DelayClose(); });
  } else {
    DelayClose();
  }
  SendChoose("_No");
}

// Counterpart of the lock taken in CancelFunc: CanClick is released here, after Finish has
// succeeded.
void AskChestOpenLayer::DelayClose() {
  if (!_front.Finish(*this)) return;
  MergeGlobalData::GetInstance().DelayUnlockCanClick(-1);
}

// The back key counts as a press on cancel and passes the same guards; CancelFunc ignores its
// argument, so the form's own node will do.
void AskChestOpenLayer::BackMsg() {
  engine::LogInfo("BackMsg_AskChestOpenLayer");
  CancelFunc(node());
}

// Covers a dialog destroyed without going through OpenChest or CancelFunc, whose video request
// would otherwise still stand.
void AskChestOpenLayer::OnDestroy() {
  if (_video) _video->Withdraw();
}

void AskChestOpenLayer::ShowChild(const char* name, bool shown) const {
  if (engine::Node* child = FindTheChildNode(node(), name)) child->SetActive(shown);
}

}  // namespace GameProject
