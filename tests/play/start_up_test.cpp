// The game starts as a player sees it: the logo, then the loading screen with its bar, then the
// game; the first start leaves its defaults in the save file and later starts keep them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "framework/messenger.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using GameProject::MergeGlobalData;
using GameProject::GameUIDef::OFFLINE;
using testing_support::PackageFolder;

// Runs the game through a harness on a fixed clock and checks it from outside, by the nodes on
// screen, the saved values, the reported calls and the game's shared singletons. Start replaces
// the harness and Quit destroys it, while the test's temporary folder stays, so a second Start
// reads what the first one saved. Waits count game seconds from Start: the logo ends at 2.0 and
// loading at 4.5.
constexpr double kFirstStart = 1700000000;  // 2023-11-14 22:13:20 on the local clock
constexpr double kLogoEnds = 2.0;
constexpr double kLoadingEnds = kLogoEnds + 2.5;

class StartUp : public ::testing::Test {
 protected:
  // Reports a failed start with EXPECT because ASSERT needs a function that returns void, so the
  // caller gets a harness even then.
  drive::Harness& Start(double clock = kFirstStart) {
    // The old game goes before the new one is built, as both use the same save folder; assigning
    // alone would build the new one first.
    game_.reset();
    drive::HarnessOptions options;
    options.data_dir = folder_.path();
    options.package_dir = PackageFolder();
    options.clock = clock;
    game_ = std::make_unique<drive::Harness>(options);
    std::string error;
    EXPECT_TRUE(game_->Start(error)) << error;
    return *game_;
  }
  void Quit() { game_.reset(); }
  // A missing key gives a marker text instead of an empty one, so a failed comparison shows which
  // it was. Needs a running game: after Quit there is no harness to ask.
  std::string Get(const std::string& key) { return game_->SavedValue(key).value_or("<none>"); }
  bool Shows(const std::string& path) { return !game_->Find(path).empty(); }
  // Runs frames until the game is in front of the player.
  void WaitForGame() { testing_support::RunUntilInGame(*game_); }

  // Members are destroyed in reverse order: the game goes first, while its folder and the log
  // guard still exist.
  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

TEST_F(StartUp, LogoThenLoadingThenTheGame) {
  drive::Harness& game = Start();
  game.Wait(1.0);
  const auto title = game.Find("LogoLayer/title");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].text, "Orebright");
  EXPECT_FALSE(Shows("GameLoading"));

  // 1.5 s more makes 2.5 s in all, half a second past the logo's end; the next wait of 2.5 s lands
  // at 5.0 s, the same margin past the end of loading.
  game.Wait(kLogoEnds + 0.5 - 1.0);
  EXPECT_FALSE(Shows("LogoLayer"));
  const auto bar = game.Find("GameLoading/loading");
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].sprite, "loading_bar_fill");
  EXPECT_TRUE(Shows("GameLoading/loadingStr"));

  game.Wait(kLoadingEnds + 0.5 - (kLogoEnds + 0.5));
  EXPECT_FALSE(Shows("GameLoading"));
  EXPECT_TRUE(Shows("UICanvas/PopUp"));
  EXPECT_TRUE(MergeGlobalData::GetInstance().IfInGame);

  // Five seconds later the login is reported, with no properties at all.
  game.Wait(6.0);
  int logins = 0;
  for (const nlohmann::json& call : game.TakeCalls()) {
    if (call["method"] != "TGAEvent" || call["args"][0] != "gga_game_login") continue;
    ++logins;
    EXPECT_EQ(call["args"][1], "");
  }
  EXPECT_EQ(logins, 1);
}

