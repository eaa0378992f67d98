#pragma once
// The start scene's one component. When it is created it brings the first managers up in a fixed
// order, writes the first-start defaults once, shows the logo for 2.0 s and then the loading
// screen, which loads the game scene. Does nothing when no app runs (a scene looked at alone).
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace GameProject {

class GameInit : public engine::Component {
 public:
  static constexpr float kLogoSeconds = 2.0f;

 protected:
  void Awake() override;

 private:
  void GamePreInit();
  // Written once, at the very first start: level 1, tutorial step 1, 3,000 coins, sound and
  // music on, the first start time and date.
  void FirstInitGame();
  void GameLoadingShow();

  engine::Ref<engine::Node> _logoLayer;
};

}  // namespace GameProject
