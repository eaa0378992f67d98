// Buttons report every pointer event to their handlers and shrink while pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/base_ui_form.h"
#include "framework/event_trigger_listener.h"
#include "support/log_guard.h"

namespace {

using GameFrameWork::EventTriggerListener;
using GameFrameWork::EventTriggerType;

// One step lasts 1/60 s, so the 0.1 s press animation in these tests spans six steps.
constexpr float kFrame = 1.0f / 60;

// Builds a world with one node, "button", and a listener on it. Members are destroyed in reverse
// order of declaration, so log_ is there before world_ is built and until after world_ is gone.
// The node behind button_ comes from world_, so the raw pointers are only used while the fixture
// lives.
class ButtonListener : public ::testing::Test {
 protected:
  ButtonListener() {
    engine::RegisterEngineTypes(world_.types());
    button_ = &world_.NewNode("button");
    listener_ = &EventTriggerListener::Get(*button_);
  }
  void StepFor(float seconds) {
    // The slack of 1e-4 absorbs rounding in the running sum. After six steps t is about 0.1; if it
    // came out a hair below, a plain t < seconds would run a seventh step and shift every timing
    // checked here.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world_.Step(kFrame);
  }
  float Scale() const { return button_->local_scale().x; }
  // Down, Up and Exit call the handlers directly with empty event data, so these tests need no
  // canvas, image or touch.
  void Down() { listener_->OnPointerDown({}); }
  void Up() { listener_->OnPointerUp({}); }
  void Exit() { listener_->OnPointerExit({}); }

