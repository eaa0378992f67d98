/*
 * Runs the settings popup: its buttons, its two saved switches and its closing. Start opens the
 * popup's front, binds the buttons, and draws the switches from the save data. Button handlers
 * first ask the front whether a press is accepted, then play the click and report the event. The
 * switch handlers also change the saved flag and the audio manager before redrawing. The close
 * button, a tap on the form's own node and the back key meet in CloseFunc, which plays the exit
 * and then lets DelayClose finish.
 */
#include "screens/set_layer.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"
#include "framework/single.h"
#include "framework/sys_define.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "platform_sdk/bridge/plugin.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"
#include "platform_sdk/services/my_sdk_tool.h"
#include "screens/in_out_show_anim.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"

namespace GameProject {
namespace {

using GameFrameWork::SceneNodeHelper::FindTheChildNode;

constexpr std::string_view kSwitchAtlas = "game_mergetex_1";

// Swaps the button's picture for the state given. A missing button, image or sprite leaves the old
// picture as it is.
void ShowSwitch(engine::Node* button, bool on, std::string_view onSprite,
                std::string_view offSprite) {
  engine::Image* image = button != nullptr ? button->GetComponent<engine::Image>() : nullptr;
  if (image == nullptr) return;
  const engine::SpriteData* sprite = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
      GameFrameWork::SysDefine::UILAYER_TEX_PATH_DEFAULT, kSwitchAtlas, on ? onSprite : offSprite,
      false, true, false);
  if (sprite == nullptr) return;
  image->sprite = sprite;
  // The image takes the new sprite's own size, so two pictures of different sizes are not
  // stretched into each other's frame.
  image->SetNativeSize();
}

// A switch that was never saved counts as on.
bool Saved(std::string_view key) {
  return GameFrameWork::UserFileData::GetInstance().GetBoolForKey(key, true);
}

GameFrameWork::ABAudioManagerDepend& Audio() {
  return GameFrameWork::Single<GameFrameWork::ABAudioManagerDepend>::m_Instance();
}

}  // namespace

void SetLayer::Awake() { ScreenDisplay::Apply(*this); }

void SetLayer::Start() {
  // Comes before the bindings, because the handlers ask this front whether they may act.
  _front.Begin(*this, {.index = GameUIDef::SET, .pausesScene = true});

  GameFrameWork::EventTriggerListener::Get(node()).onClick = [this](engine::Node& bt) {
    CloseFunc(bt);
  };
  using Handler = void (SetLayer::*)(engine::Node&);
  struct Binding {
    const char* name;
    Handler handler;
  };
  constexpr Binding kButtons[] = {
      {"ratebt", &SetLayer::RateFunc},     {"listbt", &SetLayer::MinerList},
      {"fbbt", &SetLayer::FacebookFunc},   {"soundbt", &SetLayer::SoundFunc},
      {"musicbt", &SetLayer::MusicFunc},   {"emailbt", &SetLayer::EmailFunc},
      {"restorebt", &SetLayer::Restorebt}, {"closebt", &SetLayer::CloseFunc},
  };
  for (const Binding& b : kButtons) {
    // The handler is copied into the callback: b is gone after this pass of the loop, while the
    // callback lives on with the button.
    RigisterButtonObjectEvent(
        b.name, [this, h = b.handler](engine::Node& bt) { (this->*h)(bt); }, true, engine::Vec3(0),
        GameFrameWork::EventTriggerType::ONCLICK);
  }
  soundBt = FindTheChildNode(node(), "soundbt");
  musicBt = FindTheChildNode(node(), "musicbt");
  // Needs the two nodes found just above; with null nodes nothing would be drawn.
  SetSoundState();
  SetMusicState();
  ShowTextOn(node(), "titleStr", "set_title");
  ShowTextOn(node(), "soundstr", "set_sound");
  ShowTextOn(node(), "musicstr", "set_music");

  if (engine::Node* restore = FindTheChildNode(node(), "restorebt")) restore->SetActive(false);
  if (engine::Node* row = FindTheChildNode(node(), "btroot")) {
    engine::Vec3 at = row->local_position();
    // The shift is relative to where the row stands, so it may be applied just once per form: a
    // row at x 10 moves to 90, and a second run would take it to 170.
    at.x += kRowShiftWithoutRestore;
    row->set_local_position(at);
  }
}

// Shared start of an accepted press: the click sound, then the analytics event. An empty name
// gives the sound alone.
void SetLayer::Pressed(std::string_view button) const {
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Button_01);
  if (!button.empty()) services.Event("gga_button", {"Button"}, {std::string(button)});
}

