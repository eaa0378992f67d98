/*
 * Feeds raw touch, wheel and back-key events to the input system and checks what a game polling it
 * sees in each frame. BeginFrame starts a frame and lets in events that had to wait; an event that
 * would hide a phase the finger already shows in this frame stays queued for a later one. The
 * wheel tests put a pinch maker on top, which turns steps into two fingers and hands them to the
 * same input, so its Feed has to follow BeginFrame in every frame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/wheel_pinch.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  explicit InputTest(Vec2 screen = {1080, 1920}) : world(WorldSettings{screen}) {}
  // The phase of a finger in the current frame, or nothing when it is not down.
  std::optional<TouchPhase> Phase(int id) const {
    const Touch* t = input.FindTouch(id);
    return t ? std::optional(t->phase) : std::nullopt;
  }
  World world;
  // Declared after world, because members are initialised in the order of declaration and this one
  // is taken from it.
  Input& input = world.System<Input>();
};

TEST_F(InputTest, QuickClickIsSpreadOverTwoFrames) {
  input.BeginFrame();
  input.TouchDown(0, 100, 200);
  // Applied at once, this up would hide the press from a game that polls once a frame. It stays
  // queued instead: Began now, Ended in the second frame, gone in the third.
  input.TouchUp(0, 100, 200);
  EXPECT_EQ(Phase(0), TouchPhase::Began);
  EXPECT_TRUE(input.HasQueued(0));

  input.BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Ended);
  EXPECT_EQ(input.touch_count(), 1) << "an ending finger still counts in its frame";

  input.BeginFrame();
  EXPECT_EQ(Phase(0), std::nullopt);
  EXPECT_EQ(input.touch_count(), 0);
}

TEST_F(InputTest, MovesMergeAndWaitBehindAPhaseChange) {
  input.BeginFrame();
  input.TouchDown(0, 10, 10);
  input.TouchMove(0, 20, 10);
  input.TouchMove(0, 30, 15);
  EXPECT_EQ(Phase(0), TouchPhase::Began);
  EXPECT_EQ(input.touch(0).position, Vec2(10, 10)) << "the press keeps where it came down";

  input.BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Moved);
  // The two queued moves arrive as one, straight from (10, 10) to (30, 15), and the delta covers
  // both.
  EXPECT_EQ(input.touch(0).position, Vec2(30, 15));
  EXPECT_EQ(input.touch(0).delta, Vec2(20, 5));
  input.TouchMove(0, 40, 15);
  input.TouchMove(0, 50, 15);
  EXPECT_EQ(input.touch(0).delta, Vec2(40, 5)) << "moves in one frame add up";
  input.TouchUp(0, 55, 15);
  EXPECT_EQ(Phase(0), TouchPhase::Moved) << "the up waits for the next frame";

  input.BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Ended);
  EXPECT_EQ(input.touch(0).position, Vec2(55, 15));
  // The up brings its own position, so the last frame still reports the 5 pixels from 50 to 55.
  EXPECT_EQ(input.touch(0).delta, Vec2(5, 0));

  input.BeginFrame();
  EXPECT_EQ(Phase(0), std::nullopt);
}

TEST_F(InputTest, RestingFingerIsStationaryAndAnUpWithoutPositionKeepsTheLastOne) {
  input.BeginFrame();
  input.TouchDown(3, 10, 10);
  input.BeginFrame();
  EXPECT_EQ(Phase(3), TouchPhase::Stationary);
  EXPECT_EQ(input.touch(0).delta, Vec2(0));
  // The finger has neither begun nor moved in this frame, so there is no phase to protect and the
  // up takes effect at once.
  input.TouchUp(3);
  EXPECT_EQ(Phase(3), TouchPhase::Ended);
  EXPECT_EQ(input.touch(0).position, Vec2(10, 10));
}

TEST_F(InputTest, DownRightAfterAnEndWaitsForTheNextFrame) {
  input.BeginFrame();
  input.TouchDown(0, 10, 10);
  input.BeginFrame();
  input.TouchUp(0, 10, 10);
  // The same id comes down again while its end is still showing. Taking the press now would lose
  // the Ended phase, so the finger ends in this frame and begins in the next.
  input.TouchDown(0, 300, 300);
  EXPECT_EQ(Phase(0), TouchPhase::Ended);
  input.BeginFrame();
  EXPECT_EQ(Phase(0), TouchPhase::Began);
  EXPECT_EQ(input.touch(0).position, Vec2(300, 300));
}

TEST_F(InputTest, NonsenseEventsChangeNothing) {
  input.BeginFrame();
  input.TouchMove(5, 10, 10);  // a mouse moving with no button down
  input.TouchUp(6, 10, 10);
  EXPECT_EQ(input.touch_count(), 0);
  input.TouchDown(1, 10, 10);
  input.BeginFrame();
  input.TouchDown(1, 99, 99);  // already down
  EXPECT_EQ(Phase(1), TouchPhase::Stationary);
  EXPECT_EQ(input.touch(0).position, Vec2(10, 10));
  // One more frame shows that the second down was dropped and not merely queued.
  input.BeginFrame();
  EXPECT_EQ(Phase(1), TouchPhase::Stationary);
}

TEST_F(InputTest, FingersAreIndependentAndKeepTheOrderTheyBegan) {
  input.BeginFrame();
  input.TouchDown(7, 1, 1);
  input.BeginFrame();
  input.TouchDown(2, 5, 5);
  input.TouchMove(7, 3, 1);
  ASSERT_EQ(input.touch_count(), 2);
  // The order is that of the presses and not of the ids: 7 came down first and stays ahead of 2.
  EXPECT_EQ(input.touch(0).id, 7);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.touch(1).id, 2);
  EXPECT_EQ(input.touch(1).phase, TouchPhase::Began);
  // Finger 7 has already moved in this frame, so the cancel waits for the next.
  input.TouchCancel(7);
  input.BeginFrame();
  EXPECT_EQ(Phase(7), TouchPhase::Cancelled);
  EXPECT_EQ(Phase(2), TouchPhase::Stationary);
  input.BeginFrame();
  EXPECT_EQ(input.touch_count(), 1);
  // With 7 gone, finger 2 slides from index 1 to index 0. An index holds for one frame only; the
  // id is what follows a finger.
  EXPECT_EQ(input.touch(0).id, 2);
}

TEST_F(InputTest, BackKeyAndWheelLastOneFrame) {
  input.BeginFrame();
  input.PressBack();
  input.AddWheel(1);
  input.AddWheel(2);
  EXPECT_TRUE(input.back_pressed());
  EXPECT_EQ(input.wheel(), 3);
  input.BeginFrame();
  EXPECT_FALSE(input.back_pressed());
  EXPECT_EQ(input.wheel(), 0);
}

TEST(InputAxes, AreATenthPerPixelOfA1080WideScreen) {
  const struct {
    float screen_width;
    float moved;
    float axis;
  } cases[] = {{1080, 10, 1.0f}, {540, 10, 2.0f}, {2160, -30, -1.5f}};
  // The axis is pixels x (1080 / screen width) / 10. On a 540 wide screen 10 pixels give 10 x 2 /
  // 10 = 2, on a 2160 wide one -30 give -30 x 0.5 / 10 = -1.5. Only the width counts, for the y
  // axis too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen_width);
    World world(WorldSettings{{c.screen_width, 1920}});
    Input& input = world.System<Input>();
    input.BeginFrame();
    input.TouchDown(0, 100, 100);
    EXPECT_EQ(input.axis_x(), 0);
    input.BeginFrame();
    input.TouchMove(0, 100 + c.moved, 100 - c.moved);
    EXPECT_FLOAT_EQ(input.axis_x(), c.axis);
    EXPECT_FLOAT_EQ(input.axis_y(), -c.axis);
    input.BeginFrame();
    EXPECT_EQ(input.axis_x(), 0) << "a resting finger gives no movement";
  }
}

// Needs two touches in the current frame, so the tests call it only while both fingers are listed.
float FingerGap(const Input& input) {
  return glm::distance(input.touch(0).position, input.touch(1).position);
}

TEST_F(InputTest, WheelBecomesTwoFingersSpreadingAroundTheMouse) {
  WheelPinch::Settings settings;
  settings.pixels_per_step = 30;
  settings.frames = 3;
  WheelPinch pinch(settings);
  const Vec2 mouse{400, 1500};

  input.BeginFrame();
  pinch.AddSteps(2, mouse);
  pinch.Feed(input);
  ASSERT_EQ(input.touch_count(), 2);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ((input.touch(0).position + input.touch(1).position) / 2.0f, mouse);
  const float start = FingerGap(input);

  for (int frame = 0; frame < settings.frames; ++frame) {
    input.BeginFrame();
    pinch.Feed(input);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
  }
  // Two steps at 30 pixels make 60, spread over the three move frames; the frame of the press adds
  // nothing.
  EXPECT_FLOAT_EQ(FingerGap(input) - start, 60);

  input.BeginFrame();
  pinch.Feed(input);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.touch(1).phase, TouchPhase::Ended);
  EXPECT_FALSE(pinch.active());
  input.BeginFrame();
  EXPECT_EQ(input.touch_count(), 0);

  // Wheel towards the user closes them, never closer than the minimum.
  pinch.AddSteps(-100, mouse);
  // The frame begun above has no fingers left, so this feed can put the new pair down in it.
  pinch.Feed(input);
  for (int frame = 0; frame < settings.frames; ++frame) {
    input.BeginFrame();
    pinch.Feed(input);
  }
  // 100 steps at 30 pixels would close the gap by 3000, so the minimum decides where it ends.
  EXPECT_FLOAT_EQ(FingerGap(input), settings.min_gap);
}

// A step that comes in the frame the fingers lift is not lost: the next gesture takes it, after a
// frame without fingers, so that the game sees one pinch end before the next begins.
TEST_F(InputTest, WheelStepsThatComeAsTheFingersLiftStartTheNextPinch) {
  WheelPinch pinch({.pixels_per_step = 30, .frames = 2});
  // Plays whole frames in the required order, the start of the frame first and then the feed.
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      input.BeginFrame();
      pinch.Feed(input);
    }
  };
  pinch.AddSteps(1, {400, 1500});
  frames(3);                       // down, and the two frames of the spread
  pinch.AddSteps(1, {400, 1500});  // as the fingers lift
  frames(1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(pinch.active()) << "the next gesture is on its way";
  frames(1);
  EXPECT_EQ(input.touch_count(), 0) << "a frame without fingers between the two pinches";

  frames(1);
  ASSERT_EQ(input.touch_count(), 2);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  const float start = FingerGap(input);
  frames(2);
  // Only the one late step is in this gesture, so the gap grows by 30; the first step is not
  // counted again.
  EXPECT_FLOAT_EQ(FingerGap(input) - start, 30);
}

TEST_F(InputTest, WheelDoesNothingWhileARealFingerIsDown) {
  WheelPinch pinch;
  input.BeginFrame();
  input.TouchDown(0, 10, 10);
  input.BeginFrame();
  pinch.AddSteps(1, {10, 10});
  pinch.Feed(input);
  EXPECT_EQ(input.touch_count(), 1);
  // The steps are dropped and not kept for later, so no pinch starts once the real finger lifts.
  EXPECT_FALSE(pinch.active());
}

}  // namespace
}  // namespace engine
