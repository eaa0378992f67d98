#pragma once
// A small island built in code: the scene's markers under "CollectRoot" (camera, routes, ground
// with chest anchors, mountains and grow curves, text points, the two dragons), chest, text and
// coin-effect models in the model cache, and a player state on a fresh save. StartScene runs the
// bridge's start-up on it as the game does. Messages the scene sends are recorded.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/asset_data.h"
#include "engine/scene/world.h"
#include "framework/user_file_data.h"
#include "merge/state/player_state_fixture.h"

namespace CollectLogic {
class CameraRotate;
class CameraSceneInput;
class ChestBoxBase;
class CollectNewScene;
class MergeLogicManager;
}  // namespace CollectLogic

namespace mining_test {

// Shapes of the island; each test changes what it needs before StartScene.
struct IslandShape {
  std::vector<std::string> routeNames{"1", "2", "3"};
  int dragonCount = 2;      // units under the flock, and its mMaxDragonCount
  int flightVariants = 2;   // "Gaming"/"Circle"/"Back" 1..this
  int dragonPasses = 2;     // the flock's mWorkTime
  float flightSeconds = 1;  // every flight clip's length
};

class MiningTest : public merge_test::PlayerStateTest {
 protected:
  MiningTest();
  ~MiningTest() override;

  // The island as a node tree (before StartScene a test may cut it about).
  nlohmann::json& Island() { return island_; }
  // A node of the island's description by its path below "CollectRoot".
  nlohmann::json& IslandNode(const std::string& path);
  // Removes a node of the description.
  void RemoveIslandNode(const std::string& path);
  // The animation events of the lake dragon's route (ToBox at 2 s, ToFinish at 5 s of 6 s).
  void ReplaceRouteEvents(std::vector<engine::ClipEvent> events);

  // Builds the island and runs the scene start-up on a save that `before` may fill; the player is
  // at `level`, past the tutorial unless the save says otherwise.
  void StartScene(int level = 7,
                  const std::function<void(GameFrameWork::UserFileData&)>& before = {});
  // The same, expecting the start-up to stop; the error's text.
  std::string StartSceneFails();
  // Ends this run and forgets the island, so that the next StartScene begins afresh.
  void EndRun();

  CollectLogic::CollectNewScene& scene();
  CollectLogic::MergeLogicManager& bridge();
  engine::Node& Root() { return *root_; }
  engine::Node& Find(const std::string& path);

  // Frames as the game runs them: the bridge, then the world's step.
  void Frame(float dt = kStep);
  void Run(float seconds, float dt = kStep);

  // Places a chest the way a worker's draw does, then lets it pop in and become tappable.
  CollectLogic::ChestBoxBase& PlaceChest(int type, int slot, bool waitUntilTappable = true);

  // Every broadcast of the scene's outgoing messages, as "NAME args".
  std::vector<std::string> sent;
  std::vector<double> earned;

  static constexpr float kStep = 1.0f / 60;
  IslandShape shape;
  // Whether the save holds the sound and music switches (both on).
  bool saveSwitches = true;
  // Replacements of the chest (every type) and floating-text models; null keeps the fixture's.
  nlohmann::json chestModel;
  nlohmann::json textModel;

 private:
  void BuildIsland();
  void AddAssets();
  void Listen();

  nlohmann::json island_;
  engine::Node* root_ = nullptr;
  std::deque<engine::ClipData> clips_;
  std::deque<engine::ControllerData> controllers_;
  std::deque<engine::NodeData> templates_;
  engine::AudioData music_;
  engine::ClipData* routeClip_ = nullptr;
};

}  // namespace mining_test