void SetLayer::RateFunc(engine::Node&) {
  // The gate comes before the sound and the event, so a refused press is neither heard nor
  // counted.
  if (!_front.Open()) return;
  Pressed("Setting_Rate");
  if (MySdkTool* sdk = MySdkTool::GetInstance()) sdk->MyRate();
}

void SetLayer::MinerList(engine::Node&) {
  if (!_front.Open()) return;
  Pressed("Setting_Miner");
  // Opens the worker list without starting to close this popup.
  GameFrameWork::UIManager::GetInstance().ShowUIForms(GameUIDef::MERGE_MINER_LIST_LAYER,
                                                      GameUIDef::UILAYER_PATH_HOME);
}

void SetLayer::FacebookFunc(engine::Node&) {
  if (!_front.Open()) return;
  Pressed("Setting_FB");
  if (MySdkTool* sdk = MySdkTool::GetInstance()) sdk->MyFacebook();
}

void SetLayer::EmailFunc(engine::Node&) {
  if (!_front.Open()) return;
  Pressed("Setting_Email");
  if (MySdkTool* sdk = MySdkTool::GetInstance()) sdk->MyEmail();
}

void SetLayer::Restorebt(engine::Node&) {
  if (!_front.Open()) return;
  Pressed("Setting_Restore");
  // A bridge error ends here in the log, so it does not travel up into the event code that called
  // the handler.
  try {
    QuillonGame::Tools::QuillonIAPSDK::restorePurchase();
  } catch (const QuillonGame::Tools::PluginError& e) {
    engine::LogInfo(std::string("Error when QuillonIAPSDK.restorePurchase:") + e.what());
  }
}

void SetLayer::NoadsFunc(engine::Node&) {
  if (!_front.Open()) return;
  Pressed("Setting_NoAds");
}

// The click is heard before the sound is switched.
void SetLayer::SoundFunc(engine::Node&) {
  if (!_front.Open()) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  std::string value;
  // With nothing saved yet the flag reads as on, so the first tap stores false, closes the sound
  // and reports "Setting_SoundOff"; the next tap takes the other branch.
  if (Saved(MergeDef::IF_HAVE_SOUND)) {
    save.SetBoolForKey(MergeDef::IF_HAVE_SOUND, false);
    Audio().CloseSound();
    value = "Setting_SoundOff";
  } else {
    save.SetBoolForKey(MergeDef::IF_HAVE_SOUND, true);
    Audio().OpenSound();
    value = "Setting_SoundOn";
  }
  ScreenServices::GetInstance().Event("gga_button", {"Button"}, {value});
  // Redraws from the save data, so it has to follow the write above.
  SetSoundState();
}

// Works like SoundFunc, but on the music's own flag and audio calls, so the two switches are
// independent in the save data.
void SetLayer::MusicFunc(engine::Node&) {
  if (!_front.Open()) return;
  const ScreenServices& services = ScreenServices::GetInstance();
  services.PlaySound(GameDef::Audio_UI_Button_01);
  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  if (Saved(MergeDef::IF_HAVE_MUSIC)) {
    save.SetBoolForKey(MergeDef::IF_HAVE_MUSIC, false);
    services.Event("gga_button", {"Button"}, {"Setting_Sound_music_Off"});
    Audio().CloseMusic();
  } else {
    save.SetBoolForKey(MergeDef::IF_HAVE_MUSIC, true);
    services.Event("gga_button", {"Button"}, {"Setting_Sound_music_On"});
    Audio().OpenMusic();
  }
  SetMusicState();
}

// Reads the saved flag instead of a copy in this class, so the picture cannot drift from what is
// stored.
void SetLayer::SetSoundState() {
  ShowSwitch(soundBt, Saved(MergeDef::IF_HAVE_SOUND), "set_sound", "set_soundno");
}

void SetLayer::SetMusicState() {
  ShowSwitch(musicBt, Saved(MergeDef::IF_HAVE_MUSIC), "set_music", "set_musicno");
}

// Not gated by the click gate, but it closes once: later taps during the exit do nothing.
void SetLayer::CloseFunc(engine::Node&) {
  if (!_front.StartClosing()) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  InOutShowAnim* anim = node().GetComponent<InOutShowAnim>();
  // Without an exit animation there is nothing to wait for, and the popup closes at once.
  if (anim == nullptr) {
    DelayClose();
    return;
  }
  // OutScene starts the exit and returns how long to wait, so the form is still there while it
  // plays.
  Invoke(anim->OutScene(), [this] { DelayClose(); });
}

void SetLayer::DelayClose() { _front.Finish(*this); }

// The back key takes the same path as the close button, including its guard against closing twice.
// CloseFunc ignores the node it is given.
void SetLayer::BackMsg() {
  engine::LogInfo("BackMsg_" + FormName());
  CloseFunc(node());
}

}  // namespace GameProject
