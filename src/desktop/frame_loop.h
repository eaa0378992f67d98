#pragma once
// The frames of a started game, until the quit event (closing the window, SIGINT, SIGTERM).
//
// Each frame: plug-in answers; touches and keys; pause and resume (while the window is away the
// game sleeps in the event queue, using no CPU); the wall clock, read once; App::BeforeStep,
// World::Step and the sound's flush; painting and the swap; then a wait that holds the game to
// 60 frames a second. With a game speed of N, each frame plays N steps of a 60th of a second on
// a clock of the game's own that starts at the wall clock's reading, for measuring long runs.
// The window gets its icon once the first frame is on the screen.
#include "desktop/frame_pacer.h"
#include "desktop/input_router.h"
#include "desktop/lifecycle.h"
#include "desktop/options.h"
#include "desktop/screen_painter.h"
#include "engine/input/input.h"
#include "engine/runtime/app.h"
#include "engine/scene/world.h"

namespace QuillonGame::Tools {
class PluginBridge;
}

namespace desktop {

class MixerFeed;
class StandinPlugin;
class Window;

// What a run is made of; all borrowed for the loop's life.
struct RunParts {
  const HostOptions& options;
  Window& window;
  ScreenPainter& painter;
  MixerFeed* sound;  // nullptr: silent
  StandinPlugin& plugin;
  QuillonGame::Tools::PluginBridge& bridge;
  engine::World& world;
  engine::App& app;
};

class FrameLoop {
 public:
  explicit FrameLoop(const RunParts& parts);
  void Run();

 private:
  // What a frame's own work took (all but the wait): the step (with the plug-in's answers,
  // input and sound), the painting (the draw list and the GL calls) and the swap, which waits
  // for the drawing to be done.
  struct FrameTimes {
    FramePacer::Clock::duration work, step, paint, swap;
  };
  // Averages of the frames' times, and each slow frame on its own, for measuring.
  class Stats {
   public:
    void Add(const FrameTimes& frame, const PaintStats& paint);

   private:
    int count_ = 0;
    double sum_ = 0, step_ = 0, paint_ = 0, swap_ = 0, max_ = 0;
  };

  // This frame's events; false on the quit event.
  bool DeliverEvents();
  // Sleeps in the event queue until the window is back; false on the quit event.
  bool WaitWhileAway();
  // The local wall clock, or the game's own clock when it plays faster.
  double WallClock() const;

  RunParts parts_;
  engine::Input& input_;
  InputRouter router_;
  Lifecycle lifecycle_;
  FramePacer pacer_;
  Stats stats_;
  double game_clock_ = 0;
  bool painted_ = false;
};

}  // namespace desktop
