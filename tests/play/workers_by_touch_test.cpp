// The mine as a returning player uses it, by touch alone: items dragged above the view line walk
// or fly out, work, come home and pay at the rate the HUD shows; a tap on an item's shadow calls
// its worker back in any state and leaves nothing on the island; workers away at work are back
// after a restart; and twenty workers at work for a long while leave no nodes or tweens behind.
//
// OREBRIGHT_PLAY_MINUTES lengthens the long-running cases (simulated minutes; a few by default).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/node.h"
#include "framework/messenger.h"
#include "framework/single.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "merge/state/saved_board.h"
#include "mining/collect_scene_base.h"
#include "mining/merge_logic_manager.h"
#include "support/log_guard.h"
#include "support/play_game.h"
#include "workers/collect_global_data.h"
#include "workers/collect_worker_base.h"
#include "workers/fsm/worker_machine.h"
#include "workers/worker_manager.h"

namespace {

using CollectLogic::WorkerManager;
using GameFrameWork::Single;
using GameProject::MergeGlobalData;
using GameProject::GameDef::MergeItemType;
using testing_support::Shape;
namespace Msg = GameProject::MergeMsg;
namespace Fsm = CollectLogic::Fsm;

constexpr double kClock = 1700000000;
using testing_support::kTutorialDone;
constexpr int kKinds = 20;
// Fifteen cells open by player level; the shop's extra-cell bonus opens the last five.
constexpr int kAllCellsLevel = 25;
constexpr int kExtraCellSteps = 5;
// Below the level at which workers find chests.
constexpr int kNoChestLevel = 6;

double PlayMinutes(double byDefault) {
  const char* minutes = std::getenv("OREBRIGHT_PLAY_MINUTES");
  return minutes ? std::atof(minutes) : byDefault;
}

// A saved board of `rows` rows of `columns` cells holding `levels` in row order, then empty
// cells; a negative level is a locked cell.
std::string BoardOf(int rows, int columns, const std::vector<int>& levels) {
  using State = GameProject::MergeItemState;
  std::vector<GameProject::SavedCell> cells(static_cast<std::size_t>(rows * columns),
                                            {State::NO_ITEM, 0});
  for (std::size_t i = 0; i < levels.size() && i < cells.size(); ++i) {
    if (levels[i] != 0) cells[i] = {levels[i] < 0 ? State::TILE_LOCK : State::IDLE, levels[i]};
  }
  return GameProject::FormatMapData(cells, columns);
}

// The HUD's figure back into coins: a number, then a space or a unit letter worth 1000 each.
double CoinsOfText(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (end == nullptr || *end == '\0' || *end == ' ') return number;
  return number * std::pow(1000.0, *end - 'A' + 1);
}

enum class Phase { None, Born, Out, Work, Home };

const char* NameOf(Phase phase) {
  switch (phase) {
    case Phase::None:
      return "none";
    case Phase::Born:
      return "born";
    case Phase::Out:
      return "out";
    case Phase::Work:
      return "work";
    case Phase::Home:
      return "home";
  }
  return "?";
}

Phase PhaseOfState(Fsm::WorkerState id) {
  using S = Fsm::WorkerState;
  switch (id) {
    case S::eWorkerReady:
    case S::eWitchReady:
    case S::eBoomerReady:
      return Phase::Born;
    case S::eWorkerFoward:
    case S::eWitchForward:
    case S::eBoomerForward:
      return Phase::Out;
    case S::eWorkerBack:
    case S::eWitchBack:
    case S::eBoomerBack:
      return Phase::Home;
    default:
      return Phase::Work;
  }
}

struct Payment {
  double time = 0;
  double coins = 0;
};

class WorkersByTouch : public ::testing::TestWithParam<Shape> {
 protected:
  // A returning player at `level` with no coins and the board `board`; `extraCells` steps of
  // the extra-cell bonus bought, `grown` for the large board.
  void StartWith(int level, const std::string& board, int extraCells = 0, bool grown = false) {
    Start();
    auto& save = GameFrameWork::UserFileData::GetInstance();
    save.SetIntForKey("id_14", kTutorialDone);
    save.SetIntForKey("id_2_0", level);
    save.SetFloatForKey("id_9_1", 0);
    save.SetIntForKey("id_9_2", 64);
    save.SetBoolForKey("id_7_0", grown);
    save.SetStringForKey("id_3_0", board);
    for (int i = 0; i < extraCells; ++i) {
      ASSERT_TRUE(MergeGlobalData::GetInstance().SaveBonus(GameProject::GameDef::Bonus_5, "null"));
    }
    Restart();
  }
  // The game in front of the player, listening for its pay. The clock starts at the same
  // moment every time, so a restart brings no offline reward.
  void Start(double settle = 0.5) {
    testing_support::StartInGame(
        game_, testing_support::PlayOptions(folder_.path(), kClock, GetParam().screen), 0);
    if (HasFatalFailure()) return;
    payments_.clear();
    GameFrameWork::Messenger::AddListener(
        Msg::MSG_WORK_EARN_COINS, GameFrameWork::MsgCallback<double>([this](double coins) {
          payments_[KindPaying(coins)].push_back({game_->world().time(), coins});
        }));
    game_->Wait(settle);
  }
  void Restart(double settle = 0.5) {
    game_.reset();
    Start(settle);
  }

