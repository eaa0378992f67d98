// The worker manager: one team per board slot, pooled workers, the start-up re-creation of the
// workers that were away at work, and the count of team starts.
#include <gtest/gtest.h>

#include <algorithm>

#include "workers/collect_worker_base.h"
#include "workers/worker_manager.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectWorkerBase;
using GameProject::GameDef::MergeItemType;

// Drives the worker manager through its slots and looks at the team lists, the number of workers
// made and the count of starts. AddWorker fills an idle slot at once and CancelWorker empties it,
// while the workers given to AddFirstLoadWorkerEvent appear only as time is stepped. A recalled
// worker leaves its team list, so a test that needs it later takes the pointer before the recall.
class Teams : public WorkersTest {
 protected:
  void SetUp() override { AddRoute(SquareRoute()); }
  const std::vector<CollectWorkerBase*>& Team(int slot) {
    return manager().mWorkMap.at(slot).mWorkerList;
  }
  std::size_t Made() const { return const_cast<Teams*>(this)->manager().AllWorkers().size(); }
};

TEST_F(Teams, InitMakesTwentySlotTeamsAndTheDragonsTeam) {
  std::vector<int> keys;
  for (const auto& [key, team] : manager().mWorkMap) {
    keys.push_back(key);
    EXPECT_FALSE(team.mIsWorking);
  }
  // Keys 0 to 19 for the slots and one team under 10000 make 21.
  ASSERT_EQ(keys.size(), 21u);
  EXPECT_EQ(keys.front(), 0);
  EXPECT_EQ(keys[19], 19);
  EXPECT_EQ(keys.back(), 10000);
  EXPECT_EQ(manager().GetTeamNum(), 0);
}

TEST_F(Teams, ASecondDropOnABusySlotMakesNoWorkerAndCountsNoStart) {
  manager().AddWorker(3, 3);
  manager().AddWorker(3, 3);
  // Another kind is turned away too: what counts is that the slot is busy, not who is in it.
  manager().AddWorker(5, 3);
  EXPECT_EQ(Team(3).size(), 1u);
  EXPECT_EQ(Made(), 1u);
  EXPECT_EQ(manager().GetTeamNum(), 1);
}

TEST_F(Teams, ARecalledWorkerIsPooledAndTheNextStartOfItsKindTakesItBack) {
  manager().AddWorker(4, 2);
  CollectWorkerBase* first = Team(2).at(0);
  manager().CancelWorker(2);
  EXPECT_TRUE(Team(2).empty());
  EXPECT_FALSE(first->IsWork());
  manager().CancelWorker(2);  // an idle slot: nothing more
  manager().AddWorker(4, 2);
  EXPECT_EQ(Team(2).at(0), first);
  EXPECT_TRUE(first->IsWork());
  EXPECT_EQ(manager().GetTeamNum(), 2);  // recalls do not lower it
  manager().AddWorker(6, 7);
  EXPECT_EQ(Made(), 2u);  // another kind is made anew
}

TEST_F(Teams, TwoTeamsOfOneKindHoldTwoWorkersAndThePoolIsFirstInFirstOut) {
  manager().AddWorker(8, 0);
  manager().AddWorker(8, 1);
  CollectWorkerBase* a = Team(0).at(0);
  CollectWorkerBase* b = Team(1).at(0);
  EXPECT_NE(a, b);
  manager().CancelWorker(1);
  manager().CancelWorker(0);
  manager().AddWorker(8, 5);
  // b was recalled before a, so it is the first out; a last-in, first-out pool would give a.
  EXPECT_EQ(Team(5).at(0), b);
}

TEST_F(Teams, ARunEffectChangeReachesTheWorkingWorkersOnly) {
  manager().AddWorker(1, 0);
  manager().AddWorker(1, 1);
  CollectWorkerBase* pooled = Team(1).at(0);
  manager().CancelWorker(1);
  manager().ChangeRunEffect(2);
  EXPECT_EQ(Team(0).at(0)->mCurRunEffectLevel, 2);
  EXPECT_EQ(pooled->mCurRunEffectLevel, 1);
}

TEST_F(Teams, WorkersAwayAtWorkComeBackOneEveryHalfSecondOfWorkerTime) {
  for (float rate : {1.0f, 2.0f}) {
    SCOPED_TRACE(rate);
    manager().Init();
    scene().mWorkerTimeSpeedRate = rate;
    manager().AddFirstLoadWorkerEvent(
        {MergeItemType::LV_2, MergeItemType::LV_7, MergeItemType::LV_11}, {2, 7, 11});
    std::vector<float> times;
    std::vector<int> slots;
    float now = 0;
    RunUntil([&] {
      for (int slot : {2, 7, 11}) {
        // A slot is noted only on the first step that finds it filled, so times keeps the order of
        // return.
        if (!Team(slot).empty() && std::find(slots.begin(), slots.end(), slot) == slots.end()) {
          slots.push_back(slot);
          times.push_back(now);
        }
      }
      now += kStep;
      return slots.size() == 3;
    });
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], kStep, kStep);  // the first update
    // Counted from the first return, the others come at 0.5 and 1 s with rate 1, and at 0.25 and
    // 0.5 s with rate 2.
    EXPECT_NEAR(times[1] - times[0], 0.5f / rate, 0.02f);
    EXPECT_NEAR(times[2] - times[1], 0.5f / rate, 0.02f);
    EXPECT_EQ(Team(7).at(0)->mType(), MergeItemType::LV_7);
    // Three on the second pass too, so Init must set the count back to zero.
    EXPECT_EQ(manager().GetTeamNum(), 3);
    for (int slot : {2, 7, 11}) manager().CancelWorker(slot);
  }
}

TEST_F(Teams, ASlotCalledBackBeforeItsReturnIsNeverMade) {
  manager().AddFirstLoadWorkerEvent({MergeItemType::LV_1, MergeItemType::LV_9}, {4, 9});
  manager().CancelWorker(9);
  // At half a second apiece, two seconds are enough for both returns, so slot 9 is empty because
  // of the recall and not for lack of time.
  Run(2);
  EXPECT_EQ(Team(4).size(), 1u);
  EXPECT_TRUE(Team(9).empty());
  EXPECT_EQ(Made(), 1u);
  EXPECT_EQ(scene().mTempRoot->child_count(), 0);  // no removal effect for it
}

TEST_F(Teams, AKindThatCannotBeMadeIsAnErrorAndTheFrameGoesOn) {
  manager().AddWorker(0, 6);
  const auto errors = log_.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("kind 0"), std::string::npos);
  Run(1);
  manager().CancelWorker(6);
  manager().AddWorker(25, 30);  // no such slot
  // The one error belongs to the call above: the second of frames and the recall of slot 6 logged
  // nothing.
  EXPECT_EQ(log_.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace workers_test
