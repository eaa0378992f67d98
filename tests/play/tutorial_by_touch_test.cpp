// A new player follows the tutorial by touch alone, on both screen shapes, from the first quick
// buy to the end: each step is done where its hint points, the player plays freely between the
// level-ups, and the saved step and the tutorial's analytics move on in order. Quitting, a long
// absence, the back key or a burst of stray touches at any saved step never strands the player.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop/child_process.h"
#include "desktop/x_display.h"
#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "framework/user_file_data.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"
#include "support/log_guard.h"
#include "support/play_game.h"
#include "tutorial_follower.h"

namespace {

using GameProject::MergeGlobalData;
using testing_support::Shape;

constexpr double kClock = 1700000000;
constexpr int kTutorialOver = play_support::TutorialFollower::kTutorialOver;
// Free play between two level-ups, in game seconds, before the test gives up.
constexpr double kFreePlayLimit = 40 * 60;

// What happens to the game at every saved step, before the player does that step.
enum class Upset { NONE, RESTART, THREE_HOURS_AWAY, BACK_KEY, STRAY_TOUCHES };

class TutorialByTouch : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override { Start(); }

  void Start() {
    testing_support::StartInGame(
        game_, testing_support::PlayOptions(folder_->path(), clock_, GetParam().screen), 1.0);
    follower_ = std::make_unique<play_support::TutorialFollower>(*game_);
    follower_->free_play_limit = kFreePlayLimit;
  }
  void Restart() {
    TakeEvents();
    clock_ = game_->wall_clock();
    follower_.reset();
    game_.reset();
    Start();
  }

  int Step() const { return follower_->Step(); }
  engine::Vec2 Screen() const { return GetParam().screen; }
  // A point in the scene part of the screen, away from the HUD.
  engine::Vec2 InScene() const { return {Screen().x * 0.3f, Screen().y * 0.8f}; }
  engine::Vec2 CellUnderHand() {
    engine::Vec2 cell{0, 0};
    EXPECT_TRUE(follower_->CellUnderHand(cell)) << "one hand at step " << Step();
    return cell;
  }
  void CloseWhatIsInFront() { follower_->CloseWhatIsInFront(); }

  // With OREBRIGHT_PICTURES set to a folder, a picture of the hint as the player sees it.
  void Picture(const std::string& name) {
    if (std::getenv("OREBRIGHT_PICTURES") == nullptr) return;
    game_->Wait(1.0);  // the spotlight settles
    testing_support::PictureIn("OREBRIGHT_PICTURES", *game_,
                               std::string(GetParam().name) + "_" + name);
  }

  // What the player sees of the saved step's hint, then the step done as the hint asks.
  void DoTheStep() {
    const int step = Step();
    SCOPED_TRACE("step " + std::to_string(step));
    if (step == 4 && !game_->Find("RoleDetialLayer").empty()) {
      EXPECT_TRUE(game_->Find("helphand").empty()) << "no hint while the new worker is shown";
    }
    CloseWhatIsInFront();
    char name[16];
    std::snprintf(name, sizeof name, "step%02d", step);
    Picture(name);
    switch (step) {
      case 5:
        EXPECT_FALSE(game_->Find("GuidecoinTip/tip_str_1").empty()) << "the coin tip";
        break;
      case 11:
      case 17:
      case 20:
      case 24:
        EXPECT_TRUE(game_->Find("helphand").empty()) << "free play shows no hint";
        break;
      case 12:
        EXPECT_EQ(game_->Find("GuideSwipeScene/hand").size(), 1u) << "the swipe overlay";
        break;
      case 14:
        EXPECT_EQ(game_->Find("GuideRotateScene/icon").size(), 1u) << "the pinch overlay";
        break;
      default:
        break;
    }
    const std::string trouble =
        follower_->DoTheStep([this](const std::string& moment) { Picture(moment); });
    ASSERT_EQ(trouble, "") << "board " << game_->SavedValue("id_3_0").value_or("") << ", in front "
                           << int(MergeGlobalData::GetInstance().CurLayerIndex) << ", coins "
                           << MergeGlobalData::GetInstance().GetPlayerCoins().GetShowPrice();
  }

