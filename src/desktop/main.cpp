// orebright: the game in a desktop window.
#include <cstdio>
#include <exception>

#include "desktop/demo_app.h"
#include "desktop/host.h"
#include "desktop/options.h"

int main(int argc, char** argv) {
  desktop::HostOptions options;
  const desktop::ParseResult parsed = desktop::ParseHostOptions(argc, argv, options);
  if (parsed.exit_code) {
    if (!parsed.error.empty()) std::fprintf(stderr, "orebright: %s\n", parsed.error.c_str());
    if (!parsed.help.empty()) std::fputs(parsed.help.c_str(), stdout);
    return *parsed.exit_code;
  }
  try {
    return desktop::RunHost(options, [&options] {
      return options.demo ? desktop::CreateDemoApp() : engine::CreateGameApp();
    });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orebright: %s\n", e.what());
    return 1;
  }
}
