#pragma once
// Pays the coins earned while the game was away: counts the amount up, then the player collects
// it or doubles it with a rewarded video and collects the double. A Normal form that lies over
// every popup; the board opens it at start and on resume and hands it the amount at once.
// Once it has begun to close it takes no more presses, so the amount is paid exactly once.
#include "engine/scene/routine.h"
#include "framework/base_ui_form.h"
#include "merge/state/merge_coin.h"
#include "screens/kit/popup_front.h"
#include "screens/kit/video_request.h"

namespace engine {
class Text;
}

namespace GameProject {

class OffLineRewardLayer : public GameFrameWork::BaseUIForm {
 public:
  static constexpr int kMostSteps = 20;
  static constexpr float kCountSeconds = 1;
  static constexpr float kDoubling = 2;

  void SetCoins(double num);
  void GetFunc(engine::Node& button);
  void VideoFunc(engine::Node& button);
  void BackMsg() override;

  const MergeCoin& Coins() const { return _offLineCoins; }
  bool IfDouble() const { return _ifDouble; }

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  engine::Routine AddNumAnim(MergeCoin startNum, MergeCoin addNum, bool ifDouble);
  void ShowDoubled();
  void GetCoins();
  void CloseLayer();
  void DelayClose();

  MergeCoin _offLineCoins;
  engine::Text* _showCoin = nullptr;
  bool _ifDouble = false;
  // Over another popup, its close puts back that popup's index and scene pause.
  ScreenKit::PopupFront _front;
  ScreenKit::VideoRequest _video{MySdkTool::VIDEO_TYPE::Offline_double};
};

}  // namespace GameProject
