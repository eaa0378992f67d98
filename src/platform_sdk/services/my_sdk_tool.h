#pragma once
// The game's side of the platform services: it registers the game's callbacks with the plug-in,
// hands over the rewarded-video ad unit, asks the store for every price and sends the analytics
// of a start. The plug-in's answers come back as calls of its methods, always on the main
// thread between frames; results the screens wait for are left in fields they poll each frame
// (VideoPlayType here, the purchase queue of the player state).
//
// A scene component that the content puts on an object of the first scene; it lives for the
// whole run, kept across scene loads. GetInstance is nullptr before it is created.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform_sdk/services/store_purchases.h"

namespace GameProject {

class MySdkTool : public engine::Component {
 public:
  // The rewarded-video request codes a screen writes and the result codes it waits for.
  enum class VIDEO_TYPE : std::uint8_t {
    NONE = 0,
    Shop_video_bonus = 1,
    Shop_video_bonus_suc = 2,
    Offline_double = 3,
    Offline_double_suc = 4,
    Chest_2_video = 5,
    Chest_2_video_suc = 6,
    Chest_4_video = 7,
    Chest_4_video_suc = 8,
  };
  enum class VIDEO_PLACE_INDEX : std::uint8_t { Def = 0 };

  static MySdkTool* GetInstance() { return _mInstance; }

  // --- Rewarded video
  // The plug-in's answer unchanged: exactly 1 means that a video is ready.
  int IfHaveVideoWithPlace(VIDEO_PLACE_INDEX index);
  // Silences the sound and the music the settings have on, and asks for a video.
  void ShowVideoWithPlace(VIDEO_PLACE_INDEX index);
  VIDEO_TYPE VideoPlayType = VIDEO_TYPE::NONE;

  // --- Purchases and prices
  void MyPurchase(MergeDef::IAP_ITEM_ID iapid);
  // 1 once every product's store price is in and both pack reference prices are composed.
  int IfGetAllPrice() const { return _store.IfGetAllPrice(); }

  // --- Analytics: properties[i] = values[i] for the indices both have, values by the JSON
  // text rule. The first event of a run is followed by "Game_Start".
  void MyTGAEvent(std::string_view eventStr, const std::vector<std::string>& keyProperty,
                  const std::vector<std::string>& valueProperty);
  // An event without properties (the empty text, not "{}").
  void MyTGAEvent(std::string_view eventStr);
  void MyFireBaseEvent(std::string_view eventStr);

  // --- Links out of the game
  void MyRate();
  void MyFacebook();
  void MyEmail();
  // "Orebright_android_" and the game version.
  std::string EmailSubject() const;

  // --- The plug-in's callbacks, by these names on this component's object.
  void OnBigAdStartCallBack();
  void OnBigAdCloseCallBack();
  void OnRewardedVideoFinishCallBack(const std::string& videoTag);
  void OnRewardedVideoFailCallBack(const std::string& videoTag);
  void PurchaseCallBack(const std::string& retstr);
  void GetPriceCallBack(const std::string& retstr);
  void HomeCallBack();

  const std::string& GamePlatform() const { return _gamePlatform; }
  bool IfFirstSendTgaEvent() const { return _IfFirstSendTgaEvent; }

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void initSdkTool();
  void SendStartProperties();
  void BindCallbacks();
  void ReopenAudio();

  static inline MySdkTool* _mInstance = nullptr;

  std::string _gamePlatform;
  std::vector<std::string> _interstitialPlacements;
  std::vector<std::string> _rewardPlacements;
  bool _IfFirstSendTgaEvent = false;
  bool ADS_COV_VIDEO_SHOW_SUCCESS = false;
  StorePurchases _store;
};

}  // namespace GameProject
