// Frames start 60 times a second however quick they are, and a slow game is never made to wait.
#include "desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

TEST(FramePacer, QuickFramesStartSixtyTimesASecond) {
  FramePacer pacer;
  const Clock::time_point first = Clock::time_point() + std::chrono::hours(1);
  Clock::time_point start = pacer.NextStart(first);
  EXPECT_EQ(start, first) << "the first frame waits for nothing";
  for (int frame = 0; frame < 60; ++frame) {
    const Clock::time_point next = pacer.NextStart(start + milliseconds(2));
    EXPECT_EQ(next - start, FramePacer::kPeriod);
    start = next;
  }
  EXPECT_NEAR(std::chrono::duration<double>(start - first).count(), 1.0, 1e-6);
}

TEST(FramePacer, SlowFramesNeverWaitAndDoNotHurryAfterwards) {
  FramePacer pacer;
  Clock::time_point now = Clock::time_point() + std::chrono::hours(1);
  Clock::time_point start = pacer.NextStart(now);
  for (int frame = 0; frame < 20; ++frame) {
    now = std::max(now, start) + milliseconds(25);
    start = pacer.NextStart(now);
    EXPECT_LE(start, now) << "frame " << frame;
  }
  // Quick again: the cadence goes on from now, with no burst of frames to catch up.
  const Clock::time_point after = pacer.NextStart(now + milliseconds(1));
  EXPECT_GT(after, now + milliseconds(1));
  EXPECT_LE(after - now, FramePacer::kPeriod);

  pacer.Reset();
  EXPECT_EQ(pacer.NextStart(now + std::chrono::hours(1)), now + std::chrono::hours(1));
}

}  // namespace
}  // namespace desktop
