// A random player, seeded: taps, drags and moves of up to three fingers anywhere and on what the
// screen shows, back keys, absences with and without the Home key, and plug-in answers that
// succeed, fail, come late, twice or never, from a new, a middle and a late save. Nothing may
// crash or log an error, and afterwards the game still merges and earns.
//
// OREBRIGHT_RANDOM_EVENTS sets the events of each save (a short round by default),
// OREBRIGHT_RANDOM_SEED the seed; each round prints what it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/messenger.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "sensible_player.h"
#include "support/log_guard.h"
#include "support/play_game.h"
#include "tutorial_follower.h"

namespace {

using GameProject::MergeGlobalData;
using State = GameProject::MergeItemState;

constexpr double kClock = 1700000000;
using testing_support::kTutorialDone;
constexpr long kShortRound = 1500;

long Events() {
  const char* text = std::getenv("OREBRIGHT_RANDOM_EVENTS");
  return text != nullptr ? std::max(1L, std::atol(text)) : kShortRound;
}
std::uint32_t Seed() {
  const char* text = std::getenv("OREBRIGHT_RANDOM_SEED");
  return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 20261230;
}

struct SaveCase {
  const char* name;
  // Keys written before the game starts for real; none for a new game.
  std::function<void(GameFrameWork::UserFileData&)> write;
};
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

const SaveCase kSaves[] = {
    {"New", nullptr},
    {"Middle",
     [](GameFrameWork::UserFileData& save) {
       save.SetIntForKey("id_14", kTutorialDone);
       save.SetIntForKey("id_2_0", 9);
       save.SetIntForKey("id_8_0", 9);
       save.SetFloatForKey("id_9_1", 500);
       save.SetIntForKey("id_9_2", 65);
       save.SetIntForKey("id_10", 40);
       save.SetStringForKey("id_3_0", "12*7-11*7-11*6-11*5,11*4-11*4-10*0-10*0,10*0-10*0-0*0-0*0");
     }},
    {"Late",
     [](GameFrameWork::UserFileData& save) {
       save.SetIntForKey("id_14", kTutorialDone);
       save.SetIntForKey("id_2_0", 40);
       save.SetIntForKey("id_8_0", 19);
       save.SetFloatForKey("id_9_1", 200);
       save.SetIntForKey("id_9_2", 67);
       save.SetIntForKey("id_10", 900);
       save.SetBoolForKey("id_7_0", true);
       save.SetStringForKey(
           "id_3_0",
           testing_support::BigBoardOf(
               {{State::WORK, 19}, {State::WORK, 18}, {State::IDLE, 18}, {State::IDLE, 17},
                {State::IDLE, 17}, {State::WORK, 16}, {State::IDLE, 16}, {State::IDLE, 15},
                {State::IDLE, 14}, {State::IDLE, 14}, {State::IDLE, 13}, {State::IDLE, 12},
                {State::IDLE, 12}, {State::NO_ITEM},  {State::NO_ITEM},  {State::NO_ITEM},
                {State::NO_ITEM},  {State::NO_ITEM},  {State::NO_ITEM},  {State::NO_ITEM}}));
     }},
};

// The plug-in answers the random player gives, and when.
struct Due {
  double at;  // wall clock
  std::string method;
  std::string text;
};

class RandomPlayer : public ::testing::TestWithParam<SaveCase> {
 protected:
  void Start() {
    drive::HarnessOptions options = testing_support::PlayOptions(folder_.path(), clock_);
    options.manual_plugin = manual_;
    testing_support::StartInGame(game_, options, 0);
  }
  // The game as the player left it, started again.
  void Restart() {
    clock_ = game_->wall_clock() + 1;
    game_.reset();
    ++restarts_;
    Start();
  }

