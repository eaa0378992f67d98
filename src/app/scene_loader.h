#pragma once
// The scenes of the package, by index: 0 is the start scene, 1 the game scene. A scene is a
// single-asset bundle holding one template. Loading one destroys every root that is not kept
// across scenes, holds the bundles the scene depends on, and builds the scene's tree; the
// background form reads the file on a thread of its own and builds the tree on the main thread
// once it is read. One per run, made by the app.
#include <memory>
#include <string>

#include "engine/scene/bundle_file.h"

namespace engine {
class SceneLoad;
}

namespace GameProject {

class SceneLoader;

// A scene read in the background. Polling it on the main thread builds the scene once read.
class AsyncSceneLoad {
 public:
  AsyncSceneLoad(SceneLoader& loader, int index);
  ~AsyncSceneLoad();

  // 0 to 1; 1 once the scene is built.
  float progress();
  // True from the poll that built the scene (or found it could not be read) on.
  bool isDone();

 private:
  SceneLoader& loader_;
  int index_;
  std::unique_ptr<engine::SceneLoad> load_;
  bool done_ = false;
};

class SceneLoader {
 public:
  static constexpr int kSceneCount = 2;

  // The run's loader, or nullptr when no app runs.
  static SceneLoader* Find();
  static SceneLoader& GetInstance();
  SceneLoader();
  ~SceneLoader();

  // The bundle key of a scene; empty for an index that names none.
  static std::string KeyOf(int index);

  // Loads and builds the scene at once; false with a reason when it cannot.
  bool LoadScene(int index, std::string& error);
  // Starts reading the scene in the background; the operation lives until the next one.
  AsyncSceneLoad& LoadSceneAsync(int index);

  // The scene built last, -1 before the first.
  int current_scene() const { return current_index_; }

 private:
  friend class AsyncSceneLoad;
  bool Activate(int index, std::unique_ptr<engine::BundleData> bundle, std::string& error);

  std::unique_ptr<engine::BundleData> current_;
  std::unique_ptr<engine::BundleData> previous_;  // freed with the next scene, after its nodes
  std::string current_key_;
  int current_index_ = -1;
  std::unique_ptr<AsyncSceneLoad> pending_;
};

}  // namespace GameProject
