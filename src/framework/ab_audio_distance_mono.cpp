/*
 * Sets an audio source's volume from the distance between its own node and an aim node, scaled by
 * the manager's sound volume.
 */
#include "framework/ab_audio_distance_mono.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/run_scope.h"

namespace GameFrameWork {

float ABAudioDistanceMono::DistanceFactor(float distance, float min, float max) {
  // Testing min first means equal limits never reach the division. With limits 10 and 30, a
  // distance of 15 gives 1 - 5/20 = 0.75.
  if (distance <= min) return 1;
  if (distance >= max) return 0;
  return 1 - (distance - min) / (max - min);
}

void ABAudioDistanceMono::UpdateVolume() {
  engine::Node* aim = cameraObj.get();
  engine::AudioSource* source = audioSource.get();
  if (aim == nullptr || source == nullptr) return;
  const float distance = glm::length(node().position() - aim->position());
  const ABAudioManagerDepend* audio = FindRunInstance<ABAudioManagerDepend>();
  // The default volume applies when no manager instance is found.
  const float sound = audio ? audio->mSoundValue : ABAudioManagerDepend::kSoundVolume;
  source->volume = DistanceFactor(distance, minDis, maxDis) * sound;
}

}  // namespace GameFrameWork
