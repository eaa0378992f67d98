#pragma once
// Options every host of the game reads the same way.
#include <string>

#include "engine/core/math.h"

namespace engine {

// "1080x1920" into pixels; false with a message for anything else.
bool ParseScreen(const std::string& text, Vec2& size, std::string& error);
// The folder "package" beside the program, as the build leaves it; else, as an installed game
// has it, "share/orebright/package" beside the program's folder.
std::string DefaultPackageFolder(const char* argv0);
// The same for a program in `programFolder`.
std::string PackageFolderFor(const std::string& programFolder);

}  // namespace engine
