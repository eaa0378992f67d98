// The real program killed at random moments of play, again and again: while it starts, while the
// player turns the island, and while the player switches the sound on and off in the settings.
// Each next start must find a whole save the player really had, at most a second old.
//
// What the player had is read as it goes: the save file on the disk (each version as it comes),
// and the game's own log, which reports each switch of the sound when the game makes it. A switch
// the log reported more than a second before the kill must be in the save the next start finds.
//
// OREBRIGHT_KILLS sets the number of kills (a few by default), OREBRIGHT_KILL_SEED the seed.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop/child_process.h"
#include "desktop/x_display.h"
#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "framework/save_file_format.h"
#include "framework/user_file_data.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

namespace Format = GameFrameWork::SaveFileFormat;
using Clock = std::chrono::steady_clock;
using desktop_testing::Seconds;

constexpr double kClock = 1700000000;
using testing_support::kTutorialDone;
constexpr engine::Vec2 kScreen{540, 960};
constexpr Seconds kMostAge{1.0};
constexpr const char* kSoundKey = "id_11";

int Kills() {
  const char* text = std::getenv("OREBRIGHT_KILLS");
  return text != nullptr ? std::max(1, std::atoi(text)) : 3;
}
std::uint32_t Seed() {
  const char* text = std::getenv("OREBRIGHT_KILL_SEED");
  return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 7;
}

// The key the game scrambles its save with, from its settings.
std::string ScrambleKey() {
  std::ifstream in(std::string(OREBRIGHT_CONTENT_DIR) + "/resources/Settings/GameSettings.json");
  return nlohmann::json::parse(in, nullptr, false).value("save_scramble_key", "");
}

// The save as the next start reads it: its records, or nothing when it is not whole.
std::optional<std::vector<Format::Record>> ReadSave(const std::string& path,
                                                    const std::string& key) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::vector<Format::Record>{};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Format::Scramble(bytes, key);
  Format::ParsedText parsed = Format::ParseText(bytes, path);
  if (!parsed.framed) return std::nullopt;
  return parsed.records;
}
std::string ValueOf(const std::vector<Format::Record>& records, const std::string& key) {
  for (const Format::Record& r : records) {
    if (r.key == key) return r.value;
  }
  return "";
}

class Killed : public ::testing::Test {
 protected:
  // A returning player, made through the harness; and where the settings button and the sound
  // switch are.
  void MakeSave() {
    std::unique_ptr<drive::Harness> game;
    testing_support::StartOverSave(
        game, testing_support::PlayOptions(data_, kClock, kScreen),
        [](GameFrameWork::UserFileData& save) {
          save.SetIntForKey("id_14", kTutorialDone);
          save.SetIntForKey("id_2_0", 8);
          save.SetBoolForKey(kSoundKey, true);
          // No item earns, so no offline reward stands in front of the settings at a start.
          save.SetStringForKey("id_3_0",
                               "10*0-10*0-10*0-10*0,10*0-10*0-10*0-10*0,10*0-10*0-0*0-0*0");
        },
        1);
    ASSERT_FALSE(HasFatalFailure());
    set_button_ = game->Find("Gamemainlayer/setbt").at(0).position;
    game->Tap(set_button_);
    game->Wait(1);
    sound_button_ = game->Find("SetLayer/soundbt").at(0).position;
    game->Tap(game->Find("SetLayer/closebt").at(0).position);
    game->Wait(1);
  }

  // Where the window shows a point of the game's screen (from its bottom left).
  std::vector<std::string> At(engine::Vec2 p) const {
    const double scale = std::min(size_.width / kScreen.x, size_.height / kScreen.y);
    const double left = (size_.width - scale * kScreen.x) / 2;
    const double top = (size_.height - scale * kScreen.y) / 2;
    return {std::to_string(static_cast<int>(left + p.x * scale)),
            std::to_string(static_cast<int>(top + (kScreen.y - p.y) * scale))};
  }
  bool Click(engine::Vec2 p) {
    const std::vector<std::string> at = At(p);
    return display_->Xdotool({"mousemove", "--window", window_, at[0], at[1], "click", "1"});
  }
  // A slow drag across the island, which turns the view.
  bool DragOnTheIsland() {
    const auto point = [&] {
      return engine::Vec2{static_cast<float>(Uniform(0.1, 0.9) * kScreen.x),
                          static_cast<float>(Uniform(0.65, 0.85) * kScreen.y)};
    };
    const engine::Vec2 from = point(), to = point();
    std::vector<std::string> a = At(from), b = At((from + to) * 0.5f), c = At(to);
    return display_->Xdotool({"mousemove", "--window", window_, a[0], a[1], "mousedown", "1",
                              "mousemove", "--window", window_, b[0], b[1], "sleep",     "0.05",
                              "mousemove", "--window", window_, c[0], c[1], "sleep",     "0.05",
                              "mouseup",   "1"});
  }
  int Below(std::size_t n) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_);
  }
  double Uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random_);
  }

  // What the save file and the log say now; new versions and switches are stamped with the time
  // they are first seen.
  void Look(desktop_testing::ChildProcess& game) {
    game.WaitForLine("\x01", Seconds(0.005));
    const std::string& err = game.err();
    for (std::size_t end; (end = err.find('\n', read_)) != std::string::npos; read_ = end + 1) {
      const std::string_view line(err.data() + read_, end - read_);
      if (line.find("Setting_SoundOn") != std::string_view::npos) {
        switches_.push_back({Clock::now(), "True"});
      } else if (line.find("Setting_SoundOff") != std::string_view::npos) {
        switches_.push_back({Clock::now(), "False"});
      } else if (line.find("gga_game_login") != std::string_view::npos) {
        logged_in_ = true;
      } else if (line.rfind("[error]", 0) == 0) {
        errors_.emplace_back(line);
      }
    }
    const auto save = ReadSave(save_path_, key_);
    if (save && !save->empty() && (seen_.empty() || seen_.back() != *save)) seen_.push_back(*save);
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::string data_ = folder_.File("data");
  std::string save_path_ = data_ + "/" + std::string(Format::fileName);
  std::string key_;
  std::unique_ptr<desktop_testing::XDisplay> display_;
  std::string window_;
  desktop_testing::XDisplay::Size size_;
  engine::Vec2 set_button_{0}, sound_button_{0};
  std::mt19937 random_;

  struct Switch {
    Clock::time_point seen;
    std::string value;
  };
  std::vector<Switch> switches_;
  std::vector<std::vector<Format::Record>> seen_;
  std::vector<std::string> errors_;
  std::size_t read_ = 0;
  bool logged_in_ = false;
};

