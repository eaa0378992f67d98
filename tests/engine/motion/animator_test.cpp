/*
 * Drives animators through whole world steps, with small clips and controllers built in code, and
 * checks states, events and poses. Small components watch from the game's side: they take events
 * by method name, note the state seen in each update, or receive animated colours and parameters.
 * A test adds its clips first, then a controller that names them, and then gives the controller to
 * an animator, which looks the clips up at that moment. The fixture owns the clip and controller
 * data, since the asset index is handed only their addresses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/motion/animation_targets.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "motion_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Takes animation events and notes them.
class Recorder : public Component {
 public:
  std::vector<std::string> calls;
  void Hit() { calls.push_back("Hit"); }
  void A() { calls.push_back("A"); }
  void B() { calls.push_back("B"); }
  void C() { calls.push_back("C"); }
  // std::to_string writes six decimals, so 2.5 is noted as "Mark 2.500000".
  void Mark(float v) { calls.push_back("Mark " + std::to_string(v)); }
  // The strings given here are the names that clip events use to call the methods.
  static void Describe(TypeBuilder<Recorder>& t) {
    t.Method("Hit", &Recorder::Hit).Method("A", &Recorder::A).Method("B", &Recorder::B);
    t.Method("C", &Recorder::C).Method("Mark", &Recorder::Mark);
  }
};

// Flies a route whose last event hides it.
class Dragon : public Component {
 public:
  int boxes = 0, finishes = 0;
  void ToBox() { ++boxes; }
  void ToFinish() {
    ++finishes;
    // Switches off the animator's own node in the middle of its event call, so the animator has to
    // cope with being disabled while it is still handling the step.
    node().SetActive(false);
  }
  static void Describe(TypeBuilder<Dragon>& t) {
    t.Method("ToBox", &Dragon::ToBox).Method("ToFinish", &Dragon::ToFinish);
  }
};

// A graphic with a tint and a "_Fill" parameter.
class Swatch : public Component, public Tintable, public FloatParameterTarget {
 public:
  Color color{1, 1, 1, 1};
  float fill = 0;
  Color tint() const override { return color; }
  void set_tint(Color c) override { color = c; }
  // The one place where the name is checked; the getter and setter below ignore it and use the
  // single fill value.
  bool HasFloatParameter(std::string_view name) const override { return name == "_Fill"; }
  float GetFloatParameter(std::string_view) const override { return fill; }
  void SetFloatParameter(std::string_view, float v) override { fill = v; }
};

// What game code sees of the animator in each Update.
class Watcher : public Component {
 public:
  Animator* animator = nullptr;
  // One entry per update: the current state and its normalised time.
  std::vector<std::pair<std::string, float>> seen;
  void Update(float) override {
    seen.emplace_back(animator->current_state(), animator->normalized_time());
  }
};

// In its creation step, reads the animator of its node and fires a trigger.
class Opener : public Component {
 public:
  std::string state_at_awake;
  void Awake() override {
    // Used without a null check, so the node must also have an animator. It may come later in the
    // component list, as all the components of the node exist before Awake runs.
    Animator* a = node().GetComponent<Animator>();
    state_at_awake = a->current_state();
    a->SetTrigger("fall");
  }
};

// An empty next means no successor: the state stays current after its clip has ended.
ControllerState State(std::string name, std::string clip, std::string next = {}) {
  ControllerState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.next = std::move(next);
  return s;
}

// The slopes in and out are in value per second, and 0 makes the curve flat at the key. A step key
// holds its value until the next key.
ClipKey Key(float time, float value, float in = 0, float out = 0, bool step = false) {
  return ClipKey{time, value, in, out, step};
}

ClipCurve Curve(std::string path, ClipProperty property, std::vector<ClipKey> keys,
                std::string param = {}) {
  return ClipCurve{std::move(path), property, std::move(param), std::move(keys)};
}

// A single key holds its value over the whole clip.
ClipCurve Constant(std::string path, ClipProperty property, float value) {
  return Curve(std::move(path), property, {Key(0, value)});
}

class Animators : public MotionTest {
 protected:
  void SetUp() override {
    // The base creates the world, so it has to run before anything below uses it.
    MotionTest::SetUp();
    // Recorder is called by method name from events and Opener is created by type name from node
    // data, so both must be registered.
    world().types().Add<Recorder>("Recorder");
    world().types().Add<Opener>("Opener");
    root_ = &world().NewNode("figure");
    // Builds figure/body/arm. Curves address these nodes by their path below the animator's node,
    // such as "body/arm".
    world().NewNode("arm", &world().NewNode("body", root_));
    recorder_ = &root_->AddComponent<Recorder>();
  }

  const ClipData& AddClip(const std::string& name, float length, bool loop,
                          std::vector<ClipCurve> curves = {}, std::vector<ClipEvent> events = {}) {
    clips_.push_back(ClipData{length, loop, std::move(curves), std::move(events)});
    world().assets().Add<ClipData>("test", name, &clips_.back());
    return clips_.back();
  }
  const ControllerData& AddController(const std::string& name, ControllerData data) {
    controllers_.push_back(std::move(data));
    world().assets().Add<ControllerData>("test", name, &controllers_.back());
    return controllers_.back();
  }
  Animator& Animate(Node& node, const ControllerData& controller) {
    Animator& a = node.AddComponent<Animator>();
    // Clips and curve targets are looked up during this call, so the clips and child nodes must
    // exist by now. The default state is current as soon as it returns.
    a.SetController(&controller);
    return a;
  }
  // A box that idles, falls once (then lies landed) and shakes only once landed.
  const ControllerData& Box() {
    AddClip("box_idle", 1, true);
    AddClip("box_fall", 0.25f, false);
    AddClip("box_landed", 1, true);
    AddClip("box_shake", 0.5f, false);
    // A state lists its name, its clip and the successor it hands over to at the end. A trigger
    // row lists the trigger, the state it is taken in (empty for any) and the state it leads to.
    return AddController(
        "box",
        ControllerData{"idle",
                       {State("idle", "box_idle"), State("fall", "box_fall", "landed"),
                        State("landed", "box_landed"), State("shake", "box_shake", "landed")},
                       {{"fall", "", "fall"}, {"shake", "landed", "shake"}}});
  }

  Node* root_ = nullptr;
  Recorder* recorder_ = nullptr;

 private:
  // Deques, because adding at the end leaves the addresses of earlier elements valid, and the
  // asset index and the animators point at them. TearDown drops the world before these members are
  // destroyed.
  std::deque<ClipData> clips_;
  std::deque<ControllerData> controllers_;
};

TEST_F(Animators, AreReadyBeforeAnyCreationStepRuns) {
  Box();
  const NodeData data = nlohmann::json::parse(R"({
    "name": "item", "components": [{"type": "Opener"}, {"type": "Animator", "controller": "box"}]
  })");
  // Opener stands ahead of the animator in the list, so its Awake finds "idle" only if the
  // controller was set up before any Awake ran.
  Node* item = world().Instantiate(data);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetComponent<Opener>()->state_at_awake, "idle");
  EXPECT_TRUE(item->GetComponent<Animator>()->CurrentStateIs("fall"));  // its own enable kept it
}

TEST_F(Animators, MakeTheNewStateCurrentAtOnce) {
  struct Case {
    const char* name;
    std::function<void(Animator&)> act;
    const char* state;
    float normalized;
  };
  // The last argument of Play and of CrossFade is the normalised time at which the new state
  // starts; the second of CrossFade is the length of the fade.
  const Case cases[] = {
      {"play", [](Animator& a) { a.Play("landed"); }, "landed", 0},
      {"play part-way", [](Animator& a) { a.Play("landed", 0.5f); }, "landed", 0.5f},
      {"cross-fade", [](Animator& a) { a.CrossFade("landed", 0.5f, 0.25f); }, "landed", 0.25f},
      {"trigger from any state", [](Animator& a) { a.SetTrigger("fall"); }, "fall", 0},
  };
  const ControllerData& box = Box();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animator& animator = Animate(*root_, box);
    // Moves idle on to 0.125 first, so that an expected time of 0 can only come from the new
    // state.
    world().Step(1.0f / 8);
    c.act(animator);
    EXPECT_TRUE(animator.CurrentStateIs(c.state));
    EXPECT_FLOAT_EQ(animator.normalized_time(), c.normalized);
    // The rows share one node, so each takes its animator away again.
    world().DestroyComponent(&animator);
  }
}

TEST_F(Animators, KeepNormalisedTimeGrowingPastOne) {
  AddClip("spin", 0.5f, true,
          {Curve("", ClipProperty::PositionX, {Key(0, 0, 2, 2), Key(0.5f, 1, 2, 2)})});
  AddClip("drop", 0.5f, false,
          {Curve("", ClipProperty::PositionX, {Key(0, 0, 2, 2), Key(0.5f, 1, 2, 2)})});
  const ControllerData& c = AddController(
      "c", ControllerData{"spin", {State("spin", "spin"), State("drop", "drop")}, {}});
  struct Case {
    const char* state;
    float x;  // the pose at 1.25 s
  };
  for (const Case& k : {Case{"spin", 0.5f}, Case{"drop", 1.0f}}) {
    SCOPED_TRACE(k.state);
    Animator& animator = Animate(*root_, c);
    animator.Play(k.state);
    // 1.25 s of a 0.5 s clip is 2.5 passes. The looping clip is halfway through its third pass,
    // where x is 0.25 s x 2 = 0.5; the other one holds its last key at 1.
    Run(1.25f);
    EXPECT_NEAR(animator.normalized_time(), 2.5f, 1e-4f);
    EXPECT_NEAR(root_->local_position().x, k.x, 1e-4f);
    world().DestroyComponent(&animator);
  }
}

// The board waits for a finished "mergeborn" before it lets the item be dragged.
TEST_F(Animators, HandOverToASuccessorAfterOneWholeUpdateAtTheEnd) {
  AddClip("born", 0.25f, false);
  AddClip("stand", 1, true);
  const ControllerData& c = AddController(
      "worker",
      ControllerData{
          "mergeborn", {State("mergeborn", "born", "stand"), State("stand", "stand")}, {}});
  // The 0.25 s clip takes sixteen frames, two frames, or just one.
  for (float dt : {1.0f / 64, 1.0f / 8, 0.25f}) {
    SCOPED_TRACE(dt);
    Node& figure = world().NewNode("worker");
    Animator& animator = Animate(figure, c);
    Watcher& watcher = figure.AddComponent<Watcher>();
    watcher.animator = &animator;
    Run(1.0f, dt);
    int finished_seen = 0;
    // 0 also stands for not found, which works because the first update can only see "mergeborn".
    std::size_t first_stand = 0;
    for (std::size_t i = 0; i < watcher.seen.size(); ++i) {
      if (watcher.seen[i].first == "mergeborn" && watcher.seen[i].second >= 1) ++finished_seen;
      if (watcher.seen[i].first == "stand" && !first_stand) first_stand = i;
    }
    // However coarse the frames, exactly one update sees the state finished. With none, code that
    // polls for the end would miss it.
    EXPECT_EQ(finished_seen, 1);
    ASSERT_GT(first_stand, 0u);
    EXPECT_EQ(watcher.seen[first_stand - 1].first, "mergeborn");
    EXPECT_GE(watcher.seen[first_stand - 1].second, 1.0f);
    world().Destroy(&figure);
  }
}

TEST_F(Animators, FireEachEventOncePerPassHoweverLargeTheStep) {
  struct Case {
    const char* name;
    bool loop;
    float dt;
    int hits;
  };
  const Case cases[] = {
      {"once-only clip, one 1 s step", false, 0.25f, 1},
      {"looping clip, one 1 s step", true, 0.25f, 10},
      {"looping clip, small steps", true, 1.0f / 64, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two looping rows add the same name twice, with equal clips, so it makes no difference
    // which of them is found.
    const std::string name = c.loop ? "tick_loop" : "tick_once";
    AddClip(name, 0.1f, c.loop, {}, {{0.05f, "Hit"}});
    const ControllerData& controller =
        AddController(name, ControllerData{"tick", {State("tick", name)}, {}});
    Animator& animator = Animate(*root_, controller);
    animator.speed = 4;  // a quarter-second frame is a second of the clip
    recorder_->calls.clear();
    // At speed 4 this is 1 s of clip time, taken in one step or in sixteen. The looping clip
    // passes its event at 0.05, 0.15 and so on up to 0.95, ten times; the once-only clip passes it
    // once.
    Run(0.25f, c.dt);
    EXPECT_EQ(recorder_->calls.size(), static_cast<std::size_t>(c.hits));
    world().DestroyComponent(&animator);
  }
}

TEST_F(Animators, FireEventsPassedInOneStepInTimeOrder) {
  // The events are listed out of order on purpose. The true marks one that carries an argument,
  // here 2.5 for Mark.
  AddClip("route", 1, false, {},
          {{0.75f, "C"}, {0.0f, "A"}, {0.5f, "Mark", true, 2.5f}, {0.25f, "B"}});
  Animate(*root_, AddController("c", ControllerData{"path1", {State("path1", "route")}, {}}));
  world().Step(0.25f);  // the start and 0.25
  EXPECT_THAT(recorder_->calls, ElementsAre("A", "B"));
  // B sat exactly at the end of the first step and fired there, so this step must not fire it
  // again. It ends on Mark at 0.5, the next one on C at 0.75.
  world().Step(0.25f);
  world().Step(0.25f);
  EXPECT_THAT(recorder_->calls, ElementsAre("A", "B", "Mark 2.500000", "C"));
  Run(2.0f);
  EXPECT_EQ(recorder_->calls.size(), 4u);
}

TEST_F(Animators, PlayAgainAfterAnEventHidTheirNode) {
  world().types().Add<Dragon>("Dragon");
  Node& flyer = world().NewNode("boxDragon");
  Dragon& dragon = flyer.AddComponent<Dragon>();
  // ToFinish sits exactly at the end of a clip that does not loop, and still has to fire.
  AddClip("route", 1, false, {}, {{0.5f, "ToBox"}, {1.0f, "ToFinish"}});
  Animator& animator = Animate(
      flyer,
      AddController("dragon",
                    ControllerData{"idle", {State("idle", ""), State("path1", "route")}, {}}));
  for (int delivery = 1; delivery <= 2; ++delivery) {
    SCOPED_TRACE(delivery);
    flyer.SetActive(true);
    animator.Play("path1");
    // The route takes four of these eight frames; the others pass with the node hidden.
    Run(2.0f, 0.25f);
    EXPECT_EQ(dragon.boxes, delivery);
    EXPECT_EQ(dragon.finishes, delivery);
    EXPECT_FALSE(flyer.active_self());
    // The node is still inactive here: hiding it from within the event was enough to put the
    // animator back in its default state.
    EXPECT_TRUE(animator.CurrentStateIs("idle"));
  }
}

TEST_F(Animators, ReturnToTheDefaultStateWhenTheirNodeIsActivatedAgain) {
  Animator& animator = Animate(*root_, Box());
  animator.Play("landed");
  // Leaves "landed" at 0.5, so both the state and the time have something to return from.
  Run(0.5f);
  root_->SetActive(false);
  root_->SetActive(true);
  EXPECT_TRUE(animator.CurrentStateIs("idle"));
  EXPECT_EQ(animator.normalized_time(), 0.0f);
}

TEST_F(Animators, KeepATriggerFiredRightAfterActivation) {
  Animator& animator = Animate(*root_, Box());
  root_->SetActive(false);
  Run(0.25f);
  root_->SetActive(true);
  animator.SetTrigger("fall");
  // The first step after activation must not reset to the default state, which would swallow the
  // trigger. It moves "fall" on by 1/64 of 0.25 s, to 0.0625.
  world().Step(1.0f / 64);
  EXPECT_TRUE(animator.CurrentStateIs("fall"));
  EXPECT_GT(animator.normalized_time(), 0.0f);
}

TEST_F(Animators, HoldATriggerUntilAStateTakesIt) {
  Animator& animator = Animate(*root_, Box());
  animator.SetTrigger("fall");
  animator.SetTrigger("shake");  // only a landed box shakes
  EXPECT_TRUE(animator.CurrentStateIs("fall"));
  // "fall" ends after 0.25 s and hands over to "landed", where the waiting trigger is taken.
  // "shake" lasts 0.5 s itself, so it is still current at the check.
  Run(0.5f);
  EXPECT_TRUE(animator.CurrentStateIs("shake"));
}

TEST_F(Animators, PoseEveryKindOfProperty) {
  Node& arm = *root_->Find("body/arm");
  Swatch& swatch = arm.AddComponent<Swatch>();
  // The first string of a curve is the path from the animator's node, empty for that node itself;
  // the last one names the parameter of a Float curve.
  AddClip("wave", 1, false,
          {
              Curve("", ClipProperty::PositionX, {Key(0, 0), Key(1, 10)}),  // flat tangents
              Curve("", ClipProperty::PositionY, {Key(0, 0, 10, 10), Key(1, 10, 10, 10)}),
              Curve("", ClipProperty::ScaleZ, {Key(0, 1, 0, 0, true), Key(0.5f, 2)}),
              Curve("body", ClipProperty::RotationZ, {Key(0, 0, 90, 90), Key(1, 90, 90, 90)}),
              Curve("body/arm", ClipProperty::Active,
                    {Key(0, 1, 0, 0, true), Key(0.5f, 0, 0, 0, true)}),
              Curve("body/arm", ClipProperty::ColorA, {Key(0, 1, -1, -1), Key(1, 0, -1, -1)}),
              Curve("body/arm", ClipProperty::Float, {Key(0, 0, 1, 1), Key(1, 1, 1, 1)}, "_Fill"),
          });
  Animate(*root_, AddController("c", ControllerData{"wave", {State("wave", "wave")}, {}}));
  world().Step(0.25f);
  EXPECT_NEAR(root_->local_position().x, 1.5625f, 1e-4f);  // Hermite with flat ends
  EXPECT_NEAR(root_->local_position().y, 2.5f, 1e-4f);     // Hermite with straight tangents
  EXPECT_FLOAT_EQ(root_->local_scale().z, 1.0f);           // a step key holds
  EXPECT_FLOAT_EQ(root_->local_scale().x, 1.0f);           // not animated
  EXPECT_NEAR(root_->Find("body")->local_euler_angles().z, 22.5f, 1e-3f);
  EXPECT_TRUE(arm.active_self());
  EXPECT_NEAR(swatch.color.a, 0.75f, 1e-4f);
  // Only alpha has a curve, so the other channels keep their values.
  EXPECT_FLOAT_EQ(swatch.color.r, 1.0f);
  EXPECT_NEAR(swatch.fill, 0.25f, 1e-4f);
  // Two more steps reach 0.75, beyond the step keys at 0.5: the scale has jumped from 1 to 2 and
  // the arm has been switched off.
  world().Step(0.25f);
  world().Step(0.25f);
  EXPECT_FLOAT_EQ(root_->local_scale().z, 2.0f);
  EXPECT_FALSE(arm.active_self());
  EXPECT_NEAR(swatch.fill, 0.75f, 1e-4f);  // posed while its node is inactive
}

TEST_F(Animators, CrossFadeBlendsOnlyThePose) {
  AddClip("left", 1, true, {Constant("", ClipProperty::PositionX, 0)}, {{0.25f, "Hit"}});
  AddClip("right", 1, true, {Constant("", ClipProperty::PositionX, 10)});
  Animator& animator = Animate(
      *root_,
      AddController("c",
                    ControllerData{"left", {State("left", "left"), State("right", "right")}, {}}));
  world().Step(1.0f / 64);
  animator.CrossFade("right", 0.5f);  // half a length of "left": 0.5 s
  EXPECT_TRUE(animator.CurrentStateIs("right"));
  EXPECT_TRUE(animator.IsInTransition());
  // Half of the fade gives 0 x 0.5 + 10 x 0.5 = 5. The time also runs past 0.25 s, where "left"
  // has its event, so the empty list at the end does prove something.
  Run(0.25f);
  EXPECT_NEAR(root_->local_position().x, 5.0f, 1e-3f);
  Run(0.25f);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_FLOAT_EQ(root_->local_position().x, 10.0f);
  EXPECT_TRUE(recorder_->calls.empty());  // the state faded out of fires no event
}

TEST_F(Animators, WinOverATweenOfTheSameProperty) {
  AddClip("hold", 1, true, {Constant("", ClipProperty::PositionX, 7)});
  Animate(*root_, AddController("c", ControllerData{"hold", {State("hold", "hold")}, {}}));
  // Started after the animator and bound for 100, so x stays at 7 only if the pose prevails in
  // every frame.
  Tween::LocalMove(*root_, Vec3(100, 0, 0), 1.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(root_->local_position().x, 7.0f);
}

TEST_F(Animators, NameWhatIsMissingWhenTheyBind) {
  AddClip("reach", 1, false,
          {Constant("body/ghost", ClipProperty::PositionX, 1),
           Constant("body", ClipProperty::PositionX, 3)});
  Animator& animator = Animate(
      *root_,
      AddController(
          "c", ControllerData{"reach", {State("reach", "reach"), State("lost", "nowhere")}, {}}));
  // Both errors are there before any step, even that of the state "lost", which is never played.
  // Taking them also keeps the fixture from failing the test over them.
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("\"body/ghost\""));
  EXPECT_THAT(errors[1], HasSubstr("\"nowhere\""));
  world().Step(0.25f);  // what did bind still plays
  EXPECT_FLOAT_EQ(root_->Find("body")->local_position().x, 3.0f);
  animator.Play("absent");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"absent\"")));
  // A request for an unknown state is reported and leaves the current state as it was.
  EXPECT_TRUE(animator.CurrentStateIs("reach"));
}

}  // namespace
}  // namespace engine::testing
