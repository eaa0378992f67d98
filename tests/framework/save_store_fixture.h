#pragma once
// A save store on a fresh data folder, with a disk that can be made to fail. Reopen() ends the
// run (which saves what is pending) and starts the next one on the same folder, as a restart of
// the game does.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/core/files_faulty.h"
#include "engine/core/key_value_store.h"
#include "engine/core/temp_folder.h"
#include "framework/save_file_format.h"
#include "framework/user_file_data.h"
#include "run_fixture.h"

namespace framework_test {

inline constexpr char kScrambleKey[] = "qzmbrew";

class SaveStoreTest : public RunTest {
 protected:
  ~SaveStoreTest() override { GameFrameWork::ResetForNewRun(); }

  // Starts a run on `folder` (the test's own by default).
  GameFrameWork::UserFileData& Open(std::chrono::milliseconds interval = std::chrono::hours(1),
                                    const std::string& at = {}) {
    const std::string dir = at.empty() ? folder_.path() : at;
    key_values_ = std::make_unique<engine::KeyValueStore>(faulty_, dir + "/prefs.json");
    GameFrameWork::PlatformServices services;
    services.files = &faulty_;
    services.key_values = key_values_.get();
    services.internal_path = [dir] { return dir; };
    services.save_scramble_key = kScrambleKey;
    services.save_interval = interval;
    GameFrameWork::SetPlatformServices(std::move(services));
    return GameFrameWork::UserFileData::GetInstance();
  }
  void Close() {
    GameFrameWork::ResetForNewRun();
    key_values_.reset();
  }
  GameFrameWork::UserFileData& Reopen(std::chrono::milliseconds interval = std::chrono::hours(1)) {
    Close();
    return Open(interval);
  }

  std::string SavePath(const std::string& at = {}) const {
    return (at.empty() ? folder_.path() : at) + "/userdata.dat";
  }
  // The save file's text, unscrambled; empty when there is none.
  std::string SaveText(const std::string& at = {}) {
    std::string bytes;
    if (!real_.ReadFile(SavePath(at), bytes)) return {};
    GameFrameWork::SaveFileFormat::Scramble(bytes, kScrambleKey);
    return bytes;
  }
  void WriteSaveText(std::string text) {
    GameFrameWork::SaveFileFormat::Scramble(text, kScrambleKey);
    ASSERT_TRUE(real_.WriteFile(SavePath(), text));
  }

  engine::test_support::TempFolder folder_;
  engine::RealFileSystem real_;
  engine::FaultyFileSystem faulty_{real_};
  std::unique_ptr<engine::KeyValueStore> key_values_;
};

}  // namespace framework_test
