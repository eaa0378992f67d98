/*
 * Builds tween sequences in a simulated world and checks scales, callback order and live counts at
 * chosen moments. In each test one node owns the sequence, while its members may animate that node
 * or others. Time moves through the fixture's Run or a single world step. Durations and waits are
 * binary fractions, so adding them up loses nothing and a moment can fall exactly on a member's
 * edge.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/motion/tween_system.h"
#include "engine/scene/node.h"
#include "motion_fixture.h"

namespace engine::testing {
namespace {

using Sequences = MotionTest;
using ::testing::ElementsAre;

// The ease has to be named: with the default quadratic ease-out, halfway from 1 to 1.2 would read
// 1.15 instead of 1.1.
TweenHandle LinearScale(Node& node, float to, float seconds) {
  return Tween::Scale(node, to, seconds).Ease(Easing::Linear);
}

// The counter pops when a coin arrives: both grow, wait, and shrink back.
TEST_F(Sequences, AppendJoinIntervalAndCallbackKeepTheirPlaces) {
  Node& label = world().NewNode("label");
  Node& icon = world().NewNode("icon");
  std::vector<std::string> calls;
  Sequence pop = Tween::Sequence(label);
  pop.Append(LinearScale(label, 1.2f, 0.125f))
      .Join(LinearScale(icon, 1.2f, 0.125f))
      .AppendInterval(0.125f)
      .Append(LinearScale(label, 1.0f, 0.125f))
      .Join(LinearScale(icon, 1.0f, 0.125f))
      .AppendCallback([&] { calls.push_back("popped"); })
      .OnComplete([&] { calls.push_back("complete"); });
  // Joined tweens share the time of the member before them, so the length is three stretches of
  // 0.125 s, not five.
  EXPECT_FLOAT_EQ(pop.Duration(), 0.375f);
  Run(0.0625f);
  EXPECT_NEAR(label.local_scale().x, 1.1f, 1e-4f);
  EXPECT_NEAR(icon.local_scale().x, 1.1f, 1e-4f);
  Run(0.125f);  // in the interval
  EXPECT_NEAR(label.local_scale().x, 1.2f, 1e-4f);
  Run(0.125f);
  // The clock is at 0.3125 s, halfway through the shrink that runs from 0.25 to 0.375 s. The
  // callback sits at the end of that stretch, so no call has been made yet.
  EXPECT_NEAR(icon.local_scale().x, 1.1f, 1e-4f);
  EXPECT_TRUE(calls.empty());
  Run(0.0625f);
  EXPECT_FLOAT_EQ(label.local_scale().x, 1.0f);
  EXPECT_THAT(calls, ElementsAre("popped", "complete"));
  EXPECT_EQ(world().System<TweenSystem>().live_tween_count(), 0);
}

// An appear animation: each step starts from where the one before ended, even when one frame
// passes several steps.
TEST_F(Sequences, EachMemberStartsWhereTheLastEndedWhateverTheStep) {
  struct Case {
    const char* name;
    float step;
  };
  // The same 0.25 s is covered once in 16 frames and once in a single frame that passes all four
  // members and their callbacks.
  for (const Case& c : {Case{"small steps", 1.0f / 64}, Case{"one long step", 0.25f}}) {
    SCOPED_TRACE(c.name);
    Node& item = world().NewNode("item");
    std::vector<int> reached;
    Sequence show = Tween::Sequence(item);
    const float targets[] = {1.5f, 0.7f, 1.2f, 1.0f};
    for (int i = 0; i < 4; ++i) {
      show.Append(LinearScale(item, targets[i], 0.0625f));
      // The index is captured by value because the callback runs long after this turn of the loop.
      show.AppendCallback([&reached, i] { reached.push_back(i); });
    }
    Run(0.25f, c.step);
    EXPECT_FLOAT_EQ(item.local_scale().x, 1.0f);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
    world().Destroy(&item);
  }
  {
    Node& item = world().NewNode("item");
    Sequence show = Tween::Sequence(item);
    for (float to : {1.5f, 0.7f, 1.2f, 1.0f}) show.Append(LinearScale(item, to, 0.0625f));
    world().Step(0.15625f);  // two and a half members in one step
    // The third member runs from 0.7 to 1.2 and is half done: 0.95. Its start has to come from the
    // second member's end, though no frame ever stopped there.
    EXPECT_NEAR(item.local_scale().x, 0.7f + (1.2f - 0.7f) / 2, 1e-4f);
  }
}

TEST_F(Sequences, EndWithTheirOwner) {
  Node& owner = world().NewNode("hud");
  Node& icon = world().NewNode("icon");
  bool called = false;
  Sequence s = Tween::Sequence(owner);
  // The animated icon is not the owner and outlives it, so a scale that stays put shows that the
  // sequence itself ended.
  s.Append(LinearScale(icon, 2.0f, 1.0f)).AppendCallback([&] { called = true; }).OnComplete([&] {
    called = true;
  });
  Run(0.25f);
  const float reached = icon.local_scale().x;
  world().Destroy(&owner);
  Run(1.0f);
  EXPECT_FALSE(called);
  EXPECT_EQ(icon.local_scale().x, reached);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(world().System<TweenSystem>().live_tween_count(), 0);
}

TEST_F(Sequences, SkipAMemberWhoseNodeWasDestroyed) {
  Node& owner = world().NewNode("owner");
  Node& doomed = world().NewNode("doomed");
  Node& other = world().NewNode("other");
  bool completed = false;
  Sequence s = Tween::Sequence(owner);
  s.Append(LinearScale(doomed, 2.0f, 0.25f))
      .Append(LinearScale(other, 2.0f, 0.25f))
      .OnComplete([&] { completed = true; });
  Run(0.125f);
  world().Destroy(&doomed);
  // This brings the clock to 0.625 s, past the full 0.5 s, so completion is due whether or not the
  // dead member's time is still waited out.
  Run(0.5f);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(other.local_scale().x, 2.0f);
}

TEST_F(Sequences, LoopByRewindingOrBackAndForth) {
  struct Case {
    const char* name;
    LoopType type;
    float first, second;  // scales of the two nodes at 1.25 s
    int passes;           // over the callback at the end
  };
  // One pass lasts 1 s, so 1.25 s is a quarter into the second. Restart has put the second node
  // back to 1 and the first is halfway out again at 1.5. Yoyo is running backward from the end, so
  // the second node is halfway back at 1.5 and the first still holds 2. The callback at the
  // turning point counts once for yoyo, but at the end of each pass for restart.
  const Case cases[] = {
      {"restart rewinds the second member", LoopType::Restart, 1.5f, 1.0f, 2},
      {"yoyo plays the second member back first", LoopType::Yoyo, 2.0f, 1.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& owner = world().NewNode("owner");
    Node& first = world().NewNode("first", &owner);
    Node& second = world().NewNode("second", &owner);
    int passes = 0, completed = 0;
    Sequence s = Tween::Sequence(owner);
    s.Append(LinearScale(first, 2.0f, 0.5f))
        .Append(LinearScale(second, 2.0f, 0.5f))
        .AppendCallback([&] { ++passes; })
        .Loops(2, c.type)
        .OnComplete([&] { ++completed; });
    Run(1.25f);
    EXPECT_NEAR(first.local_scale().x, c.first, 1e-4f);
    EXPECT_NEAR(second.local_scale().x, c.second, 1e-4f);
    Run(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(passes, c.passes);
    world().Destroy(&owner);
  }
}

TEST_F(Sequences, KillWithCompleteRunsTheRestAtOnce) {
  Node& node = world().NewNode();
  std::vector<std::string> calls;
  Sequence s = Tween::Sequence(node);
  s.Append(LinearScale(node, 2.0f, 1.0f))
      .AppendCallback([&] { calls.push_back("callback"); })
      .Append(LinearScale(node, 3.0f, 1.0f))
      .OnComplete([&] { calls.push_back("complete"); });
  Run(0.25f);
  // Completing walks through what is left in order: the first scale ends at 2, the callback runs,
  // the second scale ends at 3, and completion comes last.
  s.Kill(true);
  EXPECT_FLOAT_EQ(node.local_scale().x, 3.0f);
  EXPECT_THAT(calls, ElementsAre("callback", "complete"));
}

TEST_F(Sequences, RefuseARunningTween) {
  Node& node = world().NewNode();
  TweenHandle running = Tween::Scale(node, 2.0f, 1.0f);
  Run(0.25f);
  Sequence s = Tween::Sequence(node);
  // A tween that has begun is refused with one logged error; the sequence gains no length and the
  // tween keeps running.
  s.Append(running);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_TRUE(running.IsPlaying());  // still a tween of its own
  EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
}

}  // namespace
}  // namespace engine::testing
