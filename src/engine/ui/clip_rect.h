#pragma once
// Clips what is painted below the node to the node's rectangle, and keeps touches outside it
// from reaching anything below. Scroll views put one on their viewport.
#include "engine/scene/component.h"

namespace engine {

class ClipRect : public Component {};

}  // namespace engine
