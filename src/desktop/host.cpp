#include "desktop/host.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <future>

#include "desktop/frame_loop.h"
#include "desktop/mixer_feed.h"
#include "desktop/quit_signals.h"
#include "desktop/screen_painter.h"
#include "desktop/standin_plugin.h"
#include "desktop/wall_clock.h"
#include "desktop/window.h"
#include "engine/audio/audio_system.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/package.h"
#include "engine/scene/world.h"
#include "platform_sdk/bridge/plugin_bridge.h"

namespace desktop {
namespace {

int Fail(const std::string& line) {
  fmt::print(stderr, "orebright: {}\n", line);
  return 1;
}

constexpr const char* kNoDisplay =
    "No display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?)";

bool HasEnv(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

// SDL's video, started and stopped with the run.
class SdlVideo {
 public:
  bool Start(std::string& error) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Orebright");
    // QuitSignals handles them, in a way that also wakes a paused game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool named = asked && *asked;
    if (!named && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY")) {
      error = kNoDisplay;
      return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("Cannot open the display: ") + SDL_GetError();
      return false;
    }
    started_ = true;
    // Without a display SDL falls back on drivers that show nothing; a game nobody can see
    // would only hold the data folder. They still serve when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !named) {
      error = kNoDisplay;
      return false;
    }
    return true;
  }
  ~SdlVideo() {
    if (started_) SDL_Quit();
  }

 private:
  bool started_ = false;
};

// The window as the game opens it and nothing else, cleared and swapped each frame until it is
// closed: what any GL window costs on this system, for comparing the game with.
int RunEmptyWindow(Window& window) {
  while (true) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return 0;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    window.Swap();
    SDL_Delay(16);
  }
}

}  // namespace

int RunHost(const HostOptions& options, const AppFactory& make_app) {
  std::string error;
  // What cannot work is told before a window opens.
  const std::unique_ptr<engine::Package> package =
      engine::Package::Open(options.package_dir, error);
  if (!package) return Fail(error);
  engine::DataFolderLock lock;
  if (engine::FileStatus held = lock.Acquire(options.data_dir); !held) return Fail(held.error);

  SdlVideo video;
  if (!video.Start(error)) return Fail(error);
  QuitSignals signals;
  if (!signals.Start(error)) return Fail(error);
  // The pictures of the first frames decode while the window and its context are made.
  std::unique_ptr<engine::App> app = make_app();
  std::future<engine::PicturesAhead> pictures =
      std::async(std::launch::async, [&package, keys = app->FirstPictureBundles()] {
        return engine::DecodeBundlePictures(*package, keys);
      });
  std::unique_ptr<Window> window = Window::Open(options.screen, error);
  if (!window) return Fail(error);
  if (options.empty_window) return RunEmptyWindow(*window);
  std::unique_ptr<ScreenPainter> painter = ScreenPainter::Create(error);
  if (!painter) return Fail(error);
  painter->Adopt(std::move(pictures));

  // The plug-in and its road outlive the world.
  auto plugin = std::make_unique<StandinPlugin>(StandinOptions{options.data_dir, false});
  auto bridge = std::make_unique<QuillonGame::Tools::PluginBridge>(plugin.get());
  bridge->set_link_opener([](const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) {
      engine::LogWarning("Cannot open " + link + ": " + SDL_GetError());
    }
  });
  // Made before the world and closed after it, should anything unwind past the teardown below.
  std::unique_ptr<MixerFeed> sound = MixerFeed::Open(error);
  if (!sound) engine::LogInfo("No sound device (" + error + "): the game runs silent");
  auto world = std::make_unique<engine::World>(engine::WorldSettings{options.screen});
  engine::RegisterEngineTypes(world->types());
  world->System<engine::Input>();
  world->System<engine::AudioSystem>().set_feed(sound.get());
  world->set_wall_clock(LocalWallClock());

  const engine::AppContext context{options.package_dir, options.data_dir, options.screen};
  bool ran = false;
  try {
    if (app->Start(*world, context, error)) {
      FrameLoop({options, *window, *painter, sound.get(), *plugin, *bridge, *world, *app}).Run();
      app->Quit(*world);
      error = app->FailureReason();
      ran = error.empty();
    }
  } catch (const std::exception& e) {
    // The game's own callbacks are guarded by the engine; this is what escaped them.
    error = std::string("The game stopped: ") + e.what();
  }
  // Reverse order of making; the voices stop before the clips they play can go.
  world->System<engine::AudioSystem>().set_feed(nullptr);
  sound.reset();
  app.reset();
  world.reset();
  bridge.reset();
  plugin.reset();
  painter.reset();
  window.reset();
  return ran ? 0 : Fail(error);
}

}  // namespace desktop
