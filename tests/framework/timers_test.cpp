/*
 * Steps the interpolation timers by hand with chosen time steps and compares the values with ones
 * worked out on paper. A timer carries its elapsed time from call to call, so the expectations
 * within a test depend on the order of the calls. The last test needs the run fixture, because its
 * service comes from Single.
 */
#include <gtest/gtest.h>

#include "framework/cl_timer_between_value.h"
#include "framework/cl_timer_bezier_curve.h"
#include "framework/my_bezier.h"
#include "framework/time_task_manager.h"
#include "run_fixture.h"

namespace framework_test {
namespace {

using engine::Vec3;
using Timer::clTimerBetweenValue;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(InterpolationTimer, ASingleRunEndsAndHoldsItsEndValue) {
  clTimerBetweenValue timer(2, 10.0f, 20.0f, false);
  EXPECT_FLOAT_EQ(timer.fRun(0.5f), 12.5f);
  EXPECT_FLOAT_EQ(timer.getRate(), 0.25f);
  // 5 s on top of 0.5 s overshoots the 2 s duration, and the value stops at 20. The further call
  // below must not count a second finish.
  EXPECT_FLOAT_EQ(timer.fRun(5), 20);
  EXPECT_TRUE(timer.isFinished());
  EXPECT_EQ(timer.miFinished, 1);
  EXPECT_FLOAT_EQ(timer.fRun(1), 20);
  EXPECT_EQ(timer.miFinished, 1);
  EXPECT_FLOAT_EQ(timer.getRate(), 1);

  timer.mbIsStarted = true;
  timer.resetFloat(0, 10);
  EXPECT_FALSE(timer.mbIsStarted);
  EXPECT_EQ(timer.miFinished, 0);
  EXPECT_FLOAT_EQ(timer.fRun(1), 5);
  // A rate given directly is not clamped: 1.5 on the range 0 to 10 gives 15.
  EXPECT_FLOAT_EQ(timer.fGetValueByRate(1.5f), 15);
}

TEST(InterpolationTimer, ALoopingTimerGoesBackAndForthForEver) {
  clTimerBetweenValue timer(1, 0.0f, 1.0f, true);
  const float expected[] = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f};
  for (float value : expected) EXPECT_FLOAT_EQ(timer.fRun(0.25f), value);

  clTimerBetweenValue jump(1, Vec3(0), Vec3(2, 4, 0), true);
  // 2.5 s in a 1 s timer leaves 0.5 s after two turns, half of (2, 4, 0). Another 1.0 s makes 1.5
  // s, which is one turn back to the same point.
  ExpectNear(jump.vRun(2.5f), {1, 2, 0});  // folds twice: forward again
  EXPECT_TRUE(jump.mbIsForward);
  ExpectNear(jump.vRun(1.0f), {1, 2, 0});  // one fold: now backward
  EXPECT_FALSE(jump.mbIsForward);
  EXPECT_FLOAT_EQ(jump.getRate(), 0.5f);
  EXPECT_FALSE(jump.isFinished());
}

TEST(InterpolationTimer, ChangingTheDurationKeepsTheTimeReached) {
  clTimerBetweenValue timer(2, 0.0f, 1.0f, false);
  timer.fRun(1);
  // The second already run is kept and now fills the whole new duration, so a tiny step finishes
  // the timer.
  timer.resetTime(1);
  EXPECT_FLOAT_EQ(timer.fRun(0.01f), 1);
  EXPECT_TRUE(timer.isFinished());
}

TEST(InterpolationTimer, WithoutAPositiveDurationItNeitherHangsNorDivides) {
  clTimerBetweenValue single(0, 3.0f, 7.0f, false);
  EXPECT_FLOAT_EQ(single.fRun(0.1f), 7);
  EXPECT_TRUE(single.isFinished());
  clTimerBetweenValue looping(0, 3.0f, 7.0f, true);
  // With no duration a looping timer rests at its begin value, while the single one above jumps to
  // its end.
  EXPECT_FLOAT_EQ(looping.fRun(0.1f), 3);
  EXPECT_FLOAT_EQ(looping.getRate(), 0);
  Timer::clTimerBezierCurve curve(0, Vec3(0), Vec3(1), Vec3(2), Vec3(3));
  ExpectNear(curve.run(0.1f), Vec3(3));
}

TEST(InterpolationTimer, BezierCurveMovesOnceFromBeginToEnd) {
  Timer::clTimerBezierCurve curve(1, {0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0});
  // At t = 0.5 the weights are 1, 3, 3 and 1 eighths: x = (9 + 3) / 8 = 1.5 and y = (9 + 9) / 8 =
  // 2.25.
  ExpectNear(curve.run(0.5f), {1.5f, 2.25f, 0});
  EXPECT_FALSE(curve.isFinished());
  ExpectNear(curve.run(0.5f), {3, 0, 0});
  EXPECT_TRUE(curve.isFinished());
  curve.ResetCurve({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(curve.isFinished());
  EXPECT_GT(curve.run(0.5f).x, 0);
}

TEST(InterpolationTimer, SampledQuadraticCurveLeavesOutItsEndPoint) {
  // A count of 2.5 samples t = 0, 0.4 and 0.8; the next, 1.2, lies past the end. At 0.8, x = 0.32
  // + 1.28 = 1.6 and y = 0.32 * 2 = 0.64.
  const Timer::MyBezier curve({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 2.5f);
  ASSERT_EQ(curve.vertexs.size(), 3u);
  ExpectNear(curve.vertexs[0], {0, 0, 0});
  ExpectNear(curve.vertexs[1], Timer::MyBezier::GetPoint({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.4f));
  ExpectNear(curve.vertexs[2], {1.6f, 0.64f, 0});
  EXPECT_TRUE(Timer::MyBezier({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 0).vertexs.empty());
  EXPECT_TRUE(Timer::MyBezier({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, -3).vertexs.empty());
}

using TimerService = RunTest;

TEST_F(TimerService, InitialisedButNeverRunning) {
  Timer::TimeTaskManager& service = GameFrameWork::Single<Timer::TimeTaskManager>::m_Instance();
  EXPECT_TRUE(service.Init());
  EXPECT_FALSE(service.mIsNormalRun);
  service.Update(0.016f);
}

}  // namespace
}  // namespace framework_test
