#pragma once
#include <string>

#include "engine/core/math.h"

namespace drive {

// "1080x1920" into pixels; false with a message for anything else.
bool ParseScreen(const std::string& text, engine::Vec2& size, std::string& error);
// The folder "package" beside the program.
std::string DefaultPackageFolder(const char* argv0);

}  // namespace drive