  double Uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random_);
  }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  engine::Vec2 Anywhere() {
    const engine::Vec2 screen = game_->options().screen;
    return {static_cast<float>(Uniform(0, screen.x)), static_cast<float>(Uniform(0, screen.y))};
  }

  // Somewhere the screen shows something to touch: a button, a cell, a shop line, a chest.
  engine::Vec2 OnSomething() {
    std::vector<std::string> names;
    struct Walk {
      static void In(const engine::Node& node, std::vector<std::string>& out) {
        if (!node.active_in_hierarchy()) return;
        const std::string& n = node.name();
        const bool button = n.size() > 2 && n.compare(n.size() - 2, 2, "bt") == 0;
        if (button || n == "Stage" || n == "AddItem" || n == "quickbuy" || n == "videobonus" ||
            n == "add" || n.rfind("AddItem_", 0) == 0 || n.rfind("chest", 0) == 0) {
          out.push_back(n);
        }
        for (const engine::Node* c : node.children()) In(*c, out);
      }
    };
    for (const engine::Node* root : game_->world().roots()) Walk::In(*root, names);
    if (names.empty()) return Anywhere();
    const std::vector<drive::FoundNode> found = game_->Find(names[Below(names.size())]);
    if (found.empty()) return Anywhere();
    return found[Below(found.size())].position;
  }
  engine::Vec2 Somewhere() { return Chance(0.6) ? OnSomething() : Anywhere(); }

  void Fingers(int count) {
    std::vector<engine::Vec2> at;
    for (int f = 0; f < count; ++f) {
      at.push_back(Somewhere());
      game_->Down(f, at.back());
    }
    const int moves = Below(12);
    for (int m = 0; m < moves; ++m) {
      const int f = Below(count);
      at[f] = at[f] + engine::Vec2{static_cast<float>(Uniform(-120, 120)),
                                   static_cast<float>(Uniform(-120, 120))};
      game_->Move(f, at[f]);
    }
    std::vector<int> order;
    for (int f = 0; f < count; ++f) order.push_back(f);
    std::shuffle(order.begin(), order.end(), random_);
    for (int f : order) game_->Up(f);
  }

  void QuickDrag(engine::Vec2 from, engine::Vec2 to) {
    const int steps = 1 + Below(8);
    game_->Down(0, from);
    for (int i = 1; i <= steps; ++i) {
      game_->Move(0, from + (to - from) * (static_cast<float>(i) / steps));
    }
    game_->Up(0);
  }

  // One answer, or two, soon, late or never, for each call that waits for one.
  void ScheduleAnswers() {
    for (const nlohmann::json& call : game_->TakeCalls()) {
      const std::string method = call.value("method", "");
      const nlohmann::json& args = call["args"];
      std::vector<std::string> texts;
      std::string answer;
      if (method.rfind("showIncentivizedVideo", 0) == 0) {
        switch (Below(5)) {
          case 0:
            texts = {"OnRewardedVideoFinishCallBack"};
            break;
          case 1:
            texts = {"OnRewardedVideoFailCallBack"};
            break;
          case 2:
            texts = {"OnRewardedVideoFinishCallBack", "OnRewardedVideoFinishCallBack"};
            break;
          case 3:
            texts = {"OnRewardedVideoFailCallBack", "OnRewardedVideoFinishCallBack"};
            break;
          default:
            break;  // never answered
        }
        answer = "video1";
      } else if (method == "purchase" && !args.empty() && args[0].is_string()) {
        const std::string id = args[0];
        const int made = Below(3);  // bought, failed, cancelled
        answer = id + ":::::" + (made == 0 ? "1" : "0") + ":::::order:::::token:::::0:::::0";
        texts = {"PurchaseCallBack"};
        if (Chance(0.3)) texts.push_back("PurchaseCallBack");
        if (Chance(0.1)) texts.clear();
      } else if (method.rfind("getAllProductsInfo", 0) == 0 && !args.empty() &&
                 args[0].is_array()) {
        for (const nlohmann::json& id : args[0]) {
          if (!id.is_string() || Chance(0.2)) continue;
          const std::string price = Chance(0.8) ? id.get<std::string>() + ":USD:$1.99:1"
                                                : id.get<std::string>() + ":USD::0";
          due_.push_back({game_->wall_clock() + Delay(), "GetPriceCallBack", price});
          ++answers_;
        }
        continue;
      } else {
        continue;
      }
      double at = game_->wall_clock() + Delay();
      for (const std::string& m : texts) {
        due_.push_back({at, m, answer});
        at += Uniform(0, 2);
        ++answers_;
      }
    }
  }
  double Delay() { return Chance(0.6) ? Uniform(0, 1.5) : Uniform(1.5, 30); }

  void DeliverDueAnswers() {
    for (std::size_t i = 0; i < due_.size();) {
      if (due_[i].at <= game_->wall_clock()) {
        const Due d = due_[i];
        due_.erase(due_.begin() + static_cast<long>(i));
        std::string ignored;
        game_->Answer(d.method, d.text, ignored);
      } else {
        ++i;
      }
    }
  }

  void OneEvent() {
    const int pick = Below(100);
    if (pick < 30) {
      game_->Tap(Somewhere());
      ++counts_["tap"];
    } else if (pick < 45) {
      QuickDrag(Somewhere(), Somewhere());
      ++counts_["drag"];
    } else if (pick < 55) {
      Fingers(2 + Below(2));
      ++counts_["fingers"];
    } else if (pick < 62) {
      game_->Back();
      ++counts_["back"];
    } else if (pick < 64) {
      // Gone for a moment, an hour or days; the system may take the game away unannounced.
      const double seconds = Chance(0.5) ? Uniform(0.1, 120) : Uniform(120, 5 * 86400);
      game_->Away(seconds, Chance(0.8));
      ++counts_["away"];
    } else if (pick < 65) {
      // Answers nobody asked for, as a plug-in may send them.
      static const char* kUnasked[] = {"OnRewardedVideoFinishCallBack",
                                       "OnRewardedVideoFailCallBack", "OnBigAdStartCallBack",
                                       "OnBigAdCloseCallBack", "HomeCallBack"};
      std::string ignored;
      game_->Answer(kUnasked[Below(5)], "", ignored);
      ++counts_["unasked answer"];
    } else {
      const int frames = Chance(0.9) ? Below(20) : Below(300);
      for (int f = 0; f < frames; ++f) game_->Frame();
      ++counts_["wait"];
    }
    ScheduleAnswers();
    DeliverDueAnswers();
  }

  // What is in front closes with its own buttons (its videos finished); then the game is started
  // again with the plug-in answering by itself, and the test player plays on (through the rest of
  // the tutorial, where one is left) until a merge has been seen and the coins have risen.
  void ExpectItStillMergesAndEarns() {
    play_support::SensiblePlayer closer(*game_);
    for (int i = 0; i < 200 && closer.ClosePopup(); ++i) {
      game_->Wait(0.3);
      for (const nlohmann::json& call : game_->TakeCalls()) {
        if (call.value("method", "").rfind("showIncentivizedVideo", 0) == 0) {
          std::string ignored;
          game_->Wait(1);
          game_->Answer("OnRewardedVideoFinishCallBack", "video1", ignored);
        }
      }
    }
    ASSERT_FALSE(closer.ClosePopup())
        << "a popup that does not close: "
        << ::testing::PrintToString(GameFrameWork::UIManager::GetInstance().StackNames());
    manual_ = false;
    ASSERT_NO_FATAL_FAILURE(Restart());

    play_support::TutorialFollower follower(*game_);
    play_support::SensiblePlayer& player = follower.player();
    const double start = game_->wall_clock();
    while (follower.Step() < play_support::TutorialFollower::kTutorialOver &&
           game_->wall_clock() - start < 40 * 60) {
      const std::string trouble = follower.DoTheStep();
      ASSERT_EQ(trouble, "") << "the tutorial at step " << follower.Step() << ", level "
                             << MergeGlobalData::GetInstance().GetMergeScenePlayerLevel(0)
                             << ", board " << game_->SavedValue("id_3_0").value_or("");
    }
    const auto levels = [&] {
      std::map<int, int> count;
      for (const auto& cell : player.Board()) {
        if (cell.state == State::IDLE || cell.state == State::IDLE_SHOW ||
            cell.state == State::WORK) {
          ++count[cell.level];
        }
      }
      return count;
    };
    // The player spends what it earns: the workers' pay is counted, not the balance.
    GameFrameWork::Messenger::AddListener(
        GameProject::MergeMsg::MSG_WORK_EARN_COINS,
        GameFrameWork::MsgCallback<double>([this](double coins) { earned_ += coins; }));
    bool merged = false;
    const double from = game_->wall_clock();
    while ((!merged || earned_ <= 0) && game_->wall_clock() - from < 20 * 60) {
      const std::map<int, int> before = levels();
      const std::string did = player.Act();
      if (did == "merge") {
        game_->Wait(1);
        std::map<int, int> after = levels();
        for (const auto& [level, n] : before) {
          const int higher = before.count(level + 1) != 0 ? before.at(level + 1) : 0;
          if (after[level] <= n - 2 && after[level + 1] > higher) merged = true;
        }
      }
    }
    EXPECT_TRUE(merged) << "no merge in twenty minutes of sensible play";
    EXPECT_GT(earned_, 0) << "no coins earned in twenty minutes of sensible play";
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  double earned_ = 0;  // before the game, which may pay until it ends
  std::unique_ptr<drive::Harness> game_;
  std::mt19937 random_;
  std::vector<Due> due_;
  std::map<std::string, long> counts_;
  long answers_ = 0;
  int restarts_ = 0;
  bool manual_ = true;
  double clock_ = kClock;
};