  // Each kind pays its own gold a trip, so the amount tells who paid.
  static int KindPaying(double coins) {
    for (int kind = 1; kind <= kKinds; ++kind) {
      const double trip =
          Single<CollectLogic::CollectGlobalData>::m_Instance().GetWorkerInfo(kind).mBasePro;
      if (std::abs(coins - trip) <= trip * 1e-9) return kind;
    }
    return 0;
  }

  engine::Vec2 Cell(int index) const {
    const std::vector<drive::FoundNode> cells = game_->Find("mergeroot/Stage");
    EXPECT_LT(index, static_cast<int>(cells.size()));
    return cells.at(index).position;
  }
  // Drags the item of a cell up into the scene, well above the view line.
  void SendToWork(int cell) {
    game_->Drag(Cell(cell), drive::IslandPoint(*game_));
    game_->Frame();
  }
  // Taps the shadow that a working item leaves on its cell.
  void CallBack(int kind) {
    const std::vector<drive::FoundNode> shadow =
        game_->Find("mergeroot/RoleItem_Shadow_" + std::to_string(kind));
    ASSERT_EQ(shadow.size(), 1u) << "kind " << kind << " shows one shadow";
    game_->Tap(shadow.front().position);
  }

  std::vector<CollectLogic::CollectWorkerBase*> WorkersOf(int kind) const {
    std::vector<CollectLogic::CollectWorkerBase*> found;
    for (auto& [slot, team] : Single<WorkerManager>::m_Instance().mWorkMap) {
      if (!team.mIsWorking || team.mWorkerId != kind) continue;
      found.insert(found.end(), team.mWorkerList.begin(), team.mWorkerList.end());
    }
    return found;
  }
  Phase PhaseOf(int kind) const {
    const auto workers = WorkersOf(kind);
    if (workers.empty() || !workers.front()->IsWork()) return Phase::None;
    const auto* state =
        dynamic_cast<const Fsm::WorkerStateBase*>(workers.front()->AIMachine()->CurrentState());
    return state ? PhaseOfState(state->Id()) : Phase::None;
  }
  // Frames until the worker of `kind` is in `phase`; false after `limit` seconds.
  bool WaitFor(int kind, Phase phase, double limit = 120) {
    for (int frame = 0; frame < limit * 60; ++frame) {
      if (PhaseOf(kind) == phase) return true;
      game_->Frame();
    }
    return false;
  }