  void UpsetTheGame(Upset upset) {
    switch (upset) {
      case Upset::NONE:
        break;
      case Upset::RESTART:
        Restart();
        break;
      case Upset::THREE_HOURS_AWAY:
        game_->Away(3 * 3600);
        game_->Wait(2.0);
        break;
      case Upset::BACK_KEY:
        game_->Back();
        game_->Wait(1.0);
        break;
      case Upset::STRAY_TOUCHES: {
        std::uniform_real_distribution<float> x(0, Screen().x);
        std::uniform_real_distribution<float> y(0, Screen().y);
        for (int i = 0; i < 20; ++i) game_->Tap({x(random_), y(random_)});
        for (int i = 0; i < 5; ++i) game_->Drag({x(random_), y(random_)}, {x(random_), y(random_)});
        game_->Wait(1.0);
        break;
      }
    }
  }

  // Plays until the saved step is `step`.
  void PlayToStep(int step) {
    for (int turn = 0; turn < 80 && Step() != step && !HasFatalFailure(); ++turn) DoTheStep();
    ASSERT_EQ(Step(), step);
  }

  // Plays from the saved step to the end of the tutorial; each saved step is done once when
  // nothing upsets it, and may need a second try after an upset.
  void PlayToTheEnd(Upset upset) {
    for (int turn = 0; turn < 80 && Step() != kTutorialOver; ++turn) {
      if (::testing::Test::HasFatalFailure()) return;
      const int step = Step();
      if (visits_[step]++ < 1) UpsetTheGame(upset);
      DoTheStep();
    }
    EXPECT_EQ(Step(), kTutorialOver);
    TakeEvents();
  }

  // The tutorial's analytics events since the last call, appended to `events_`.
  void TakeEvents() {
    for (const nlohmann::json& call : game_->TakeCalls()) {
      if (call["method"] != "TGAEvent" || call["args"][0] != "gga_tutorial") continue;
      events_.push_back(nlohmann::json::parse(call["args"][1].get<std::string>())["Step"]);
    }
  }

  testing_support::LogGuard log_;
  std::unique_ptr<engine::test_support::TempFolder> folder_ =
      std::make_unique<engine::test_support::TempFolder>();
  double clock_ = kClock;
  std::unique_ptr<drive::Harness> game_;
  std::unique_ptr<play_support::TutorialFollower> follower_;
  std::vector<std::string> events_;
  std::map<int, int> visits_;
  std::mt19937 random_{7};
};

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialByTouch, testing_support::BothShapes(),
                         testing_support::ShapeName);

TEST_P(TutorialByTouch, ANewPlayerFollowsTheHintsToTheEnd) {
  ASSERT_EQ(Step(), 1);
  EXPECT_TRUE(game_->Find("GameBottomLayer/shopbt").empty()) << "the shop waits for its step";
  PlayToTheEnd(Upset::NONE);
  EXPECT_FALSE(MergeGlobalData::GetInstance().IfNewPlayerGuide);
  EXPECT_TRUE(game_->Find("helphand").empty());
  EXPECT_TRUE(game_->Find("CircleMask").empty());

  std::vector<std::string> expected;
  for (int n = 1; n <= 13; ++n) {
    if (n == 12) continue;  // the chest tutorial's, sent when a rare chest first appears
    expected.push_back("Start_" + std::to_string(1000 + n));
    expected.push_back("End_" + std::to_string(1000 + n));
  }
  std::vector<std::string> seen;
  for (const std::string& e : events_) {
    if (e != "Start_1012" && e != "End_1012") seen.push_back(e);
  }
  EXPECT_EQ(seen, expected);
}

