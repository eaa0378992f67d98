#pragma once
// A sound as a bundle holds it: int16 PCM with its rate and channels.
#include "engine/scene/asset_data.h"

namespace engine {

using AudioClip = AudioData;

}  // namespace engine
