#pragma once
// The loudness of a distance sound: full up to minDis from the aim object, silent from maxDis
// on, linear between, times the audio manager's sound volume. Recomputed every frame, so a sound
// at a fixed place follows the camera and the sound mute. Distances are in scene units.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
}

namespace GameFrameWork {

class ABAudioDistanceMono : public engine::Component {
 public:
  // Sets the source's volume; keeps the last one once the aim object or the source is gone.
  void UpdateVolume();
  // The factor for a distance: 1 up to minDis, 0 from maxDis on (tested in that order).
  static float DistanceFactor(float distance, float minDis, float maxDis);

  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Node> cameraObj;
  float minDis = 0;
  float maxDis = 0;

 protected:
  void Update(float dt) override { UpdateVolume(); }
};

}  // namespace GameFrameWork
