// Mouse, touch screen and keys as the engine's fingers and back key, through the letterbox.
#include "desktop/input_router.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace desktop {
namespace {

// A 1200 x 700 window shows the 1080 x 1920 screen between bars: 394 wide from x = 403.
const WindowView kView{{403, 0, 394, 700}, 1200, 700};

// The left button and a which of 0, an ordinary mouse, are the defaults, so a test spells out just
// what makes its press unusual. x and y are window pixels counted from the top left, as SDL
// reports them.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Touch coordinates are fractions from 0 to 1, unlike the pixels of the mouse events. The finger
// number is SDL's own; the tests use 70 and up so that it can't be mistaken for the small ids the
// router hands out.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// SDL sends further key-down events while a key is held and marks them with a nonzero repeat.
SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class InputRouterTest : public ::testing::Test {
 protected:
  // A new frame, and these events in it.
  void Frame(std::initializer_list<SDL_Event> events = {}) {
    // The input starts its frame before the router does, and the events come last. The router is
    // handed the input here as well as in Handle, because a frame without events can still change
    // fingers, as the wheel's pinch does.
    input.BeginFrame();
    router.BeginFrame(input);
    for (const SDL_Event& e : events) router.Handle(e, kView, input);
  }
  void ExpectTouch(int id, engine::TouchPhase phase, engine::Vec2 at) {
    // FindTouch looks up by id and gives null for a finger that isn't there. The ASSERT leaves
    // this helper before the pointer is read, but the calling test goes on.
    const engine::Touch* t = input.FindTouch(id);
    ASSERT_NE(t, nullptr) << "finger " << id;
    EXPECT_EQ(t->phase, phase);
    EXPECT_NEAR(t->position.x, at.x, 0.5f);
    EXPECT_NEAR(t->position.y, at.y, 0.5f);
  }

  // The world must stay declared above input, which refers to a system living inside it; members
  // are built in this order and destroyed in reverse.
  engine::World world;
  engine::Input& input = world.System<engine::Input>();
  InputRouter router{{1080, 1920}};
};

TEST_F(InputRouterTest, LeftButtonIsFingerZeroInScreenPixels) {
  Frame({Button(SDL_MOUSEBUTTONDOWN, 600, 350)});
  // x is (600 - 403) / 394 = 0.5 of 1080, and y is 350 / 700 = 0.5 of 1920. The screen's y grows
  // upwards, so the window's top row, y = 0, becomes 1920 in the next step.
  ExpectTouch(0, engine::TouchPhase::Began, {540, 960});
  // Held down, it follows the mouse, and stays on the screen's edge beyond it.
  Frame({Motion(797, 0)});
  ExpectTouch(0, engine::TouchPhase::Moved, {1080, 1920});
  // The release lies outside the window, yet the finger must still end: the point is held to the
  // box's bottom right corner, which is (1080, 0).
  Frame({Button(SDL_MOUSEBUTTONUP, 2000, 900)});
  ExpectTouch(0, engine::TouchPhase::Ended, {1080, 0});
  Frame({Motion(600, 350)});
  EXPECT_EQ(input.touch_count(), 0) << "a mouse without its button is no finger";
}

TEST_F(InputRouterTest, WhatIsNoFingerStaysSo) {
  Frame({
      Button(SDL_MOUSEBUTTONDOWN, 100, 350),                                      // on the bars
      Button(SDL_MOUSEBUTTONDOWN, 600, 350, SDL_BUTTON_RIGHT),                    // another button
      Button(SDL_MOUSEBUTTONDOWN, 600, 350, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // a touch's copy
  });
  EXPECT_EQ(input.touch_count(), 0);
  // A release whose press was never taken must not produce an ended finger.
  Frame({Button(SDL_MOUSEBUTTONUP, 600, 350)});
  EXPECT_EQ(input.touch_count(), 0);
}

TEST_F(InputRouterTest, TouchScreenFingersTakeTheLowestFreeIds) {
  // Finger positions are fractions of the window.
  Frame({Finger(SDL_FINGERDOWN, 70, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f)});
  // Ids start at 1 here because 0 belongs to the mouse. A quarter of the way down the window is
  // three quarters of the way up the screen: 0.75 * 1920 = 1440.
  ExpectTouch(1, engine::TouchPhase::Began, {540, 960});
  ExpectTouch(2, engine::TouchPhase::Began, {540, 1440});
  Frame({Finger(SDL_FINGERUP, 70, 0.5f, 0.5f)});
  ExpectTouch(1, engine::TouchPhase::Ended, {540, 960});
  // Finger 70 lifted in the frame before, so its id 1 is free for finger 72, while finger 71 keeps
  // id 2 for as long as it is down.
  Frame({Finger(SDL_FINGERDOWN, 72, 0.5f, 1.0f), Finger(SDL_FINGERMOTION, 71, 0.5f, 0.5f)});
  ExpectTouch(1, engine::TouchPhase::Began, {540, 0});
  ExpectTouch(2, engine::TouchPhase::Moved, {540, 960});
}

TEST_F(InputRouterTest, EscapeIsTheBackKeyOncePerPress) {
  Frame({Key(SDLK_ESCAPE)});
  EXPECT_TRUE(input.back_pressed());
  // This frame has to drop the flag from the last one, and neither the held key's repeat nor
  // another key may raise it again.
  Frame({Key(SDLK_ESCAPE, true), Key(SDLK_a)});
  EXPECT_FALSE(input.back_pressed());
}

TEST_F(InputRouterTest, WheelIsATwoFingerPinchAroundTheMouse) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1;
  // The motion comes before the wheel so that the router knows where the mouse is; (600, 350) is
  // the screen's centre, (540, 960).
  Frame({Motion(600, 350), wheel});
  EXPECT_EQ(input.wheel(), 1);
  float first_gap = 0, last_gap = 0;
  for (int frame = 0; frame < 12; ++frame) {
    Frame();
    // touch(0) and touch(1) go by position in the list, not by finger id, so both must be present
    // before they are read. Frames before the fingers land or after they lift are not measured.
    if (input.touch_count() == 2) {
      const float gap = glm::distance(input.touch(0).position, input.touch(1).position);
      if (first_gap == 0) first_gap = gap;
      last_gap = gap;
      const engine::Vec2 centre = (input.touch(0).position + input.touch(1).position) / 2.0f;
      EXPECT_NEAR(centre.x, 540, 0.5f);
      EXPECT_NEAR(centre.y, 960, 0.5f);
    }
  }
  EXPECT_GT(first_gap, 0) << "two fingers came down";
  EXPECT_GT(last_gap, first_gap) << "the wheel away from the user spreads them";
  EXPECT_EQ(input.touch_count(), 0) << "and they lift";
}

TEST_F(InputRouterTest, GoingToTheBackgroundCancelsEveryFinger) {
  Frame({Button(SDL_MOUSEBUTTONDOWN, 600, 350), Finger(SDL_FINGERDOWN, 70, 0.5f, 0.5f)});
  Frame();
  // CancelAll is given no input, so its effect is looked for in the frame that follows, at the
  // fingers' last positions.
  router.CancelAll();
  Frame();
  ExpectTouch(0, engine::TouchPhase::Cancelled, {540, 960});
  ExpectTouch(1, engine::TouchPhase::Cancelled, {540, 960});
  // Their lifting, should it come after all, is nothing.
  Frame({Button(SDL_MOUSEBUTTONUP, 600, 350), Finger(SDL_FINGERUP, 70, 0.5f, 0.5f)});
  EXPECT_EQ(input.touch_count(), 0);
}

}  // namespace
}  // namespace desktop
