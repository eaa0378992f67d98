#pragma once
// The scene's sun: scene passes light their figures along the forward direction of the first
// active Light's node. Without one, passes keep DrawPass's default direction.
#include "engine/scene/component.h"

namespace engine {

class Light : public Component {};

}  // namespace engine