TEST_F(StartUp, BarFillsInStepsAndLoadingLastsItsMinimumTime) {
  drive::Harness& game = Start();
  // Stops at 1.95 s, just before the logo ends, so the frame-by-frame loop sees the loading
  // screen's first frame; 300 frames then cover about 5 s.
  game.Wait(kLogoEnds - 0.05);
  std::vector<int> shown;
  double appeared = -1;
  double finished = -1;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    game.Frame();
    const double now = game.world().time();
    const auto text = game.Find("GameLoading/loadingStr");
    if (!text.empty()) {
      if (appeared < 0) appeared = now;
      shown.push_back(std::stoi(*text[0].text));
    }
    if (finished < 0 && MergeGlobalData::GetInstance().IfLoadingSuc) finished = now;
  }
  ASSERT_GE(appeared, 0);
  // The tolerance is two and a half frames at 60 a second, about 0.042 s, since both times are
  // only read after whole frames.
  EXPECT_NEAR(finished - appeared, 2.5, 2.5 / 60);
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(shown.back(), 100);
  EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 100);
  // The scene loads in the background up to 30 (how far it gets in a frame depends on the
  // machine), then the bundles take the bar on in steps: the first past 30 is under 40, and the
  // board's items are in at 60.
  const auto first_after_scene =
      std::find_if(shown.begin(), shown.end(), [](int p) { return p > 30; });
  ASSERT_NE(first_after_scene, shown.end());
  EXPECT_LT(*first_after_scene, 40);
  EXPECT_NE(std::find(shown.begin(), shown.end(), 60), shown.end());
}

TEST_F(StartUp, FirstStartWritesTheDefaultsAndLaterStartsKeepThem) {
  Start();
  WaitForGame();
  const std::pair<const char*, const char*> defaults[] = {
      {"id_1", "True"},  {"id_2_0", "1"},         {"id_9_1", "3"},
      {"id_9_2", "65"},  {"id_14", "1"},          {"id_11", "True"},
      {"id_33", "True"}, {"id_27", "1700000000"}, {"id_28", "20231114"},
  };
  for (const auto& [key, value] : defaults) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Get(key), value);
  }
  GameFrameWork::UserFileData::GetInstance().SetFloatForKey("id_9_1", 7);
  Quit();
  EXPECT_TRUE(std::filesystem::exists(folder_.File("userdata.dat")));

  // Three days on, the clock reads 1700259200. A start that wrote its defaults again would show in
  // id_27 and id_28, and would turn the 7 back into 3.
  Start(kFirstStart + 3 * 86400);
  WaitForGame();
  EXPECT_EQ(Get("id_27"), "1700000000");
  EXPECT_EQ(Get("id_28"), "20231114");
  EXPECT_EQ(Get("id_9_1"), "7") << "a later start writes no default";
  EXPECT_EQ(Get("id_14"), "1");
}

