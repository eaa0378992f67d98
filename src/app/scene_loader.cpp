/*
 * Switches between the game's scenes, each stored as a bundle with a single template. LoadScene
 * reads the bundle and activates it in one call; LoadSceneAsync returns an AsyncSceneLoad that
 * reads in the background and activates when its owner polls it. Both ways end in Activate, which
 * removes the old scene, holds the new one's dependencies and builds it. The loader owns the
 * scene's data for as long as the world's assets refer to it.
 */
#include "app/scene_loader.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/runtime/package.h"
#include "engine/runtime/scene_load.h"
#include "engine/scene/world.h"
#include "framework/ab_manager_depend.h"
#include "framework/platform_services.h"
#include "framework/run_scope.h"

namespace GameProject {
namespace {

constexpr std::array<std::string_view, SceneLoader::kSceneCount> kSceneKeys = {
    "single/scenes/StartScene",
    "single/scenes/GameScene",
};

// Holds a bundle the scene needs, by its key ("multi/fonts").
void HoldDependency(const std::string& key) {
  using GameFrameWork::ABManagerDepend;
  // The root path is cut from the key, since LoadAssetBundle takes the bare name and a flag for
  // the kind. With the root "multi/", the key "multi/fonts" becomes "fonts" and true.
  const std::string_view multi = ABManagerDepend::MulAssetBundleRootPath;
  const std::string_view single = ABManagerDepend::SingleAssetBundleRootPath;
  if (key.starts_with(multi)) {
    ABManagerDepend::GetInstance().LoadAssetBundle(key.substr(multi.size()), true, false);
  } else if (key.starts_with(single)) {
    ABManagerDepend::GetInstance().LoadAssetBundle(key.substr(single.size()), false, false);
  } else {
    engine::LogError("A scene depends on " + key + ", which is not a bundle key");
  }
}

}  // namespace

AsyncSceneLoad::AsyncSceneLoad(SceneLoader& loader, int index) : loader_(loader), index_(index) {
  const engine::Package* package = GameFrameWork::GetPlatformServices().package;
  const std::string key = SceneLoader::KeyOf(index);
  if (package == nullptr || key.empty()) {
    engine::LogError("There is no scene " + std::to_string(index) + " to load");
    // Marked as done so that a caller polling for the end does not wait forever.
    done_ = true;
    return;
  }
  load_ = std::make_unique<engine::SceneLoad>(*package, key);
}

AsyncSceneLoad::~AsyncSceneLoad() = default;

// Goes through isDone first, so asking for the progress can also activate the scene.
float AsyncSceneLoad::progress() {
  if (isDone()) return 1;
  return load_ ? load_->progress() : 0.0f;
}

bool AsyncSceneLoad::isDone() {
  if (done_) return true;
  if (!load_ || !load_->done()) return false;
  // Set before the activation: building the scene runs component code, and a poll from there must
  // not take the bundle a second time. True therefore means finished, not succeeded.
  done_ = true;
  std::string error;
  std::unique_ptr<engine::BundleData> bundle = load_->Take(error);
  if (!bundle || !loader_.Activate(index_, std::move(bundle), error)) {
    engine::LogError("Scene " + std::to_string(index_) + " cannot be loaded: " + error);
  }
  return true;
}

SceneLoader* SceneLoader::Find() { return GameFrameWork::FindRunInstance<SceneLoader>(); }

SceneLoader& SceneLoader::GetInstance() { return GameFrameWork::RunInstance<SceneLoader>(); }

SceneLoader::SceneLoader() = default;

SceneLoader::~SceneLoader() {
  // The pending load goes first, as it refers back to this loader. The assets are then taken out
  // of the world before the data behind them is freed.
  pending_.reset();
  if (engine::World* world = engine::World::Current(); world && !current_key_.empty()) {
    world->assets().RemoveBundle(current_key_);
  }
}

std::string SceneLoader::KeyOf(int index) {
  // An empty key is the sign for an unknown scene, and both ways of loading check for it.
  if (index < 0 || index >= kSceneCount) return {};
  return std::string(kSceneKeys[index]);
}

bool SceneLoader::LoadScene(int index, std::string& error) {
  const engine::Package* package = GameFrameWork::GetPlatformServices().package;
  const std::string key = KeyOf(index);
  if (package == nullptr || key.empty()) {
    error = "there is no scene " + std::to_string(index);
    return false;
  }
  std::unique_ptr<engine::BundleData> bundle = package->ReadBundle(key, error);
  return bundle && Activate(index, std::move(bundle), error);
}

AsyncSceneLoad& SceneLoader::LoadSceneAsync(int index) {
  // Replaces any earlier load, so a reference from a previous call is no longer valid after this
  // one.
  pending_ = std::make_unique<AsyncSceneLoad>(*this, index);
  return *pending_;
}

bool SceneLoader::Activate(int index, std::unique_ptr<engine::BundleData> bundle,
                           std::string& error) {
  const std::string key = KeyOf(index);
  // Checked before anything is torn down, so a malformed bundle leaves the current scene standing.
  // A failed build further down does not: by then the old scene is gone.
  if (bundle->templates.size() != 1) {
    error = key + " holds " + std::to_string(bundle->templates.size()) +
            " templates instead of one scene";
    return false;
  }
  engine::World& world = *engine::World::Current();
  // Nodes kept across scenes, such as the loading screen, survive this call.
  world.DestroySceneRoots();
  if (!current_key_.empty()) world.assets().RemoveBundle(current_key_);
  // The replaced scene's data is kept until the next change, so anything still pointing into it
  // during this one stays valid.
  previous_ = std::move(current_);
  current_ = std::move(bundle);
  current_key_ = key;
  current_index_ = index;

  if (const engine::Package* package = GameFrameWork::GetPlatformServices().package) {
    // Dependencies and the scene's own assets are in place before Instantiate, since the nodes
    // being built refer to them.
    for (const std::string& dependency : package->DependenciesOf(key)) HoldDependency(dependency);
  }
  engine::AddBundleAssets(world.assets(), key, *current_);
  const auto& [name, root] = *current_->templates.begin();
  if (world.Instantiate(root, nullptr, key) == nullptr) {
    error = "the scene " + name + " does not build";
    return false;
  }
  return true;
}

}  // namespace GameProject