// At the remove step only the chosen item reacts, and nothing brings a new one: with every worker
// away at the mine the hint chooses one to call back first.
TEST_P(TutorialByTouch, TheRemoveStepWithEveryWorkerAwayCanBeDone) {
  auto& save = GameFrameWork::UserFileData::GetInstance();
  save.SetIntForKey("id_14", 25);
  save.SetIntForKey("id_2_0", 8);
  save.SetStringForKey("id_3_0", "0*0-12*2-12*3-0*0,10*0-12*2-10*0-10*0,10*0-10*0-10*0-0*0");
  Restart();
  PlayToTheEnd(Upset::NONE);
}

TEST_P(TutorialByTouch, NoUpsetAtAnySavedStepStrandsThePlayer) {
  for (Upset upset :
       {Upset::RESTART, Upset::THREE_HOURS_AWAY, Upset::BACK_KEY, Upset::STRAY_TOUCHES}) {
    SCOPED_TRACE("upset " + std::to_string(static_cast<int>(upset)));
    follower_.reset();
    game_.reset();
    folder_ = std::make_unique<engine::test_support::TempFolder>();
    clock_ = kClock;
    visits_.clear();
    Start();
    PlayToTheEnd(upset);
    if (HasFatalFailure()) return;
    log_.TakeErrors();
  }
}

// The real program in its window, on an X server of the test's own, from a game saved at the
// swipe step: the mouse swipes, the wheel pinches, a click on the camera button ends the scene
// steps; from the remove step a drag with the button held ends the tutorial.
class TutorialInWindow : public TutorialByTouch {
 protected:
  // One thing the player does in the window, and the log line that shows it worked.
  struct Stage {
    std::function<void()> act;
    std::string line;
  };
  // Runs the program on the test's save and does each stage, again while its line does not come
  // (as a player clicks again when nothing happened: a loaded machine can be slow).
  void InWindow(const std::vector<Stage>& stages) {
    follower_.reset();
    game_.reset();  // the save folder is the program's now
    desktop_testing::ChildProcess program(
        {OREBRIGHT_HOST_PROGRAM, "--package", testing_support::PackageFolder(), "--data-dir",
         folder_->path(), "--screen",
         std::to_string(int(Screen().x)) + "x" + std::to_string(int(Screen().y))},
        {{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"WAYLAND_DISPLAY", ""}});
    window_ = display_->FindWindow("Orebright", desktop_testing::Seconds(60)).value_or("");
    ASSERT_FALSE(window_.empty()) << program.err();
    size_ = display_->WindowSize(window_).value();
    const auto seen = [&](const std::string& text, double seconds) {
      for (int i = 0; i < seconds * 2 && program.err().find(text) == std::string::npos; ++i) {
        program.WaitForLine("-", desktop_testing::Seconds(0.5));
      }
      return program.err().find(text) != std::string::npos;
    };
    ASSERT_TRUE(seen("gga_game_login", 60)) << program.err();
    ::sleep(2);
    Click(collect_);  // the coins of the moments in between
    for (const Stage& stage : stages) {
      bool done = false;
      for (int attempt = 0; attempt < 3 && !done; ++attempt) {
        stage.act();
        done = seen(stage.line, 15);
      }
      EXPECT_TRUE(done) << stage.line << " never came:\n" << program.err();
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(desktop_testing::Seconds(30)), 0) << program.err();
    clock_ = -1;
    Start();
  }
  // A point of the game's screen (pixels from the bottom left) in the window.
  std::vector<std::string> At(engine::Vec2 p) const {
    return {std::to_string(int(p.x / Screen().x * size_.width)),
            std::to_string(int((Screen().y - p.y) / Screen().y * size_.height))};
  }
  void MouseDrag(engine::Vec2 from, engine::Vec2 to) {
    std::vector<std::string> press = {"mousemove", "--window", window_};
    for (const std::string& c : At(from)) press.push_back(c);
    press.insert(press.end(), {"mousedown", "1", "sleep", "0.1"});
    ASSERT_TRUE(display_->Xdotool(press));
    for (int i = 1; i <= 8; ++i) {
      std::vector<std::string> move = {"mousemove", "--window", window_};
      for (const std::string& c : At(from + (to - from) * (i / 8.0f))) move.push_back(c);
      move.insert(move.end(), {"sleep", "0.05"});
      ASSERT_TRUE(display_->Xdotool(move));
    }
    ASSERT_TRUE(display_->Xdotool({"mouseup", "1", "sleep", "1"}));
  }
  void Click(engine::Vec2 at) {
    std::vector<std::string> click = {"mousemove", "--window", window_};
    for (const std::string& c : At(at)) click.push_back(c);
    click.insert(click.end(), {"click", "1", "sleep", "1"});
    ASSERT_TRUE(display_->Xdotool(click));
  }

