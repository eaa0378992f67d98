#pragma once
// The game as a host runs it. A host (the desktop window, the driver, a test) makes the World,
// feeds it clock, input and screen size, and calls these around World::Step.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class World;

struct AppContext {
  std::string package_dir;  // the baked bundles
  std::string data_dir;     // the player's progress
  Vec2 screen_size{1080, 1920};
};

class App {
 public:
  virtual ~App() = default;
  // Registers the game's components, loads what the first frame needs and builds it. False with
  // one clear message when the game cannot run (a damaged package, an unwritable data folder).
  virtual bool Start(World& world, const AppContext& context, std::string& error) = 0;
  // The bundles (package keys) whose pictures the first frames show: a host may decode them on
  // another thread while its window opens, before Start.
  virtual std::vector<std::string> FirstPictureBundles() const { return {}; }
  // Called before each World::Step.
  virtual void BeforeStep(World& world) {}
  // The game goes to the background (Home key, minimised) and comes back.
  virtual void Pause(World& world) {}
  virtual void Resume(World& world) {}
  // The host is about to quit: write whatever is pending.
  virtual void Quit(World& world) {}
  // The player asked the game to end (its exit dialog). The host checks after each step, stops
  // stepping and quits in good order.
  virtual bool QuitRequested() const { return false; }
  // Why the game stopped itself (a damaged package found while loading); empty when the player
  // asked to end. A host reports it as its one line and exits with failure.
  virtual std::string FailureReason() const { return {}; }
};

// Made by the game library; a host calls it once per run.
std::unique_ptr<App> CreateGameApp();

}  // namespace engine
