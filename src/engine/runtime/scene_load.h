#pragma once
// Loads a bundle in the background, for scenes: the file is read and decoded on a thread of its
// own with progress, and handed over on the main thread once done. Building the scene's tree
// from it (World::Instantiate) is the caller's, on the main thread.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/runtime/package.h"

namespace engine {

class SceneLoad {
 public:
  SceneLoad(const Package& package, std::string key);
  ~SceneLoad();  // waits for the thread
  SceneLoad(const SceneLoad&) = delete;
  SceneLoad& operator=(const SceneLoad&) = delete;

  const std::string& key() const { return key_; }
  // 0..1: the share of the file read, then 1 when decoded.
  float progress() const { return progress_.load(); }
  bool done() const { return done_.load(); }
  // Once done: the decoded bundle, or nullptr with error filled. Callable once.
  std::unique_ptr<BundleData> Take(std::string& error);

  // Blocks until every load of the process has finished reading. A host on a virtual clock calls
  // it before each frame, so that a load always ends in the frame after it began and a run can
  // be repeated exactly; a host on the real clock never does.
  static void WaitForAll();

 private:
  void Run(std::string path);
  std::string key_;
  std::atomic<float> progress_{0};
  std::atomic<bool> done_{false};
  std::unique_ptr<BundleData> result_;
  std::string error_;
  std::thread thread_;
};

}  // namespace engine
