#pragma once
// The game scene's main loop. Each frame it drives the managers in a fixed order once the scene
// start-up is done; on the first frame after loading it opens the permanent forms, destroys the
// loading screen and releases the loading bundle; and it measures the time spent away after the
// Home key, so that a long absence is paid as offline earnings.
#include "engine/scene/component.h"

namespace GameProject {

class GameRun : public engine::Component {
 public:
  // The away time from which offline earnings are offered on resume, in seconds.
  static constexpr int kOfflineRewardSeconds = 120;

  // The scene start-up; called once, near the end of loading.
  static void Init();
  static bool IsSceneInitDone();

  // The game scene's main loop, or nullptr while none runs.
  static GameRun* Current();

  // true on pause, false on resume; acts only after a Home-key report, once the game is shown.
  void OnApplicationPause(bool pause);

  bool doOnce() const { return _doOnce; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update(float dt) override;

 private:
  void OpenGame();

  bool _doOnce = false;
};

}  // namespace GameProject
