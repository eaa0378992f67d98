#pragma once
// Options every host of the game reads the same way.
#include <string>

#include "engine/core/math.h"

namespace engine {

// "1080x1920" into pixels; false with a message for anything else.
bool ParseScreen(const std::string& text, Vec2& size, std::string& error);
// The folder "package" beside the program.
std::string DefaultPackageFolder(const char* argv0);

}  // namespace engine
