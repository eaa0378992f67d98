// The pay for a time away and the output it is paid from.
#include <gtest/gtest.h>

#include "merge/board/board_fixture.h"
#include "merge/board/offline_earnings.h"

namespace board_test {
namespace {

namespace Offline = GameProject::OfflineEarnings;

// With an output of 1 the first hour pays 0.1 a second, which gives 360. The second hour pays
// 0.075, adding 270 for the 630 at 7200 s. Time beyond 72000 s adds nothing, and zero or negative
// time pays nothing.
TEST(OfflineEarningsTest, PayFallsByBandAndStopsAtTwentyHours) {
  const std::pair<int, double> cases[] = {
      {-5, 0},       {0, 0},        {1800, 180},      {3600, 360},   {7200, 630},    {14400, 990},
      {28800, 1566}, {43200, 1998}, {43201, 2286.02}, {72000, 2862}, {500000, 2862},
  };
  for (const auto& [seconds, pay] : cases) {
    SCOPED_TRACE(seconds);
    // Rates such as 0.1 have no exact binary form, so the sums are compared with a small
    // tolerance.
    EXPECT_NEAR(Offline::CalcOfflineOutPut(1, seconds), pay, 1e-9);
  }
  // Pay grows in proportion to the output: 2.5 times the 360 of one hour.
  EXPECT_NEAR(Offline::CalcOfflineOutPut(2.5, 3600), 900, 1e-9);
}

class OfflineOfferTest : public BoardTest {};

// The player was away for 1800 s, inside the first band, so the offer is a tenth of the output for
// each second. The level-2 item is idle and the level-3 one at work. The level-5 box is on the
// board to show that it adds nothing.
TEST_F(OfflineOfferTest, IdleAndWorkingItemsEarnWhileAway) {
  StartBoard([](GameFrameWork::UserFileData& save) {
    save.SetIntForKey("id_12", static_cast<int>(merge_test::kMonday10am) - 1800);
    save.SetStringForKey("id_3_0", "0*0-11*2-12*3-0*0,0*0-19*5-10*0-0*0,0*0-0*0-0*0-0*0");
  });
  const auto& state = GameProject::MergeGlobalData::GetInstance();
  const double output =
      state.GetItemBonusOutPut(0, GameDef::LV_2) + state.GetItemBonusOutPut(0, GameDef::LV_3);
  ASSERT_EQ(screens_->opened.size(), 1u);
  EXPECT_EQ(screens_->opened[0], "OffLineRewardLayer " + std::to_string(0.1 * output * 1800));
  EXPECT_FALSE(state.CanSaveEndTime);  // the screen stamps the time when it closes
}

TEST_F(OfflineOfferTest, NothingToPayStampsTheTimeAtOnce) {
  // A box earns nothing; a stamp in the future pays nothing either.
  StartBoard([](GameFrameWork::UserFileData& save) {
    // A stamp 600 s ahead of the clock makes the time away negative.
    save.SetIntForKey("id_12", static_cast<int>(merge_test::kMonday10am) + 600);
    save.SetStringForKey("id_3_0", "0*0-19*5-10*0-0*0,0*0-10*0-10*0-0*0,0*0-0*0-0*0-0*0");
  });
  EXPECT_TRUE(screens_->opened.empty());
  EXPECT_TRUE(GameProject::MergeGlobalData::GetInstance().CanSaveEndTime);
  // No screen opens that could stamp the time on closing, so start-up itself replaces the future
  // stamp with the current second.
  EXPECT_EQ(GameFrameWork::UserFileData::GetInstance().GetIntForKey("id_12", 0),
            GameProject::MergeGlobalData::GetCurSec());
}

TEST_F(OfflineOfferTest, ReturningFromTheBackgroundPaysTheBoardsOutputNow) {
  StartBoard(WithBoard("0*0-11*2-10*0-0*0,0*0-10*0-10*0-0*0,0*0-0*0-0*0-0*0"));
  // Drops whatever start-up opened, so that the single entry below can only be the offer made on
  // return.
  screens_->opened.clear();
  // The message carries the seconds away. Two hours pay 360 + 270 = 630 times the output of the
  // one idle item.
  GameFrameWork::Messenger::Broadcast(GameProject::MergeMsg::MSG_RESUME_SHOW_OFFLINE_REWARD, 7200);
  const double output =
      GameProject::MergeGlobalData::GetInstance().GetItemBonusOutPut(0, GameDef::LV_2);
  ASSERT_EQ(screens_->opened.size(), 1u);
  EXPECT_EQ(screens_->opened[0], "OffLineRewardLayer " + std::to_string(630 * output));
}

}  // namespace
}  // namespace board_test