TEST_P(RandomPlayer, NothingBreaksAndTheGameStillMergesAndEarns) {
  const SaveCase& save = GetParam();
  const std::uint32_t seed = Seed() + static_cast<std::uint32_t>(save.name[0]);
  random_.seed(seed);
  ASSERT_NO_FATAL_FAILURE(Start());
  if (save.write) {
    save.write(GameFrameWork::UserFileData::GetInstance());
    clock_ += 3600;  // an hour after the save was made
    game_.reset();
    ASSERT_NO_FATAL_FAILURE(Start());
  }
  const long events = Events();
  for (long e = 0; e < events; ++e) {
    OneEvent();
    ASSERT_EQ(game_->FailureReason(), "") << "after event " << e;
    // The exit dialog answered yes: the player starts the game again.
    if (game_->QuitRequested()) {
      ASSERT_NO_FATAL_FAILURE(Restart());
    }
  }
  std::printf("%s, seed %u: %ld events, %ld plug-in answers, %d restarts, %.0f game hours:",
              save.name, seed, events, answers_, restarts_, (game_->wall_clock() - kClock) / 3600);
  for (const auto& [what, n] : counts_) std::printf(" %s %ld", what.c_str(), n);
  std::printf("\n");
  ExpectItStillMergesAndEarns();
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlayer, ::testing::ValuesIn(kSaves),
                         [](const ::testing::TestParamInfo<SaveCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
