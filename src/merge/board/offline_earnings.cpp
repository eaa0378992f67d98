/*
 * Works out what the board's items earn, both now and over a time away. Item outputs are summed by
 * tile state, the sum is multiplied through a table of time bands, and the result decides between
 * opening the reward screen and restarting the time stamp.
 */
#include "merge/board/offline_earnings.h"

#include "framework/user_file_data.h"
#include "merge/board/board_grid.h"
#include "merge/board/board_services.h"
#include "merge/board/merge_base_item.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"

namespace GameProject::OfflineEarnings {
namespace {

using State = MergeItemState;

// Pay falls off with time. Each fixed part carries what came before: 3600 seconds at 0.1 give the
// 360 that the second band starts from.
struct Band {
  int upTo;      // seconds, the bound belonging to this band
  double fixed;  // times the output: the full pay of the bands below
  double rate;   // per second above `from`
  int from;
};

// The band above 12 hours counts its seconds from 8 hours.
constexpr Band kBands[] = {
    {3600, 0, 0.1, 0},         {7200, 360, 0.075, 3600},   {14400, 630, 0.05, 7200},
    {28800, 990, 0.04, 14400}, {43200, 1566, 0.03, 28800}, {72000, 1998, 0.02, 28800},
};
// Equals the last band at its bound: 1998 + 0.02 * (72000 - 28800) = 2862, so pay stops growing
// there.
constexpr double kCeiling = 2862;

template <class Take>
double SumOutput(const BoardGrid& grid, int scene, Take take) {
  double sum = 0;
  const MergeGlobalData& state = MergeGlobalData::GetInstance();
  grid.ForEachTile([&](MergeMapTile& tile) {
    const MergeBaseItem* item = BoardGrid::ItemOf(tile);
    if (item != nullptr && take(tile.ItemState)) {
      sum += state.GetItemBonusOutPut(scene, item->BaseItemType());
    }
  });
  return sum;
}

}  // namespace

double CalcOfflineOutPut(double output, int seconds) {
  if (seconds <= 0) return 0;
  // The first band whose bound is not exceeded wins, so the bands must stay in ascending order.
  // Output 2 over 5400 seconds gives 360 * 2 + 0.075 * 2 * 1800 = 990.
  for (const Band& band : kBands) {
    if (seconds <= band.upTo)
      return band.fixed * output + band.rate * output * (seconds - band.from);
  }
  return kCeiling * output;
}

double GetItemBonusOutPut(const BoardGrid& grid, int scene) {
  return SumOutput(grid, scene, [](State s) {
    return s == State::IDLE || s == State::WORK || s == State::DRAG || s == State::IDLE_SHOW;
  });
}

double WorkingOutPut(const BoardGrid& grid, int scene) {
  return SumOutput(grid, scene, [](State s) { return s == State::WORK; });
}

void CkeckShowOffLineLayer(double output, int seconds) {
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  if (seconds < 0) {
    const int stamp =
        GameFrameWork::UserFileData::GetInstance().GetIntForKey(MergeDef::OFFLINE_START_TIME, 0);
    // A stamp of 0 counts as no time away. A clock set back gives a negative difference, which
    // pays 0.
    seconds = stamp == 0 ? 0 : MergeGlobalData::GetCurSec() - stamp;
  }
  const double reward = CalcOfflineOutPut(output, seconds);
  if (reward >= 1) {
    BoardServices::GetInstance().Screens().OpenOffLineReward(reward);
    return;
  }
  // Reached only when less than 1 was earned; with a reward to show, the stamp is left untouched
  // here.
  state.CanSaveEndTime = true;
  state.SaveEndGameTime(true);
}

}  // namespace GameProject::OfflineEarnings
