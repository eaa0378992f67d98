#pragma once
// The command line of the desktop game.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace desktop {

struct HostOptions {
  engine::Vec2 screen{1080, 1920};  // the fixed screen the game sees, pixels
  std::string data_dir;             // the player's progress
  std::string package_dir;          // the baked content
  bool demo = false;                // a small test scene instead of the game
  bool empty_window = false;        // the window alone, cleared and swapped: for measuring
  bool frame_stats = false;         // logs the time frames take, every few seconds
  int game_speed = 1;               // steps of a 60th of a second played in each painted frame
};

// What parsing decided: run with the options, or leave at once with an exit code (0 after
// --help, non-zero with one line in `error` for a bad option).
struct ParseResult {
  std::optional<int> exit_code;
  std::string error;
  std::string help;  // the text --help prints
};

ParseResult ParseHostOptions(int argc, const char* const* argv, HostOptions& options);

// $XDG_DATA_HOME/orebright, else ~/.local/share/orebright.
std::string DefaultDataFolder();

}  // namespace desktop
