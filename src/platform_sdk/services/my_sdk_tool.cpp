/*
 * Connects the game to the plug-in from one scene object that outlives scene changes. Awake
 * publishes the instance and binds its methods under the node's name; Start, if there is a bridge,
 * registers the same names with the plug-in, starts rewarded video, asks for prices and sends the
 * player's properties. Answers come back as calls to the bound methods, which pass purchases and
 * prices to the store and leave video results in VideoPlayType and a flag that Update reads.
 * Events from the store and the player state leave through MyTGAEvent.
 */
#include "platform_sdk/services/my_sdk_tool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/lauguage_mgr.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/player_state_sdk.h"
#include "platform_sdk/bridge/plugin.h"
#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"
#include "platform_sdk/services/sdk_tool_settings.h"
#include "platform_sdk/services/tga_properties.h"

namespace GameProject {
namespace {

namespace sdk = QuillonGame::Tools::QuillonIAPSDK;
using GameFrameWork::UserFileData;

constexpr std::string_view kPlatform = "android";
// The table looks rows up by text, so the row id is a string and not a number.
constexpr std::string_view kGameConfigRow = "1";
// For example, level 7 is sent as 1007, and level 12 as 1012.
constexpr int kPropertyOffset = 1000;  // levels travel as 1000 + the level

// Dates travel as "D" and the date, so that they stay texts.
std::string DateProperty(const std::string& date) {
  // An empty date gives just "D", so the property is still sent with a value.
  std::string text = "D";
  text.append(date);
  return text;
}

// Yields an empty text when the configuration row is missing, so callers need no null check but
// must cope with an empty version.
std::string GameVersion() {
  const GameFrameWork::CSVDataObject* row =
      MergeGlobalData::GetInstance().GameConfig().GetDataObject(kGameConfigRow);
  return row == nullptr ? std::string() : row->GetValue(MergeDef::GameConfig_GameVersion);
}

// A key that was never saved counts as on, so a new player has sound and music until switching
// them off.
bool SoundOn() { return UserFileData::GetInstance().GetBoolForKey(MergeDef::IF_HAVE_SOUND, true); }
bool MusicOn() { return UserFileData::GetInstance().GetBoolForKey(MergeDef::IF_HAVE_MUSIC, true); }

}  // namespace

void MySdkTool::Awake() {
  _mInstance = this;
  // Only a root survives a scene load, so the object leaves the start scene's tree.
  if (node().parent() != nullptr) node().SetParent(nullptr, false);
  node().KeepAcrossScenes();
  // This sender captures this, whereas the one given to the player state below captures nothing
  // and looks the instance up on each call, so it can still be called after this object is gone.
  _store.SetEventSender(
      [this](std::string_view eventStr, const std::vector<std::string>& keys,
             const std::vector<std::string>& values) { MyTGAEvent(eventStr, keys, values); });
  BindCallbacks();
  // The player state reports through the same sender; a report that fails must not stop it.
  PlayerStateSdk::SetTGAEventSender([](std::string_view eventStr,
                                       const std::vector<std::string>& keys,
                                       const std::vector<std::string>& values) {
    // Looked up at the time of the report, because the instance may have been destroyed or
    // replaced since Awake.
    MySdkTool* tool = GetInstance();
    if (tool == nullptr) return;
    try {
      tool->MyTGAEvent(eventStr, keys, values);
    } catch (const QuillonGame::Tools::PluginError& e) {
      engine::LogInfo(std::string("Error when QuillonIAPSDK.TGAEvent:") + e.what());
    }
  });
}

void MySdkTool::Start() {
  // A scene looked at alone has no road to a plug-in and no game to serve.
  if (QuillonGame::Tools::PluginBridge::Current() == nullptr) {
    engine::LogWarning("MySdkTool: no plug-in bridge, so no platform service starts");
    return;
  }
  // Runs in Start and not in Awake, so the receivers are already bound when the plug-in learns
  // their names.
  initSdkTool();
}

void MySdkTool::OnDestroy() {
  if (_mInstance != this) return;  // a newer instance holds the receiver's name
  if (auto* bridge = QuillonGame::Tools::PluginBridge::Current()) {
    // The bound handlers hold a pointer to this object, so they have to go before it does; a later
    // answer would otherwise call into a destroyed object.
    bridge->receivers().Unbind(node().name());
  }
  // The player state's sender finds no instance from now on and drops its reports.
  _mInstance = nullptr;
}

// Binds each method under the node's name and a text. The texts must match those that initSdkTool
// registers, letter for letter, since the compiler can't compare them, and the node must keep its
// name until OnDestroy, which unbinds by it.
void MySdkTool::BindCallbacks() {
  auto* bridge = QuillonGame::Tools::PluginBridge::Current();
  if (bridge == nullptr) return;
  auto& receivers = bridge->receivers();
  const std::string& name = node().name();
  receivers.Bind(name, "OnBigAdStartCallBack",
                 [this](const std::string&) { OnBigAdStartCallBack(); });
  receivers.Bind(name, "OnBigAdCloseCallBack",
                 [this](const std::string&) { OnBigAdCloseCallBack(); });
  // The video, purchase and price handlers pass the plug-in's text on; the others ignore it
  // because their methods take no argument.
  receivers.Bind(name, "OnRewardedVideoFinishCallBack",
                 [this](const std::string& tag) { OnRewardedVideoFinishCallBack(tag); });
  receivers.Bind(name, "OnRewardedVideoFailCallBack",
                 [this](const std::string& tag) { OnRewardedVideoFailCallBack(tag); });
  receivers.Bind(name, "PurchaseCallBack",
                 [this](const std::string& text) { PurchaseCallBack(text); });
  receivers.Bind(name, "GetPriceCallBack",
                 [this](const std::string& text) { GetPriceCallBack(text); });
  receivers.Bind(name, "HomeCallBack", [this](const std::string&) { HomeCallBack(); });
}

// The callbacks are registered before the video and price requests, so that an answer that comes
// quickly already has a receiver.
void MySdkTool::initSdkTool() {
  const SdkToolSettings& settings = GetSdkToolSettings();
  UserFileData& save = UserFileData::GetInstance();
  const std::string& name = node().name();

  _gamePlatform = kPlatform;
  sdk::setAdShowAndHideCallBack(name, "OnBigAdStartCallBack", "OnBigAdCloseCallBack");
  sdk::setIncentivizedVedioCallBack(name, "OnRewardedVideoFinishCallBack",
                                    "OnRewardedVideoFailCallBack");
  sdk::setPurchaseSuccCallBack_android(name, "PurchaseCallBack", "GetPriceCallBack");
  const QuillonGame::Tools::TextArray rewardedAdUnits{settings.rewarded_video_ad_unit};
  _interstitialPlacements = {"bigad1"};
  _rewardPlacements = {"video1"};

  MyTGAEvent("gga_ads_cov", {"location"}, {"video_should"});
  // Counts starts over the whole life of the save. Update divides the number of finished videos by
  // this count, so it must go up once per start.
  save.SetIntForKey(MergeDef::ADS_COV_VIDEO_SHOULD_TAG,
                    save.GetIntForKey(MergeDef::ADS_COV_VIDEO_SHOULD_TAG, 0) + 1);
  sdk::initRewardVideoWithAny(rewardedAdUnits, static_cast<int>(rewardedAdUnits.size()));
  _store.RequestAllPrices();
  SendStartProperties();
}

// Sends three groups: values set once per player, values attached to events, and the current state
// of the player.
void MySdkTool::SendStartProperties() {
  UserFileData& save = UserFileData::GetInstance();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  const std::string firstLogin =
      DateProperty(save.GetStringForKey(MergeDef::FIRST_LOGIN_TIME_DATE, ""));

  TgaProperties once;
  once.Set("FirstLogin", firstLogin);
  if (!save.GetBoolForKey(MergeDef::TGA_PROP_FIRST, false)) {
    // Saved before anything is sent, so the zeros below go out on the first run only. Sending them
    // again on a later start would reset the totals the player has built up since.
    save.SetBoolForKey(MergeDef::TGA_PROP_FIRST, true);
    sdk::setTGAUserPropertiesOnce(once.Text());
    TgaProperties zeros;
    for (std::string_view property :
         {MergeDef::TAG_PROPERTY_Gem, MergeDef::TAG_PROPERTY_Purchase,
          MergeDef::TAG_PROPERTY_PurchaseTimes, MergeDef::TAG_PROPERTY_BOOST_Video,
          MergeDef::TAG_PROPERTY_BOOST_Diamond}) {
      zeros.SetNumber(property, 0);
    }
    sdk::setTGAUserProperties(zeros.Text());
  } else {
    sdk::setTGAUserPropertiesOnce(once.Text());
  }

  TgaProperties shared;
  shared.Set("FirstLogin", firstLogin)
      .Set("GameVersion", GameVersion())
      .Set("Platform", _gamePlatform);
  sdk::setTGAEventPublicProperties(shared.Text());

  TgaProperties user;
  const int scene = state.CurSceneIndex;
  // A scene without a saved role index counts as 1 and is sent as 1001.
  user.Set(MergeDef::TAG_PROPERTY_MaxMiner,
           std::to_string(
               save.GetIntForKey(MergeDef::SceneKey(MergeDef::CUR_SHOW_ROLE_INDEX, scene), 1) +
               kPropertyOffset));
  const GameFrameWork::CSVTable& bonuses = state.bonusInfoConfig();
  // Bonus_END is only the end mark and is not sent. A bonus without a table row is skipped, and
  // the rest still go out.
  for (int kind = GameDef::Bonus_1; kind < GameDef::Bonus_END; ++kind) {
    const GameFrameWork::CSVDataObject* row =
        bonuses.GetDataObject(state.GetBonusLeveld(static_cast<GameDef::BonusType>(kind)));
    if (row == nullptr) continue;
    std::string property = GameFrameWork::LauguageMgr::GetInstance().ShowText(
        row->GetValue(MergeDef::BonusInfoConfig_Name));
    if (property.empty()) continue;  // a property without a name would be lost anyway
    // Spaces become underscores to make the shown name usable as a property key: "Gold Rush" turns
    // into "Gold_Rush".
    for (char& c : property) {
      if (c == ' ') c = '_';
    }
    user.Set(property, row->GetValue(MergeDef::BonusInfoConfig_Level));
  }
  user.Set(MergeDef::TAG_PROPERTY_PlayerLV,
           std::to_string(state.GetMergeScenePlayerLevel(scene) + kPropertyOffset));
  user.Set("LastLogin", DateProperty(engine::DateText(MergeGlobalData::GetCurSec())));
  sdk::setTGAUserProperties(user.Text());
}

// Does the counting for a finished video one frame later, outside the plug-in's callback. The flag
// is cleared first, so each time it is set leads to one count, even when the function returns
// early below.
void MySdkTool::Update(float dt) {
  if (!ADS_COV_VIDEO_SHOW_SUCCESS) return;
  ADS_COV_VIDEO_SHOW_SUCCESS = false;
  UserFileData& save = UserFileData::GetInstance();
  const int shown = save.GetIntForKey(MergeDef::ADS_COV_VIDEO_SHOW_TAG, 0) + 1;
  save.SetIntForKey(MergeDef::ADS_COV_VIDEO_SHOW_TAG, shown);
  const int starts = save.GetIntForKey(MergeDef::ADS_COV_VIDEO_SHOULD_TAG, 0);
  if (starts <= 0) return;  // no start-up has counted this install yet
  // Finished videos per hundred starts, cut to a whole number when sent: 3 videos in 4 starts give
  // 75, and 5 in 3 give 166, so the value can pass 100.
  const float share = static_cast<float>(shown) / static_cast<float>(starts) * 100.0f;
  TgaProperties coverage;
  coverage.Set("ads_cov_Banner", std::to_string(static_cast<int>(share)));
  sdk::setTGAUserProperties(coverage.Text());
}

// --- Rewarded video

int MySdkTool::IfHaveVideoWithPlace(VIDEO_PLACE_INDEX) {
  // The place is not used: the answer of the plug-in is the same for all places and is returned
  // unchanged.
  return sdk::ifSucFetchIncentivizedVideoWithAny();
}

// Silences only what the player has on, then shows the ad; ReopenAudio undoes this from the finish
// or the fail callback. VideoPlayType has to be set before the ad ends, because the finish
// callback reads it to learn what the video was for.
void MySdkTool::ShowVideoWithPlace(VIDEO_PLACE_INDEX) {
  auto& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
  if (SoundOn()) audio.CloseSound();
  if (MusicOn()) audio.CloseMusic();
  sdk::showIncentivizedVideoWithAny();
}

// Reads the settings again, so sound or music that the player has switched off stays off after the
// ad.
void MySdkTool::ReopenAudio() {
  auto& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
  if (SoundOn()) audio.OpenSound();
  if (MusicOn()) audio.OpenMusic();
}

void MySdkTool::OnRewardedVideoFinishCallBack(const std::string&) {
  ReopenAudio();
  engine::LogInfo("--------OnRewardedVideoFinishCallBack---------");
  // Turns a request into its result by adding 1, so a request code of 5 would become 6. This
  // relies on the order of the enum: nothing may be inserted between a request and its result.
  // Other values, NONE among them, stay as they are.
  switch (VideoPlayType) {
    case VIDEO_TYPE::Shop_video_bonus:
    case VIDEO_TYPE::Offline_double:
    case VIDEO_TYPE::Chest_2_video:
    case VIDEO_TYPE::Chest_4_video:
      // Each request code is followed by its result code.
      VideoPlayType = static_cast<VIDEO_TYPE>(static_cast<int>(VideoPlayType) + 1);
      break;
    default:
      break;
  }
  ADS_COV_VIDEO_SHOW_SUCCESS = true;
}

void MySdkTool::OnRewardedVideoFailCallBack(const std::string&) {
  MergeGlobalData::GetInstance().DelayUnlockCanClick(-1);
  ReopenAudio();
  engine::LogInfo("--------OnRewardedVideoFailCallBack---------");
  // Drops the request, so no result code appears and a later finish callback can't complete this
  // one by mistake.
  VideoPlayType = VIDEO_TYPE::NONE;
}

// --- Purchases and prices

void MySdkTool::MyPurchase(MergeDef::IAP_ITEM_ID iapid) { _store.Purchase(iapid); }

// The store that sent the purchase also reads the answer; this method only gives the plug-in a
// name to call.
void MySdkTool::PurchaseCallBack(const std::string& retstr) { _store.OnPurchaseAnswer(retstr); }

void MySdkTool::GetPriceCallBack(const std::string& retstr) { _store.OnPriceAnswer(retstr); }

// --- Analytics

void MySdkTool::MyTGAEvent(std::string_view eventStr, const std::vector<std::string>& keyProperty,
                           const std::vector<std::string>& valueProperty) {
  TgaProperties properties;
  // Pairs keys with values by position and drops the surplus of the longer list: 3 keys and 2
  // values send 2 properties.
  const size_t pairs = std::min(keyProperty.size(), valueProperty.size());
  for (size_t i = 0; i < pairs; ++i) properties.Set(keyProperty[i], valueProperty[i]);
  sdk::TGAEvent(eventStr, properties.Text());
  // Game_Start follows the first event of the run. If that first event throws, the flag is still
  // false, and the next event that goes through brings Game_Start with it.
  if (!_IfFirstSendTgaEvent) {
    _IfFirstSendTgaEvent = true;
    sdk::TGAEvent("Game_Start", "");
  }
}

void MySdkTool::MyTGAEvent(std::string_view eventStr) {
  sdk::TGAEvent(eventStr, "");
  // Shares the flag with the other overload, so Game_Start is sent once, whichever of the two is
  // called first.
  if (!_IfFirstSendTgaEvent) {
    _IfFirstSendTgaEvent = true;
    sdk::TGAEvent("Game_Start", "");
  }
}

void MySdkTool::MyFireBaseEvent(std::string_view eventStr) {
  sdk::firebaseEvent(eventStr);
  // Comes after the send, so the line is not written when the call throws.
  engine::LogInfo("-------MyFireBaseEvent------" + std::string(eventStr));
}

// --- Links out of the game

void MySdkTool::MyRate() {
  const SdkToolSettings& settings = GetSdkToolSettings();
  sdk::showRateApp(settings.package_name, settings.android_app_id);
}

void MySdkTool::MyFacebook() {
  const SdkToolSettings& settings = GetSdkToolSettings();
  sdk::faceBook(settings.facebook_name, settings.facebook_page_id);
}

// Ends in "_android_1.2" for version 1.2. The platform part is empty until initSdkTool has run,
// and the version part is empty if the configuration row is missing.
std::string MySdkTool::EmailSubject() const {
  return "Orebright_" + _gamePlatform + "_" + GameVersion();
}

void MySdkTool::MyEmail() {
  const std::string body = sdk::getEmailBody();
  // Picks the overload with three texts, which expects the body first.
  sdk::emailTo(body, GetSdkToolSettings().support_email, EmailSubject());
}

// --- Callbacks that only log or set a flag

void MySdkTool::OnBigAdStartCallBack() { engine::LogInfo("--------OnBigAdStartCallBack---------"); }

void MySdkTool::OnBigAdCloseCallBack() { engine::LogInfo("--------OnBigAdCloseCallBack---------"); }

void MySdkTool::HomeCallBack() {
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  // Outside a running game the press is ignored, so the flag never carries over from a menu into
  // play.
  if (!state.IfInGame) return;
  engine::LogInfo("++++++++++++++HomeCallBack++++++++++++++");
  state.IfClickPhoneHomeBt = true;
}

}  // namespace GameProject
