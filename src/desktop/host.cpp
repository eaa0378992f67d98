#include "desktop/host.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "desktop/frame_pacer.h"
#include "desktop/input_router.h"
#include "desktop/lifecycle.h"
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

using Clock = std::chrono::steady_clock;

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

// Averages of the time a frame's own work takes (events, step, painting, swap), for measuring.
class FrameStats {
 public:
  static constexpr int kFrames = 120;
  void Add(Clock::duration work, const PaintStats& paint) {
    const double ms = std::chrono::duration<double, std::milli>(work).count();
    sum_ += ms;
    max_ = std::max(max_, ms);
    if (++count_ < kFrames) return;
    engine::LogInfo(
        fmt::format("frames take {:.2f} ms on average, {:.2f} ms at most; {} draws, "
                    "{} triangles",
                    sum_ / count_, max_, paint.draws, paint.triangles));
    *this = {};
  }

 private:
  int count_ = 0;
  double sum_ = 0, max_ = 0;
};

// Frames of a started app until the quit event.
class Runner {
 public:
  Runner(const HostOptions& options, Window& window, ScreenPainter& painter, MixerFeed* sound,
         StandinPlugin& plugin, QuillonGame::Tools::PluginBridge& bridge, engine::World& world,
         engine::App& app)
      : options_(options),
        window_(window),
        painter_(painter),
        sound_(sound),
        bridge_(bridge),
        world_(world),
        app_(app),
        input_(world.System<engine::Input>()),
        router_(options.screen),
        lifecycle_(app, world, [&plugin, &bridge, &world] {
          plugin.PressHome();
          bridge.DeliverAnswers(world.time());
        }) {}

  void Run() {
    Clock::time_point last_start = Clock::now();
    while (true) {
      const Clock::time_point start = Clock::now();
      const float dt = std::chrono::duration<float>(start - last_start).count();
      last_start = start;

      // Plug-in answers, then pause or resume, then touches.
      bridge_.DeliverAnswers(world_.time());
      input_.BeginFrame();
      router_.BeginFrame(input_);
      if (!DeliverEvents()) return;
      if (window_.Away()) {
        lifecycle_.Minimise(LocalWallClock());
        router_.CancelAll();
        if (sound_) sound_->SetPaused(true);
        if (!WaitWhileAway()) return;
        if (sound_) sound_->SetPaused(false);
        lifecycle_.Restore(LocalWallClock());
        pacer_.Reset();
        last_start = Clock::now();
        continue;
      }

      lifecycle_.BeginFrame(LocalWallClock());
      app_.BeforeStep(world_);
      world_.Step(dt);
      world_.System<engine::AudioSystem>().Flush();
      int width = 0, height = 0;
      window_.DrawableSize(width, height);
      const PaintStats paint = painter_.Paint(world_, window_.DrawableLetterbox(), height);
      window_.Swap();

      const Clock::time_point done = Clock::now();
      if (options_.frame_stats) stats_.Add(done - start, paint);
      std::this_thread::sleep_until(pacer_.NextStart(done));
    }
  }

 private:
  // This frame's events; false on the quit event.
  bool DeliverEvents() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.sdl(), &width, &height);
    const WindowView view{window_.WindowLetterbox(), width, height};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return false;
      router_.Handle(event, view, input_);
    }
    return true;
  }

  // Sleeps in the event queue, using no CPU, until the window is back; false on the quit event.
  bool WaitWhileAway() {
    while (window_.Away()) {
      SDL_Event event;
      if (!SDL_WaitEvent(&event)) {
        SDL_Delay(100);  // a broken queue is no reason to spin
        continue;
      }
      // Touches and keys meant for a window in the background are dropped.
      if (event.type == SDL_QUIT) return false;
    }
    return true;
  }

  const HostOptions& options_;
  Window& window_;
  ScreenPainter& painter_;
  MixerFeed* sound_;  // nullptr: silent
  QuillonGame::Tools::PluginBridge& bridge_;
  engine::World& world_;
  engine::App& app_;
  engine::Input& input_;
  InputRouter router_;
  Lifecycle lifecycle_;
  FramePacer pacer_;
  FrameStats stats_;
};

}  // namespace

int RunHost(const HostOptions& options, const AppFactory& make_app) {
  std::string error;
  // What cannot work is told before a window opens.
  if (!engine::Package::Open(options.package_dir, error)) return Fail(error);
  engine::DataFolderLock lock;
  if (engine::FileStatus held = lock.Acquire(options.data_dir); !held) return Fail(held.error);

  SdlVideo video;
  if (!video.Start(error)) return Fail(error);
  QuitSignals signals;
  if (!signals.Start(error)) return Fail(error);
  std::unique_ptr<Window> window = Window::Open(options.screen, error);
  if (!window) return Fail(error);
  std::unique_ptr<ScreenPainter> painter = ScreenPainter::Create(error);
  if (!painter) return Fail(error);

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

  std::unique_ptr<engine::App> app = make_app();
  const engine::AppContext context{options.package_dir, options.data_dir, options.screen};
  bool ran = false;
  try {
    if (app->Start(*world, context, error)) {
      Runner(options, *window, *painter, sound.get(), *plugin, *bridge, *world, *app).Run();
      app->Quit(*world);
      ran = true;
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