  double HudOutput() const {
    const std::vector<drive::FoundNode> label = game_->Find("Gamemainlayer/outputNum");
    EXPECT_EQ(label.size(), 1u);
    return label.empty() || !label.front().text ? -1 : CoinsOfText(*label.front().text);
  }
  static double OutputOf(int kind) {
    return MergeGlobalData::GetInstance().GetItemBonusOutPut(0, static_cast<MergeItemType>(kind));
  }
  // Coins a second over whole round trips: from the first payment to the last.
  double MeasuredRate(int kind) const {
    const auto found = payments_.find(kind);
    if (found == payments_.end() || found->second.size() < 2) return 0;
    const std::vector<Payment>& paid = found->second;
    double coins = 0;
    for (std::size_t i = 1; i < paid.size(); ++i) coins += paid[i].coins;
    return coins / (paid.back().time - paid.front().time);
  }
  std::size_t Paid(int kind) const {
    const auto found = payments_.find(kind);
    return found == payments_.end() ? 0 : found->second.size();
  }
  // Active worker models on the island.
  int WorkersShown() const {
    int shown = 0;
    CollectLogic::CollectSceneBase* scene =
        Single<CollectLogic::MergeLogicManager>::m_Instance().scene();
    for (const engine::Node* worker : scene->mWorkerRoot->children())
      shown += worker->active_self();
    return shown;
  }
  std::vector<int> Cells() const {
    return testing_support::SavedStates(game_->SavedValue("id_3_0").value_or(""));
  }