TEST_F(Killed, EachNextStartFindsAWholeSaveThePlayerHadAtMostASecondOld) {
  ASSERT_NO_FATAL_FAILURE(MakeSave());
  key_ = ScrambleKey();
  ASSERT_EQ(ValueOf(ReadSave(save_path_, key_).value(), kSoundKey), "True");
  std::string error;
  display_ = desktop_testing::XDisplay::Start(error);
  ASSERT_TRUE(display_) << error;
  random_.seed(Seed());
  const int kills = Kills();
  int while_starting = 0, on_island = 0, in_settings = 0, checked = 0, unseen = 0;
  std::string sound = "True";  // what the last save held
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const auto first = ReadSave(save_path_, key_);
    ASSERT_TRUE(first.has_value()) << "the save is not whole";
    switches_.clear();
    seen_ = {*first};
    errors_.clear();
    read_ = 0;
    logged_in_ = false;
    desktop_testing::ChildProcess game(
        {OREBRIGHT_HOST_PROGRAM, "--package", testing_support::PackageFolder(), "--data-dir", data_,
         "--screen", "540x960"},
        {{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"WAYLAND_DISPLAY", ""}});
    const int phase = Below(10);  // 0: while it starts, 1-2: on the island, else in the settings
    const Clock::time_point launched = Clock::now();
    if (phase == 0) {
      const auto until =
          launched + std::chrono::duration_cast<Clock::duration>(Seconds(Uniform(0.05, 6)));
      while (Clock::now() < until) Look(game);
      ++while_starting;
    } else {
      window_ = display_->FindWindow("Orebright", Seconds(60)).value_or("");
      ASSERT_FALSE(window_.empty()) << game.err();
      size_ = display_->WindowSize(window_).value();
      while (!logged_in_ && Clock::now() - launched < Seconds(90)) Look(game);
      ASSERT_TRUE(logged_in_) << game.err();
      const auto until =
          Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(Uniform(0.5, 5)));
      if (phase <= 2) {
        while (Clock::now() < until) {
          ASSERT_TRUE(DragOnTheIsland());
          Look(game);
        }
        ++on_island;
      } else {
        ASSERT_TRUE(Click(set_button_));
        const auto opened = Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(1));
        while (Clock::now() < opened) Look(game);
        auto next = Clock::now();
        while (Clock::now() < until) {
          if (Clock::now() >= next) {
            ASSERT_TRUE(Click(sound_button_));
            next = Clock::now() +
                   std::chrono::duration_cast<Clock::duration>(Seconds(Uniform(0.4, 2.5)));
          }
          Look(game);
        }
        ++in_settings;
      }
    }
    const Clock::time_point killed = Clock::now();
    game.Signal(SIGKILL);
    ASSERT_EQ(game.WaitForExit(Seconds(30)), 128 + SIGKILL);
    Look(game);
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);

    const auto found = ReadSave(save_path_, key_);
    ASSERT_TRUE(found.has_value()) << "the next start finds a save that is not whole";
    // A version seen on the disk, or one written since the last look: the store writes only whole
    // frames of the game.
    const bool known = std::find(seen_.begin(), seen_.end(), *found) != seen_.end();
    if (!known) ++unseen;
    // The start loaded the save before: its first switch turns over what that held.
    if (!switches_.empty()) {
      EXPECT_NE(switches_.front().value, sound) << "the start did not load the last save";
    }
    // Every switch the game made more than a second before the kill, or a later one.
    std::set<std::string> allowed;
    std::size_t from = 0;
    for (std::size_t i = 0; i < switches_.size(); ++i) {
      if (killed - switches_[i].seen > kMostAge) from = i + 1;
    }
    if (from == 0) allowed.insert(sound);
    for (std::size_t i = from == 0 ? 0 : from - 1; i < switches_.size(); ++i) {
      allowed.insert(switches_[i].value);
    }
    const std::string now = ValueOf(*found, kSoundKey);
    EXPECT_TRUE(allowed.count(now) == 1)
        << "the save holds the sound " << now << " after " << switches_.size() << " switches";
    if (allowed.size() == 1) ++checked;
    sound = now;
  }
  std::printf(
      "%d kills, seed %u: %d while starting, %d on the island, %d in the settings (%d of "
      "them with a switch more than a second old to find); %d saves found were written after the "
      "last look\n",
      kills, Seed(), while_starting, on_island, in_settings, checked, unseen);
}

}  // namespace
