#include "desktop/options.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <vector>

#include "engine/runtime/host_options.h"

namespace desktop {
namespace {

constexpr int kBadOption = 2;  // as other command line programs

// The user's home folder: $HOME, else the password database.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir) {
    return found->pw_dir;
  }
  return ".";
}

}  // namespace

std::string DefaultDataFolder() {
  // A relative XDG_DATA_HOME is invalid and is ignored, as the base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return std::string(xdg) + "/orebright";
  }
  return HomeFolder() + "/.local/share/orebright";
}

ParseResult ParseHostOptions(int argc, const char* const* argv, HostOptions& options) {
  CLI::App cli{"Orebright: merge workers on a board and send them to mine a small island."};
  std::string screen = "1080x1920";
  cli.add_option("--screen", screen, "The screen size the game sees, WxH")
      ->type_name("WxH")
      ->capture_default_str();
  cli.add_option("--data-dir", options.data_dir,
                 "Where progress is kept (default: $XDG_DATA_HOME/orebright)")
      ->type_name("DIR");
  cli.add_option("--package", options.package_dir,
                 "The baked content (default: the folder package beside the program)")
      ->type_name("DIR");
  // For the host's own tests and measurements; not for players.
  cli.add_flag("--demo", options.demo)->group("");
  cli.add_flag("--frame-stats", options.frame_stats)->group("");
  cli.add_flag("--empty-window", options.empty_window)->group("");
  // Plays hours in minutes on a clock of the game's own, for measuring a long run.
  cli.add_option("--game-speed", options.game_speed)->check(CLI::Range(1, 10000))->group("");

  ParseResult result;
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.help = cli.help();
    result.exit_code = 0;
    return result;
  } catch (const CLI::ParseError& e) {
    result.error = e.what();
    result.exit_code = kBadOption;
    return result;
  }
  if (!engine::ParseScreen(screen, options.screen, result.error)) {
    result.exit_code = kBadOption;
    return result;
  }
  if (options.data_dir.empty()) options.data_dir = DefaultDataFolder();
  if (options.package_dir.empty()) options.package_dir = engine::DefaultPackageFolder(argv[0]);
  return result;
}

}  // namespace desktop
