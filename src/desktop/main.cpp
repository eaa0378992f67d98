// orebright: the game in a desktop window.
#include <cstdio>
#include <exception>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "desktop/demo_app.h"
#include "desktop/host.h"
#include "desktop/options.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Blocks of 128 KB and more (decoded pictures, the renderer's textures and buffers) go back to
  // the system when freed. Left to itself the allocator raises that bound to the largest block
  // freed so far, and the pictures decoded at loading then leave some 17 MB of holes in a heap
  // that cannot shrink.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
