// orebright-drive: plays the real game without a window, one command a line on standard input,
// one line of JSON in reply. The log goes to standard error. End of input quits in good order.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "drive/busy_scenes.h"
#include "drive/commands.h"
#include "drive/harness.h"
#include "engine/runtime/host_options.h"

// Returns 0 after a normal end, 1 when the game cannot start or stops itself, and 2 for a bad
// screen size. Bad arguments return the parser's own code.
int main(int argc, char** argv) {
  CLI::App cli{"Plays Orebright on a virtual clock, one command a line."};
  drive::HarnessOptions options;
  std::string screen = "1080x1920";
  std::string plugin = "auto";
  cli.add_option("--data-dir", options.data_dir, "Where progress is kept")->required();
  cli.add_option("--screen", screen, "Screen size the game sees, WxH");
  cli.add_option("--clock", options.clock, "Local wall clock at start, seconds since 1970");
  cli.add_option("--plugin", plugin, "auto, or manual: the stand-in answers nothing by itself")
      ->check(CLI::IsMember({"auto", "manual"}));
  cli.add_option("--package", options.package_dir, "The baked content");
  std::string scene;
  cli.add_option("--scene", scene,
                 "Start on a busiest scene, writing its save into an empty data folder: island "
                 "(twenty workers out with the boost), board (twenty of level 20), or either "
                 "with -shop")
      ->check(CLI::IsMember({"island", "island-shop", "board", "board-shop"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help arrives here as well; exit prints the text and returns 0 for it.
    return cli.exit(e);
  }
  std::string error;
  if (!engine::ParseScreen(screen, options.screen, error)) {
    std::fprintf(stderr, "orebright-drive: %s\n", error.c_str());
    return 2;
  }
  options.manual_plugin = plugin == "manual";
  if (options.package_dir.empty()) options.package_dir = engine::DefaultPackageFolder(argv[0]);

  std::unique_ptr<drive::Harness> game;
  if (scene.empty()) {
    game = std::make_unique<drive::Harness>(options);
    // Both ways of starting report failure as a null game with the reason in error.
    if (!game->Start(error)) game.reset();
  } else {
    drive::BusySceneOptions busy;
    // The option check lets only four names through, so whatever does not start with "island" is a
    // board. "island-shop" becomes Island with the shop set.
    busy.scene = scene.starts_with("island") ? drive::BusyScene::Island : drive::BusyScene::Board;
    busy.shop = scene.ends_with("-shop");
    busy.data_dir = options.data_dir;
    busy.package_dir = options.package_dir;
    busy.screen = options.screen;
    // A negative clock means none was given, so the busy scene keeps its own.
    if (options.clock >= 0) busy.clock = options.clock;
    game = drive::StartBusyScene(busy, error);
  }
  if (!game) {
    std::fprintf(stderr, "orebright-drive: %s\n", error.c_str());
    return 1;
  }
  drive::Harness& harness = *game;
  std::string line;
  while (std::getline(std::cin, line)) {
    // The flush matters: a program driving this through a pipe waits for the reply before it sends
    // more. An unindented dump stays on one line, since line breaks inside strings are escaped.
    std::cout << drive::RunCommand(harness, line).dump() << std::endl;
    // Tested after the reply, so the command that ended the game still gets its answer.
    if (harness.QuitRequested()) break;
  }
  // The reason is empty when the player quit or the input ended. The game itself is quit by the
  // harness's destructor on return.
  if (const std::string failure = harness.FailureReason(); !failure.empty()) {
    std::fprintf(stderr, "orebright-drive: %s\n", failure.c_str());
    return 1;
  }
  return 0;
}
