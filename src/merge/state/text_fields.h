#pragma once
// Splitting the saved texts of the player state into their fields.
#include "engine/core/text.h"

namespace GameProject {

using engine::SplitText;

}  // namespace GameProject
