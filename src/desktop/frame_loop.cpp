#include "desktop/frame_loop.h"

#include <SDL.h>
#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "desktop/mixer_feed.h"
#include "desktop/standin_plugin.h"
#include "desktop/wall_clock.h"
#include "desktop/window.h"
#include "desktop/window_icon.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "platform_sdk/bridge/plugin_bridge.h"

namespace desktop {
namespace {

using Clock = FramePacer::Clock;
// The averages are told every 120 frames, or every second of frames' work when frames are slow.
constexpr int kStatsFrames = 120;
constexpr double kStatsMs = 1000;
// A frame this long is told on its own: at 60 frames a second it is a visible stutter.
constexpr double kSlowFrameMs = 34;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
constexpr float kGameStep = 1.0f / 60;

// Seconds since the process began, as the system counts them (to a hundredth); < 0 when unknown.
double SecondsSinceLaunch() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the name, which stands in parentheses; the start time is the 22nd field.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int number = 3; number < 22; ++number) fields >> field;
  long long ticks = 0;
  if (!(fields >> ticks)) return -1;
  timespec now{};
  ::clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 -
         static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace

FrameLoop::FrameLoop(const RunParts& parts)
    : parts_(parts),
      input_(parts.world.System<engine::Input>()),
      router_(parts.options.screen),
      lifecycle_(parts.app, parts.world,
                 [&plugin = parts.plugin, &bridge = parts.bridge, &world = parts.world] {
                   plugin.PressHome();
                   bridge.DeliverAnswers(world.time());
                 }) {}

double FrameLoop::WallClock() const {
  return parts_.options.game_speed > 1 ? game_clock_ : LocalWallClock();
}

void FrameLoop::Run() {
  engine::World& world = parts_.world;
  const int speed = parts_.options.game_speed;
  game_clock_ = LocalWallClock();
  // The first frame after a start or a pause steps as long as a frame.
  Clock::time_point last_start = Clock::now() - FramePacer::kPeriod;
  while (true) {
    const Clock::time_point start = Clock::now();
    const float dt =
        speed > 1 ? kGameStep : std::chrono::duration<float>(start - last_start).count();
    last_start = start;

    parts_.bridge.DeliverAnswers(world.time());
    input_.BeginFrame();
    router_.BeginFrame(input_);
    if (!DeliverEvents()) return;
    if (parts_.window.Away()) {
      lifecycle_.Minimise(WallClock());
      router_.CancelAll();
      if (parts_.sound) parts_.sound->SetPaused(true);
      if (!WaitWhileAway()) return;
      if (parts_.sound) parts_.sound->SetPaused(false);
      lifecycle_.Restore(WallClock());
      pacer_.Reset();
      last_start = Clock::now() - FramePacer::kPeriod;
      continue;
    }

    // A faster game plays whole steps on its own clock; the frame's events reach the first.
    for (int step = 0; step < speed; ++step) {
      if (step > 0) {
        parts_.bridge.DeliverAnswers(world.time());
        input_.BeginFrame();
      }
      game_clock_ += kGameStep;
      lifecycle_.BeginFrame(WallClock());
      parts_.app.BeforeStep(world);
      world.Step(dt);
      if (parts_.app.QuitRequested()) return;
      world.System<engine::AudioSystem>().Flush();
    }
    const Clock::time_point stepped = Clock::now();
    int width = 0, height = 0;
    parts_.window.DrawableSize(width, height);
    const PaintStats paint = parts_.painter.Paint(world, parts_.window.DrawableLetterbox(), height);
    const Clock::time_point painted = Clock::now();
    parts_.window.Swap();
    if (!painted_) {
      if (parts_.options.frame_stats) {
        engine::LogInfo(fmt::format("the first frame is on the screen {:.2f} s after launch",
                                    SecondsSinceLaunch()));
      }
      // Decoding the icon need not hold up the first frame.
      SetWindowIcon(parts_.window.sdl(), parts_.options.package_dir);
    }
    painted_ = true;

    const Clock::time_point done = Clock::now();
    if (parts_.options.frame_stats) {
      stats_.Add({done - start, stepped - start, painted - stepped, done - painted}, paint);
    }
    std::this_thread::sleep_until(pacer_.NextStart(done));
  }
}

bool FrameLoop::DeliverEvents() {
  int width = 0, height = 0;
  SDL_GetWindowSize(parts_.window.sdl(), &width, &height);
  const WindowView view{parts_.window.WindowLetterbox(), width, height};
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    router_.Handle(event, view, input_);
  }
  return true;
}

bool FrameLoop::WaitWhileAway() {
  while (parts_.window.Away()) {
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

void FrameLoop::Stats::Add(const FrameTimes& frame, const PaintStats& paint) {
  const double ms = Ms(frame.work);
  if (ms > kSlowFrameMs) {
    engine::LogInfo(fmt::format("a slow frame: {:.2f} ms (step {:.2f}, paint {:.2f}, swap {:.2f})",
                                ms, Ms(frame.step), Ms(frame.paint), Ms(frame.swap)));
  }
  sum_ += ms;
  step_ += Ms(frame.step);
  paint_ += Ms(frame.paint);
  swap_ += Ms(frame.swap);
  max_ = std::max(max_, ms);
  if (++count_ < kStatsFrames && sum_ < kStatsMs) return;
  engine::LogInfo(fmt::format(
      "frames take {:.2f} ms on average (step {:.2f}, paint {:.2f}, swap {:.2f}), {:.2f} ms at "
      "most; {} draws, {} triangles",
      sum_ / count_, step_ / count_, paint_ / count_, swap_ / count_, max_, paint.draws,
      paint.triangles));
  *this = {};
}

}  // namespace desktop
