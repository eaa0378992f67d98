#pragma once
// The few shared flags of the player state that start-up, loading and the main loop read and
// write, until the player state itself exists; the names are the player state's own, so its
// arrival replaces this class and nothing else. One per run.
#include <cstdint>

#include "engine/scene/object.h"

namespace engine {
class Node;
}

namespace GameProject {

class PlayerStateStandIn {
 public:
  static PlayerStateStandIn& GetInstance();

  // The tutorial runs while the saved step ("id_14", 1 by default) is 25 or less; a tall screen
  // is 1.9 or more times as high as wide.
  void Init();

  // Whole seconds from 1970-01-01 00:00 to now, both on the local clock, truncated.
  static int GetCurSec();

  bool IfLoadingSuc = false;
  engine::Ref<engine::Node> LoadingLayerObj;
  bool IfInGame = false;
  bool IfClickPhoneHomeBt = false;
  int PauseTime = 0;
  bool CanSaveEndTime = false;
  std::uint8_t CurLayerIndex = 0;  // which screen is in front; 2 is the offline-earnings screen
  bool IfNewPlayerGuide = false;
  bool IsFuLLScreen = false;

  static constexpr std::uint8_t kLayerOffline = 2;
};

}  // namespace GameProject
