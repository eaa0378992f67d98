// The scene's small parts on their own: the event queue, the pop-in animation and the character
// that turns toward where it walks.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "app/component_list.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/run_scope.h"
#include "mining/charactor_auto_rotate.h"
#include "mining/curve_mono.h"
#include "mining/flag_rotate_mono.h"
#include "mining/grow_up_container.h"
#include "mining/normal_event.h"

namespace mining_test {
namespace {

using namespace CollectLogic;
using ::testing::ElementsAre;

// Done after `runs` passes; writes its name on every pass. May add another event when run.
class Probe : public NormalEventBase {
 public:
  Probe(std::vector<std::string>& log, std::string name, int runs, std::function<void()> onRun = {})
      : log_(log), name_(std::move(name)), runs_(runs), onRun_(std::move(onRun)) {}
  bool Run(float) override {
    log_.push_back(name_);
    // The callback is moved out before it is called, so it fires on the first pass only, however
    // many follow.
    if (onRun_) std::exchange(onRun_, nullptr)();
    // With runs 2 the first pass leaves 1 and asks to be run again; the second leaves 0 and
    // reports done.
    return --runs_ <= 0;
  }
  // The release goes into the same log, so a test sees where it falls among the other events'
  // passes.
  void Realease(bool) override { log_.push_back(name_ + " gone"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  int runs_;
  std::function<void()> onRun_;
};

TEST(SceneEvents, EventsRunInOrderUntilDoneAndOneAddedInAPassRunsInIt) {
  NormalEventContainer queue;
  std::vector<std::string> log;
  queue.Run(1);
  EXPECT_TRUE(log.empty());
  // c is added while a is still inside Run, when b already waits in the queue, so c must run last
  // in this pass. It needs two passes and therefore stays for the next one.
  queue.Add(std::make_unique<Probe>(log, "a", 1,
                                    [&] { queue.Add(std::make_unique<Probe>(log, "c", 2)); }));
  queue.Add(std::make_unique<Probe>(log, "b", 1));
  queue.Run(1);
  EXPECT_THAT(log, ElementsAre("a", "a gone", "b", "b gone", "c"));
  log.clear();
  queue.Run(1);
  EXPECT_THAT(log, ElementsAre("c", "c gone"));
  EXPECT_EQ(queue.Count(), 0u);
}

class ScenePartsTest : public ::testing::Test {
 protected:
  // All three axes get the same straight curve from 0 to 1 over one second, so on an axis without
  // delay the expected size is the end size times the share of the time gone.
  ScenePartsTest() {
    engine::RegisterEngineTypes(world_.types());
    RegisterGameTypes(world_.types());
    for (CurveMono** curve : {&x_, &y_, &z_}) {
      engine::Node& node = world_.NewNode("curve");
      node.SetActive(false);
      *curve = &node.AddComponent<CurveMono>();
      (*curve)->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
      node.SetActive(true);  // the curve learns its length
    }
  }
  // A destructor's body runs before the members are destroyed, so the run's state is reset while
  // the world still stands.
  ~ScenePartsTest() override { GameFrameWork::ResetForNewRun(); }

  engine::World world_;
  CurveMono* x_ = nullptr;
  CurveMono* y_ = nullptr;
  CurveMono* z_ = nullptr;
};

TEST_F(ScenePartsTest, APopInGrowsToItsEndOnTheLastFrameAndCallsBackOnce) {
  engine::Node& chest = world_.NewNode("chest");
  GrowUpContainer pop(x_, y_, z_, true);
  EXPECT_TRUE(pop.Update(0.1f)) << "never started: done at once";
  EXPECT_FLOAT_EQ(chest.local_scale().x, 1);

  int calls = 0;
  pop.AddGrowObj(chest);
  pop.SetCallBack([&] { ++calls; });
  // The scale goes from 0 to 4 in 0.6 s with no axis delayed. Steps of 0.1 s make six updates:
  // five report unfinished and are counted by the loop, the sixth sets the end size and returns
  // true.
  pop.Begin(0, 4, 0.6f, 0, 0, 0);
  EXPECT_FLOAT_EQ(chest.local_scale().x, 0);
  float last = 0;
  int frames = 0;
  while (!pop.Update(0.1f)) {
    EXPECT_GT(chest.local_scale().y, last);
    last = chest.local_scale().y;
    ++frames;
  }
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(chest.local_scale(), engine::Vec3(4));
  EXPECT_EQ(calls, 1);

  // Reused backward on another node: it shrinks, and the first node stays as it was.
  engine::Node& other = world_.NewNode("other");
  pop.Clear();
  pop.SetPlayOreder(false);
  pop.AddGrowObj(other);
  pop.Begin(0, 4, 0.6f, 0, 0, 0);
  EXPECT_FLOAT_EQ(other.local_scale().x, 4);
  while (!pop.Update(0.1f)) {
  }
  EXPECT_FLOAT_EQ(other.local_scale().x, 0);
  EXPECT_EQ(chest.local_scale(), engine::Vec3(4));
  EXPECT_EQ(calls, 1) << "the callback is forgotten after its call";
}

TEST_F(ScenePartsTest, ALateAxisStaysAtZeroUntilItsStart) {
  engine::Node& chest = world_.NewNode("chest");
  GrowUpContainer pop(x_, y_, z_, true);
  pop.AddGrowObj(chest);
  // Only y is held back. After 0.25 s x stands at 2 * 0.25 = 0.5 and y still at 0; the next step
  // brings y straight to 1, half its end size.
  pop.Begin(0, 2, 1, 0, 0.5f, 0);
  pop.Update(0.25f);
  EXPECT_FLOAT_EQ(chest.local_scale().y, 0);
  EXPECT_NEAR(chest.local_scale().x, 0.5f, 1e-4);
  pop.Update(0.25f);
  EXPECT_NEAR(chest.local_scale().y, 1, 1e-4) << "it starts at half time, on its own timer";
  while (!pop.Update(0.25f)) {
  }
  EXPECT_EQ(chest.local_scale(), engine::Vec3(2)) << "an axis that ended early keeps its size";
}

TEST_F(ScenePartsTest, AWalkerTurnsTheShortWayRound) {
  engine::Node& walker = world_.NewNode("walker");
  walker.set_euler_angles({0, 350, 0});
  auto& turn = walker.AddComponent<CharactorAutoRotate>();
  turn.RotateSpeed = 100;
  world_.Step(0.1f);  // the first frame only looks
  EXPECT_NEAR(turn.Heading(), 350, 1e-3);
  // Walking along +x means heading 90. From 350 that is 100 degrees through 0, or 260 the other
  // way.
  walker.set_position({1, 0, 0});
  world_.Step(0.1f);
  EXPECT_TRUE(turn.IsTurning());
  // The step that noticed the move did not turn yet: at 100 degrees a second two turning steps of
  // 0.1 s would reach 10, while one gives -10 + 10 = 0.
  world_.Step(0.1f);
  EXPECT_NEAR(turn.Heading(), -10 + 10, 1e-3) << "through 0, not back through 180";
  // 90 degrees remain, which take 0.9 s; the full second shows that the turn stops on its target
  // and does not run past it.
  for (int i = 0; i < 4; ++i) world_.Step(0.25f);
  EXPECT_NEAR(turn.Heading(), 90, 1e-3);
  EXPECT_FALSE(turn.IsTurning());

  walker.set_position({2, 0, 0.001f});  // on along +x, less than a degree off
  world_.Step(0.1f);
  EXPECT_FALSE(turn.IsTurning());
}

TEST_F(ScenePartsTest, ACurveIsReadByTimeOrByTheShareOfItsLength) {
  engine::Node& node = world_.NewNode("curve");
  node.SetActive(false);
  auto& curve = node.AddComponent<CurveMono>();
  // The value is twice the time over a length of 2 s. Half the length is 1 s, so share 0.5 and
  // time 1 both read 2.
  curve.curve = engine::AnimationCurve::Linear(0, 0, 2, 4);
  node.SetActive(true);
  EXPECT_FLOAT_EQ(curve.GetCurveValueByNormalizeTime(1), 4);
  EXPECT_FLOAT_EQ(curve.GetCurveValueByNormalizeTime(0.5f), 2);
  EXPECT_FLOAT_EQ(curve.GetCurveValue(1), 2);
}

TEST_F(ScenePartsTest, AFlagSwingsBackAndForthAndASpinTurnsAtItsSpeed) {
  engine::Node& flag = world_.NewNode("flag");
  flag.SetActive(false);
  auto& swing = flag.AddComponent<FlagRotateMono>();
  swing.BeginAngle = -10;
  swing.EndAngle = 10;
  swing.Duration = 1;
  flag.SetActive(true);
  // A pitch of -10 may be reported as 350, so angles above 180 are brought back below zero before
  // comparing.
  const auto pitch = [&] {
    const float x = flag.local_euler_angles().x;
    return x > 180 ? x - 360 : x;
  };
  EXPECT_NEAR(pitch(), -10, 1e-3);
  for (int i = 0; i < 4; ++i) world_.Step(0.25f);
  EXPECT_NEAR(pitch(), 10, 1e-3);
  for (int i = 0; i < 4; ++i) world_.Step(0.25f);
  EXPECT_NEAR(pitch(), -10, 1e-3);

  engine::Node& wheel = world_.NewNode("wheel");
  auto& spin = wheel.AddComponent<AutoRotate>();
  spin.rotateType = AutoRotate::RotateType::RotateZ;
  spin.rotateSpeed = 90;
  spin.IsForward = false;
  for (int i = 0; i < 4; ++i) world_.Step(0.25f);
  // One second at 90 degrees a second, backward. q and -q are the same rotation, so the sign of
  // the dot product is dropped.
  const engine::Quat expected = engine::QuatFromEuler({0, 0, -90});
  EXPECT_NEAR(std::abs(glm::dot(wheel.local_rotation(), expected)), 1, 1e-4);
}

}  // namespace
}  // namespace mining_test
