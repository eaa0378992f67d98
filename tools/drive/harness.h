#pragma once
// The real game on a virtual clock at 60 frames a second, with its real content and save files,
// driven by calls instead of a window. The driver and the whole-game tests both stand on it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/runtime/app.h"
#include "engine/scene/world.h"

namespace desktop {
class StandinPlugin;
}
namespace QuillonGame::Tools {
class PluginBridge;
}

namespace drive {

struct HarnessOptions {
  std::string data_dir;
  std::string package_dir;
  engine::Vec2 screen{1080, 1920};
  double clock = -1;  // local wall clock at start, seconds since 1970; < 0: now
  bool manual_plugin = false;
};

// One node as `find` reports it: the centre of its rectangle (or where the scene camera sees
// it) in screen pixels from the bottom left, and its text and sprite where it has them.
struct FoundNode {
  engine::Vec2 position{0};
  std::optional<std::string> text;
  std::optional<std::string> sprite;
};

struct ShotResult {
  int draws = 0;
  int triangles = 0;
};

class Harness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit Harness(HarnessOptions options);
  ~Harness();  // quits the game in good order

  // Makes the world and starts the game; false with one clear message when it cannot.
  bool Start(std::string& error);

  void Frame();
  void Wait(double seconds);
  void Down(int finger, engine::Vec2 position);
  void Move(int finger, engine::Vec2 position);
  void Up(int finger);
  // Down and up on a point: two frames.
  void Tap(engine::Vec2 position);
  // Finger 0 from one point to another over a quarter of a second.
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Back();
  // Home key and pause; the clock moves on; resume; one frame. Without the Home key it is a
  // pause the plug-in did not report (the system took the game away).
  void Away(double seconds, bool home_key = true);

  // Every active node whose path matches, in tree order. PATH is names joined by '/', each
  // searched at any depth below the last.
  std::vector<FoundNode> Find(std::string_view path) const;
  // Draws the frame at the screen's size into a PNG file.
  std::optional<ShotResult> Shot(const std::string& file, std::string& error);

  // The saved value of a key as text, from the save store; nothing when it was never saved or
  // the game has no save store yet.
  std::optional<std::string> SavedValue(const std::string& key) const;

  // The plug-in calls a method of the game with a text; false with a reason when it cannot.
  bool Answer(const std::string& method, const std::string& text, std::string& error);
  // The plug-in calls since the last time: [{"method", "args"}].
  nlohmann::json TakeCalls();

  // The game asked to end (its exit dialog); frames no longer step it.
  bool QuitRequested() const { return app_ && app_->QuitRequested(); }
  // Why the game stopped itself; empty when it did not, or the player ended it.
  std::string FailureReason() const { return app_ ? app_->FailureReason() : std::string(); }

  engine::World& world() { return *world_; }
  std::size_t LiveTweens() const;
  const HarnessOptions& options() const { return options_; }
  double wall_clock() const { return wall_clock_; }

 private:
  void BeginFrame();
  void EndFrame();

  HarnessOptions options_;
  engine::DataFolderLock data_lock_;
  // Declared before the world: the bridge outlives it.
  std::unique_ptr<desktop::StandinPlugin> plugin_;
  std::unique_ptr<QuillonGame::Tools::PluginBridge> bridge_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::App> app_;
  double wall_clock_ = 0;
  engine::Vec2 last_position_[16]{};
};

// Frames until the game is in front of the player (the loading screen has handed over to the
// board), at most ten seconds of them; false when it never is.
bool RunUntilInGame(Harness& game);

// A point of the island in the default view, above the board: where an item dragged to it goes to
// work.
inline engine::Vec2 IslandPoint(const Harness& game) {
  const engine::Vec2 screen = game.options().screen;
  return {screen.x * 0.5f, screen.y * 0.8f};
}

// Names joined by '/', each matched at any depth below the last.
bool PathMatches(const engine::Node& node, std::string_view path);

}  // namespace drive
