/*
 * Reads and decodes a bundle on a thread of its own, while a count shared by the whole process
 * lets WaitForAll block until no load is running. Run writes the result and error before it sets
 * done_, and Take joins the thread before touching them, so they need no lock.
 */
#include "engine/runtime/scene_load.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct InFlight {
  std::mutex mutex;
  std::condition_variable finished;
  int count = 0;
};

InFlight& Loads() {
  static InFlight loads;
  return loads;
}

}  // namespace

void SceneLoad::WaitForAll() {
  InFlight& loads = Loads();
  std::unique_lock lock(loads.mutex);
  loads.finished.wait(lock, [&] { return loads.count == 0; });
}

SceneLoad::SceneLoad(const Package& package, std::string key) : key_(std::move(key)) {
  // A refused key is done at once, without a thread or a count; Take then gives nullptr and this
  // error.
  if (key_.find("..") != std::string::npos) {
    error_ = "not a bundle key: " + key_;
    done_ = true;
    return;
  }
  {
    // Counted before the thread starts, so that Run's decrement always follows its increment.
    std::lock_guard lock(Loads().mutex);
    ++Loads().count;
  }
  thread_ = std::thread(&SceneLoad::Run, this, package.PathOf(key_));
}

SceneLoad::~SceneLoad() {
  if (thread_.joinable()) thread_.join();
}

void SceneLoad::Run(std::string path) {
  std::vector<std::uint8_t> bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    if (size > 0) {
      bytes.resize(static_cast<size_t>(size));
      constexpr size_t kChunk = 256 * 1024;
      size_t read = 0;
      while (read < bytes.size()) {
        const size_t n =
            std::fread(bytes.data() + read, 1, std::min(kChunk, bytes.size() - read), f);
        if (n == 0) break;
        read += n;
        // Reading fills the first nine tenths: 256 KiB of a 512 KiB file gives 0.45.
        progress_ = 0.9f * static_cast<float>(read) / static_cast<float>(bytes.size());
      }
      bytes.resize(read);
    }
    std::fclose(f);
    result_ = DecodeBundle(bytes, path, error_);
  } else {
    error_ = "cannot read " + path;
  }
  progress_ = 1;
  done_ = true;
  InFlight& loads = Loads();
  std::lock_guard lock(loads.mutex);
  // Lowered after done_ is set, so loads WaitForAll waited for already report done.
  --loads.count;
  loads.finished.notify_all();
}

std::unique_ptr<BundleData> SceneLoad::Take(std::string& error) {
  if (thread_.joinable()) thread_.join();
  error = error_;
  return std::move(result_);
}

}  // namespace engine