TEST_F(StartUp, TimeAwayAfterTheHomeKeyIsOfferedAsOfflineEarnings) {
  // One time away: how long, with or without the Home key, and the layer in front; then the
  // seconds offered and the CanSaveEndTime it must leave. The 119 s and 120 s cases pin the limit,
  // which is inclusive.
  struct Case {
    const char* name;
    bool home_key;
    double away;
    std::uint8_t in_front;
    std::vector<int> offered;
    bool can_save_end_time;
  };
  const Case cases[] = {
      {"no Home key", false, 500, 0, {}, true},
      // The board then finds nothing to pay for on its empty board, and the stamp goes on.
      {"exactly 120 s", true, 120, 0, {120}, true},
      {"119 s", true, 119, 0, {}, true},
      {"offline screen in front", true, 900, OFFLINE, {}, true},
  };
  Start();
  WaitForGame();
  std::vector<int> offered;
  GameFrameWork::Messenger::AddListener<int>(
      "MSG_RESUME_SHOW_OFFLINE_REWARD",
      GameFrameWork::MsgCallback<int>([&](int away) { offered.push_back(away); }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MergeGlobalData& state = MergeGlobalData::GetInstance();
    state.CanSaveEndTime = true;
    state.CurLayerIndex = c.in_front;
    offered.clear();
    game_->Away(c.away, c.home_key);
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(state.CanSaveEndTime, c.can_save_end_time);
    EXPECT_FALSE(state.IfClickPhoneHomeBt);
    EXPECT_EQ(state.PauseTime, 0);
  }
}

TEST_F(StartUp, PauseBeforeTheGameShowsDoesNothing) {
  drive::Harness& game = Start();
  game.Wait(1.0);
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  game.Away(600);
  EXPECT_FALSE(state.IfClickPhoneHomeBt) << "the plug-in's Home report counts only in the game";
  EXPECT_EQ(state.PauseTime, 0);
}

TEST_F(StartUp, AFinishedTutorialLoadsNoTutorialBundle) {
  std::vector<std::string> lines;
  Start();
  WaitForGame();
  GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_14", testing_support::kTutorialDone);
  Quit();
  // Set between the two games, so the sink hears the second start from its first message. It fails
  // the test on errors itself and copies each text, as the view need not outlive the call.
  engine::SetLogSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) ADD_FAILURE() << text;
    lines.emplace_back(text);
  });
  Start();
  WaitForGame();
  EXPECT_TRUE(Shows("mergeroot/Stage")) << "the other bundles are still loaded";
  // Quit comes before the sink is cleared so that messages from shutting down are counted too; the
  // sink refers to the local list and must not outlast it.
  Quit();
  engine::SetLogSink({});
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Load multi/merge_guide(AssetBundle) Failed"),
            0);
}

TEST_F(StartUp, AMissingPackageIsOneClearMessage) {
  drive::HarnessOptions options;
  options.data_dir = folder_.path();
  options.package_dir = folder_.File("no-package");
  drive::Harness game(options);
  std::string error;
  EXPECT_FALSE(game.Start(error));
  EXPECT_NE(error.find("no-package"), std::string::npos) << error;
}

}  // namespace

TEST_F(StartUp, TheExitDialogsYesEndsTheGameWithItsProgress) {
  drive::Harness& game = Start();
  WaitForGame();
  game.Back();
  game.Wait(0.5);
  ASSERT_FALSE(game.Find("ExitLayer/yesbt").empty());
  game.Back();
  game.Wait(0.5);
  EXPECT_TRUE(game.Find("ExitLayer").empty()) << "a second back key closes it";
  game.Back();
  game.Wait(0.5);
  // Changed with the dialog already open, so the last check covers progress made right up to the
  // Yes.
  GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_9_1", 42);
  game.Tap(game.Find("ExitLayer/yesbt").at(0).position);
  EXPECT_TRUE(game.QuitRequested());
  const double stopped = game.world().time();
  game.Wait(1.0);
  EXPECT_EQ(game.world().time(), stopped) << "the game steps no more";
  Quit();
  Start();
  WaitForGame();
  EXPECT_EQ(Get("id_9_1"), "42");
}

TEST_F(StartUp, TheBoostRunsDownInPlayAndWhileAway) {
  drive::Harness& game = Start();
  WaitForGame();
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  state.SetVideoBonus();
  const int full = state.VideoBonusResTime;
  // The extra 0.2 s carries the wait past the tenth whole second without reaching an eleventh;
  // with the 30 s away the total is 40.
  game.Wait(10.2);
  EXPECT_EQ(state.VideoBonusResTime, full - 10);
  game.Away(30);
  EXPECT_EQ(state.VideoBonusResTime, full - 40);
}

TEST_F(StartUp, FindPlacesTheIslandWhereTheSceneCameraShowsIt) {
  drive::Harness& game = Start();
  WaitForGame();
  const auto island = game.Find("CollectRoot/ground");
  ASSERT_EQ(island.size(), 1u);
  EXPECT_NEAR(island[0].position.x, 540, 60) << "in the middle of the screen";
  EXPECT_GT(island[0].position.y, 1100) << "above the board";
  EXPECT_LT(island[0].position.y, 1920);
}
