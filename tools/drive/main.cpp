// orebright-drive: plays the real game without a window, one command a line on standard input,
// one line of JSON in reply. The log goes to standard error. End of input quits in good order.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>

#include "drive/commands.h"
#include "drive/harness.h"
#include "engine/runtime/host_options.h"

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
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  std::string error;
  if (!engine::ParseScreen(screen, options.screen, error)) {
    std::fprintf(stderr, "orebright-drive: %s\n", error.c_str());
    return 2;
  }
  options.manual_plugin = plugin == "manual";
  if (options.package_dir.empty()) options.package_dir = engine::DefaultPackageFolder(argv[0]);

  drive::Harness harness(options);
  if (!harness.Start(error)) {
    std::fprintf(stderr, "orebright-drive: %s\n", error.c_str());
    return 1;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << drive::RunCommand(harness, line).dump() << std::endl;
    if (harness.QuitRequested()) break;
  }
  if (const std::string failure = harness.FailureReason(); !failure.empty()) {
    std::fprintf(stderr, "orebright-drive: %s\n", failure.c_str());
    return 1;
  }
  return 0;
}