  // The twenty kinds on the large board, each sent up into the scene in turn.
  void SendAllTwentyKinds() {
    std::vector<int> kinds;
    for (int kind = 1; kind <= kKinds; ++kind) kinds.push_back(kind);
    StartWith(kAllCellsLevel, BoardOf(4, 5, kinds), kExtraCellSteps, true);
    ASSERT_EQ(game_->Find("mergeroot/Stage").size(), 20u);
    for (int cell = 0; cell < kKinds; ++cell) SendToWork(cell);
    game_->Wait(0.5);
    const std::vector<int> cells = Cells();
    ASSERT_EQ(std::count(cells.begin(), cells.end(), 12), kKinds) << "every item is at work";
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
  std::map<int, std::vector<Payment>> payments_;
};

INSTANTIATE_TEST_SUITE_P(Shapes, WorkersByTouch, testing_support::BothShapes(),
                         testing_support::ShapeName);

TEST_P(WorkersByTouch, EveryKindGoesOutWorksComesHomeAndPaysAtTheRateTheHudShows) {
  SendAllTwentyKinds();
  double expected = 0;
  for (int kind = 1; kind <= kKinds; ++kind) {
    const double base =
        MergeGlobalData::GetInstance().GetRoleProperty(0, static_cast<MergeItemType>(kind), 2) / 15;
    ASSERT_DOUBLE_EQ(OutputOf(kind), base) << "kind " << kind << ": no bonus";
    expected += base;
  }
  EXPECT_NEAR(HudOutput(), expected, expected * 1e-3) << "the HUD shows what is at work";

  // Each kind is seen in every part of its trip, and a flyer high above its route.
  std::map<int, std::set<Phase>> seen;
  std::map<int, float> highest;
  const double seconds = PlayMinutes(4) * 60;
  for (int frame = 0; frame < seconds * 60; ++frame) {
    game_->Frame();
    for (int kind = 1; kind <= kKinds; ++kind) {
      seen[kind].insert(PhaseOf(kind));
      for (const auto* worker : WorkersOf(kind)) {
        highest[kind] = std::max(
            highest[kind], worker->Position().y - CollectLogic::MergeLogicManager::defaultHeight);
      }
    }
  }

  std::ostringstream table;
  table << "kind  trips  coins/s measured  coins/s shown  ratio\n";
  double measured = 0;
  for (int kind = 1; kind <= kKinds; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    for (Phase phase : {Phase::Out, Phase::Work, Phase::Home}) {
      EXPECT_EQ(seen[kind].count(phase), 1u) << NameOf(phase);
    }
    const bool flies = kind == 6 || kind == 7 || kind == 12 || kind == 13 || kind == 20;
    if (flies) {
      EXPECT_GT(highest[kind], 1.0f) << "a flyer rises above its route";
    } else {
      EXPECT_LT(highest[kind], 0.5f) << "a walker keeps to the ground";
    }
    ASSERT_GE(Paid(kind), 3u) << "it pays trip after trip";
    const double rate = MeasuredRate(kind);
    measured += rate;
    EXPECT_NEAR(rate / OutputOf(kind), 1.0, 0.10);
    char row[128];
    std::snprintf(row, sizeof row, "%4d  %5zu  %16.4g  %13.4g  %.3f\n", kind, Paid(kind), rate,
                  OutputOf(kind), rate / OutputOf(kind));
    table << row;
  }
  EXPECT_NEAR(measured / HudOutput(), 1.0, 0.10);
  std::printf("%s", table.str().c_str());
  EXPECT_GT(MergeGlobalData::GetInstance().GetPlayerCoins().ToDouble(), expected * seconds * 0.5)
      << "the pay reaches the player's coins";
}

// Recalled while being born, walking out, working or walking home, on every family and every work
// of its own; the item goes straight back to work each time.
TEST_P(WorkersByTouch, ACallBackInAnyStateFreesTheItemAndLeavesNothingOnTheIsland) {
  const std::vector<int> kinds = {1, 5, 6, 7, 13, 14, 17, 19, 20};
  std::vector<int> board = kinds;
  board.resize(12, -1);
  StartWith(kNoChestLevel, BoardOf(3, 4, board));
  for (std::size_t cell = 0; cell < kinds.size(); ++cell) {
    const int kind = kinds[cell];
    SCOPED_TRACE("kind " + std::to_string(kind));
    // A first whole trip makes the worker and the pooled coin texts.
    SendToWork(static_cast<int>(cell));
    ASSERT_TRUE(WaitFor(kind, Phase::Home));
    ASSERT_TRUE(WaitFor(kind, Phase::Out));
    CallBack(kind);
    game_->Wait(4);
    ASSERT_EQ(WorkersShown(), 0);
    const std::size_t nodes = game_->world().live_node_count();
    const std::size_t tweens = game_->LiveTweens();

    for (Phase phase : {Phase::Born, Phase::Out, Phase::Work, Phase::Home}) {
      SCOPED_TRACE(NameOf(phase));
      SendToWork(static_cast<int>(cell));
      ASSERT_EQ(Cells().at(cell), 12) << "the item went straight back to work";
      ASSERT_TRUE(WaitFor(kind, phase));
      if (phase != Phase::Born) game_->Wait(0.3);
      ASSERT_EQ(PhaseOf(kind), phase);
      const std::size_t paid = Paid(kind);
      CallBack(kind);
      EXPECT_EQ(PhaseOf(kind), Phase::None);
      EXPECT_EQ(WorkersShown(), 0) << "the worker left the island at once";
      EXPECT_EQ(Cells().at(cell), 11) << "the item stands idle on its cell";
      EXPECT_EQ(game_->Find("mergeroot/RoleItem_Shadow_" + std::to_string(kind)).size(), 0u);
      EXPECT_EQ(game_->Find("mergeroot/RoleItem_" + std::to_string(kind)).size(), 1u);
      game_->Wait(4);
      EXPECT_EQ(Paid(kind), paid) << "a called-back worker brings nothing home";
      EXPECT_EQ(game_->world().live_node_count(), nodes);
      EXPECT_EQ(game_->LiveTweens(), tweens);
    }
  }
  EXPECT_NEAR(HudOutput(), 0, 1e-9) << "nothing is at work";
}

// One of them is called back while it still waits to be re-created: it stays home, and the
// others work on.
TEST_P(WorkersByTouch, WorkersAwayAtWorkAreBackAfterARestartAndPayAgain) {
  const std::vector<int> kinds = {2, 4, 7, 14};
  StartWith(kNoChestLevel, BoardOf(3, 4, {2, 0, 7, 0, 14, 0, 4, 0, 0, -1, -1, -1}));
  for (int cell : {0, 2, 4, 6}) SendToWork(cell);
  game_->Wait(40);
  for (int kind : kinds) ASSERT_GE(Paid(kind), 1u) << "kind " << kind;
  const double shown = HudOutput();
  const std::vector<int> before = Cells();

  Restart(0);
  EXPECT_EQ(Cells(), before);
  EXPECT_NEAR(HudOutput(), shown, shown * 1e-3) << "the HUD shows the same output";
  // They come back one at a time; the call-back goes to one not yet back.
  for (int frame = 0; frame < 60; ++frame) {
    const bool any =
        std::any_of(kinds.begin(), kinds.end(), [&](int kind) { return !WorkersOf(kind).empty(); });
    if (any) break;
    game_->Frame();
  }
  const auto waiting =
      std::find_if(kinds.begin(), kinds.end(), [&](int kind) { return WorkersOf(kind).empty(); });
  ASSERT_NE(waiting, kinds.end());
  const int calledBack = *waiting;
  CallBack(calledBack);
  EXPECT_NEAR(HudOutput(), shown - OutputOf(calledBack), shown * 1e-3);
  const double coins = MergeGlobalData::GetInstance().GetPlayerCoins().ToDouble();
  game_->Wait(2);
  for (int kind : kinds) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const std::size_t expected = kind == calledBack ? 0 : 1;
    EXPECT_EQ(WorkersOf(kind).size(), expected) << "back at work within two seconds";
    EXPECT_EQ(game_->Find("mergeroot/RoleItem_Shadow_" + std::to_string(kind)).size(), expected);
  }
  EXPECT_EQ(WorkersShown(), static_cast<int>(kinds.size()) - 1);
  const std::size_t paid = Paid(calledBack);
  game_->Wait(40);
  for (int kind : kinds) {
    if (kind == calledBack) continue;
    EXPECT_GE(Paid(kind), 1u) << "kind " << kind << " pays again";
  }
  EXPECT_EQ(Paid(calledBack), paid);
  EXPECT_GT(MergeGlobalData::GetInstance().GetPlayerCoins().ToDouble(), coins);
}

// The long version plays an hour; the short one a few minutes, compared with its first minute.
TEST_P(WorkersByTouch, TwentyWorkersAtWorkLeaveNoNodesOrTweensBehind) {
  SendAllTwentyKinds();
  const double minutes = PlayMinutes(3);
  const double early = std::min(10.0, minutes / 3);
  struct Window {
    std::size_t nodes = 0, tweens = 0;
  };
  // The most seen over a minute, which takes in the effects that come and go.
  const auto busiest = [&] {
    Window most;
    for (int second = 0; second < 60; ++second) {
      game_->Wait(1);
      most.nodes = std::max(most.nodes, game_->world().live_node_count());
      most.tweens = std::max(most.tweens, game_->LiveTweens());
    }
    return most;
  };
  game_->Wait((early - 1) * 60);
  const Window first = busiest();
  game_->Wait((minutes - early - 1) * 60);
  const Window last = busiest();
  std::printf("after %.0f min: %zu nodes, %zu tweens; after %.0f min: %zu nodes, %zu tweens\n",
              early, first.nodes, first.tweens, minutes, last.nodes, last.tweens);
  EXPECT_LE(last.nodes, first.nodes + first.nodes / 50);
  EXPECT_LE(last.tweens, first.tweens + 10);
  for (int kind = 1; kind <= kKinds; ++kind) EXPECT_EQ(WorkersOf(kind).size(), 1u);
}

}  // namespace
