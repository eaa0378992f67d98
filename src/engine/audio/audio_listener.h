#pragma once
// The ears of the scene: spatial sources pan and fade by where they are from the first active
// listener. One is enough; it can ride any node (the game hangs it on the scene camera).
#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