  testing_support::LogGuard log_;
  engine::World world_;
  engine::Node* button_ = nullptr;
  EventTriggerListener* listener_ = nullptr;
};

TEST_F(ButtonListener, PressShrinksAndReleaseSpringsBackExactly) {
  // A zero vector as rest scale means "take the node's present scale", here 1.
  listener_->SetBtObj(*button_, true, engine::Vec3(0));
  Down();
  // ClickTpye follows the gesture: 1 after a press, 2 after a release, 3 after leaving while
  // pressed, 4 once the delayed reset has run.
  EXPECT_EQ(listener_->ClickTpye, 1);
  StepFor(0.1f);
  EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
  Up();
  EXPECT_EQ(listener_->ClickTpye, 2);
  // Three steps must suffice for the spring-back. The comparison is exact: a scale left at 0.9999
  // would fail.
  StepFor(0.05f);
  EXPECT_EQ(button_->local_scale(), engine::Vec3(1));
}

TEST_F(ButtonListener, QuickPressesNeverShrinkBelowOneStep) {
  listener_->SetBtObj(*button_, true, engine::Vec3(0));
  float smallest = 1;
  for (int press = 0; press < 3; ++press) {
    // Presses follow each other after three frames, half the time a full shrink needs, and with no
    // release between them. If a press took 0.1 off the current size, the second would start near
    // 0.95 and head for 0.85; the target has to come from the rest scale.
    Down();
    for (int f = 0; f < 3; ++f) {
      world_.Step(kFrame);
      smallest = std::min(smallest, Scale());
    }
  }
  // Gives the last press time to end, since the loop stops in the middle of its shrink.
  StepFor(0.2f);
  smallest = std::min(smallest, Scale());
  EXPECT_GE(smallest, 0.9f - 1e-4f);
}

TEST_F(ButtonListener, LeavingWhilePressedResetsWithinHalfASecond) {
  listener_->SetBtObj(*button_, true, engine::Vec3(0));
  Down();
  StepFor(0.05f);
  Exit();
  EXPECT_EQ(listener_->ClickTpye, 3);
  // The spring-back cut short leaves the control small; the reset catches it.
  engine::Tween::KillTweensOf(*button_);
  button_->set_local_scale(engine::Vec3(0.95f));
  // Brackets the reset: at 0.45 s after leaving the state is still 3, and at 0.55 s it is 4 with
  // the scale back at rest.
  StepFor(0.45f);
  EXPECT_EQ(listener_->ClickTpye, 3);
  StepFor(0.1f);
  EXPECT_EQ(listener_->ClickTpye, 4);
  EXPECT_EQ(button_->local_scale(), engine::Vec3(1));
}

TEST_F(ButtonListener, LeaveAfterReleaseDoesNotSpringBackAgain) {
  listener_->SetBtObj(*button_, true, engine::Vec3(0));
  Down();
  Up();
  // Taken after Up, so the count already includes whatever the release started. Exit must add
  // nothing to it, because the button is no longer pressed.
  const int tweens = engine::Tween::LiveCount();
  Exit();
  EXPECT_EQ(engine::Tween::LiveCount(), tweens);
}

TEST_F(ButtonListener, WithoutTheAnimationEveryEventStillReachesItsHandler) {
  std::vector<std::string> heard;
  auto note = [&](const char* what) {
    // The handler keeps what by value, as the parameter is gone once note returns, and heard by
    // reference, so all handlers append to one list in call order.
    return [&heard, what](engine::Node& node) { heard.push_back(node.name() + "." + what); };
  };
  // A rest scale other than 1 makes a stray shrink or a reset to 1 visible in the last check.
  button_->set_local_scale(engine::Vec3(2));
  listener_->SetBtObj(*button_, false, engine::Vec3(0));
  listener_->onDown = note("down");
  listener_->onUp = note("up");
  listener_->onClick = note("click");
  listener_->onEnter = note("enter");
  listener_->onExit = note("exit");
  listener_->onSelect = note("select");
  listener_->onUpdateSelect = note("update");
  listener_->OnPointerEnter({});
  Down();
  listener_->OnSelect();
  listener_->OnUpdateSelected();
  Up();
  listener_->OnPointerClick({});
  Exit();
  // OnCancel leaves no entry: the expected list ends with the exit.
  listener_->OnCancel();
  // Waits past the half second after which the animated button resets, so a reset started with the
  // animation off would show.
  StepFor(0.6f);
  EXPECT_EQ(heard, (std::vector<std::string>{"button.enter", "button.down", "button.select",
                                             "button.update", "button.up", "button.click",
                                             "button.exit"}));
  EXPECT_EQ(button_->local_scale(), engine::Vec3(2));
}

TEST_F(ButtonListener, ZeroRestScaleTakesTheScaleAtBinding) {
  button_->set_local_scale(engine::Vec3(1.5f));
  listener_->SetBtObj(*button_, true, engine::Vec3(0));
  EXPECT_EQ(listener_->curSc, engine::Vec3(1.5f));
  // Binding again replaces the rest scale: 1.2 is taken although the node itself still stands at
  // 1.5.
  listener_->SetBtObj(*button_, true, engine::Vec3(1.2f));
  EXPECT_EQ(listener_->curSc, engine::Vec3(1.2f));
}

TEST_F(ButtonListener, ScreenBindsButtonsByNameAndTheLaterBindingWins) {
  engine::Node& form_node = world_.NewNode("form");
  // The button sits two levels below the form, so binding by name has to search deeper than direct
  // children.
  engine::Node& ok = world_.NewNode("okbt", &world_.NewNode("panel", &form_node));
  auto& form = form_node.AddComponent<GameFrameWork::BaseUIForm>();
  std::string heard;
  form.RigisterButtonObjectEvent(
      "okbt", [&](engine::Node&) { heard = "first"; }, true, engine::Vec3(0),
      EventTriggerType::ONCLICK);
  form.RigisterButtonObjectEvent(
      "okbt", [&](engine::Node&) { heard = "second"; }, true, engine::Vec3(0),
      EventTriggerType::ONCLICK);
  // Event type 0 attaches no click handler, so "second" stays in place, yet the animation flag and
  // the rest scale of this call still take effect.
  form.RigisterButtonObjectEvent(
      "okbt", [&](engine::Node&) { heard = "none"; }, false, engine::Vec3(0.8f),
      static_cast<EventTriggerType>(0));
  // A name with no matching node must leave the existing binding alone.
  form.RigisterButtonObjectEvent(
      "nosuchbt", [&](engine::Node&) { heard = "lost"; }, true, engine::Vec3(0),
      EventTriggerType::ONCLICK);
  auto* listener = ok.GetComponent<EventTriggerListener>();
  ASSERT_NE(listener, nullptr);
  listener->OnPointerClick({});
  EXPECT_EQ(heard, "second");
  EXPECT_FALSE(listener->ifHaveBtAnim);
  EXPECT_EQ(listener->curSc, engine::Vec3(0.8f));
}

// Runs the whole path from touch input through the pointer system to the listener, instead of
// calling handlers directly.
TEST_F(ButtonListener, AFingerOnTheScreenClicksIt) {
  engine::Node& canvas = world_.NewNode("canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  engine::Node& button = world_.NewNode("play", &canvas);
  button.AddComponent<engine::RectTransform>().set_size({300, 150});
  button.AddComponent<engine::Image>();
  auto& listener = EventTriggerListener::Get(button);
  listener.SetBtObj(button, true, engine::Vec3(0));
  int clicks = 0;
  listener.onClick = [&](engine::Node&) { ++clicks; };
  world_.System<engine::PointerSystem>();
  auto& input = world_.System<engine::Input>();
  input.BeginFrame();
  input.TouchDown(0, 540, 960);
  world_.Step(kFrame);
  StepFor(0.1f);
  EXPECT_LT(button.local_scale().x, 1);
  input.BeginFrame();
  input.TouchUp(0);
  world_.Step(kFrame);
  // One more frame without input: the release must count as a single click and not be reported
  // again.
  input.BeginFrame();
  world_.Step(kFrame);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