  // Where the offline reward's collect button is, as a returning game shows it.
  void FindTheCollectButton() {
    game_->Away(600);
    game_->Wait(2.0);
    collect_ = game_->Find("OffLineRewardLayer/getbt").at(0).position;
    CloseWhatIsInFront();
  }

  std::unique_ptr<desktop_testing::XDisplay> display_;
  std::string window_;
  desktop_testing::XDisplay::Size size_;
  engine::Vec2 collect_{0, 0};
};

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialInWindow, testing_support::BothShapes(),
                         testing_support::ShapeName);

TEST_P(TutorialInWindow, TheMouseAndTheWheelFinishTheTutorial) {
  std::string error;
  display_ = desktop_testing::XDisplay::Start(error);
  ASSERT_TRUE(display_) << error;
  follower_.reset();
  game_.reset();
  clock_ = -1;  // the program runs on the real clock: no long absence in between
  Start();
  // Both saves the window starts from are made first, by the harness: one at the swipe step, and
  // one played on to the remove step; on the way, where the camera button stands.
  PlayToStep(12);
  FindTheCollectButton();
  const auto keep = [&] {
    auto copy = std::make_unique<engine::test_support::TempFolder>();
    std::filesystem::copy(folder_->path(), copy->path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    return copy;
  };
  std::unique_ptr<engine::test_support::TempFolder> atSwipe = keep();
  PlayToStep(16);
  const engine::Vec2 cameraButton = game_->Find("Gamemainlayer/fixscenebt").at(0).position;
  PlayToStep(25);
  CloseWhatIsInFront();  // the level-up that saved the step
  game_->Wait(1.0);
  const engine::Vec2 item = CellUnderHand();
  const engine::Vec2 bin = game_->Find("Gamemainlayer/removebt").at(0).position;
  std::unique_ptr<engine::test_support::TempFolder> atRemove = std::move(folder_);

  folder_ = std::move(atSwipe);
  const auto swipeAndPinch = [&] {
    MouseDrag(InScene(), InScene() + engine::Vec2{300, 0});
    std::vector<std::string> wheel = {"mousemove", "--window", window_};
    for (const std::string& c : At(InScene())) wheel.push_back(c);
    ASSERT_TRUE(display_->Xdotool(wheel));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(display_->Xdotool({"click", "4", "sleep", "0.1"}));
  };
  ASSERT_NO_FATAL_FAILURE(InWindow({{swipeAndPinch, "End_1008"},
                                    {[&] {
                                       ::sleep(2);
                                       Click(cameraButton);
                                     },
                                     "End_1009"}}));
  EXPECT_EQ(Step(), 17);

  follower_.reset();
  game_.reset();
  folder_ = std::move(atRemove);
  ASSERT_NO_FATAL_FAILURE(InWindow({{[&] { MouseDrag(item, bin); }, "End_1013"}}));
  EXPECT_EQ(Step(), kTutorialOver);
}

}  // namespace
