// The boost's dragon flock, its fire and the shaking mountain, and the lake dragon's glide.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/messenger.h"
#include "merge/state/merge_msg.h"
#include "mining/box_dragon_system.h"
#include "mining/chest_box_base.h"
#include "mining/collect_new_scene.h"
#include "mining/mining_fixture.h"
#include "mining/worker_dragon_system.h"
#include "workers/effect_unit.h"

namespace mining_test {
namespace {

using namespace CollectLogic;
namespace Msg = GameProject::MergeMsg;

WorkerDragonUnit& Unit(CollectNewScene& scene, int i) {
  return *scene.GetWorkerDragonSystem()->Units().at(i).get();
}
DragonAnimationCtrl& Model(CollectNewScene& scene, int i) {
  return *Unit(scene, i).node().FindChild("model")->GetComponent<DragonAnimationCtrl>();
}
// The mountain's animator has two states, idle and jk; being in jk is what the tests call shaking.
bool Shaking(engine::Node& root) {
  return root.Find("ground/jk")->GetComponent<engine::Animator>()->CurrentStateIs("jk");
}

TEST_F(MiningTest, EachDragonPaysForItsEntryAndEveryCircleThenLeaves) {
  // The shape is read when the island is built, so it must be set before StartScene.
  shape.dragonCount = 3;
  shape.dragonPasses = 2;
  StartScene();
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT);
  WorkerDragonSystem& flock = *scene().GetWorkerDragonSystem();
  EXPECT_EQ(flock.CurDragonCount(), 1) << "the first dragon comes out at once";
  EXPECT_TRUE(Unit(scene(), 0).node().active_self());
  EXPECT_TRUE(Unit(scene(), 0).mAnimator->current_state().starts_with("Gaming"));
  // The gap is 2 s at most, so after 2.1 s the second dragon is out whatever was drawn.
  Run(2.1f);
  EXPECT_EQ(flock.CurDragonCount(), 2) << "the next one 1 to 2 s later";
  Run(10);
  EXPECT_EQ(flock.CurDragonCount(), 3);
  EXPECT_FALSE(flock.IsCoolTiming());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Unit(scene(), i).node().active_self());
  // Two payments each: dragonPasses of 2 counts the entry as the first pass, so only one circle
  // follows. 3 * 2 = 6.
  EXPECT_EQ(earned.size(), 6u) << "entry and one circle, three dragons";
}

TEST_F(MiningTest, AVariantBagHoldsEveryVariantEquallyAndTheRestAtRandom) {
  shape.dragonCount = 5;
  shape.flightVariants = 2;
  StartScene();
  WorkerDragonSystem& flock = *scene().GetWorkerDragonSystem();
  std::vector<int> bag;
  flock.FillLimitList(bag);
  // Five places for two variants: 5 / 2 = 2 of each for certain, and the fifth at random. Either
  // variant may thus appear two or three times, which is why the counts are lower bounds.
  ASSERT_EQ(bag.size(), 5u);
  EXPECT_GE(std::count(bag.begin(), bag.end(), 1), 2);
  EXPECT_GE(std::count(bag.begin(), bag.end(), 2), 2);
  std::multiset<int> drawn;
  // Five draws use up one bag, so they show the same spread as the bag itself.
  for (int i = 0; i < 5; ++i) drawn.insert(flock.GetCirclePath());
  EXPECT_GE(drawn.count(1), 2u);
  EXPECT_GE(drawn.count(2), 2u);
}

// The gap is the wait for the next dragon; a flock of one has none to wait for.
TEST_F(MiningTest, OneDragonArmsNoGap) {
  shape.dragonCount = 1;
  StartScene();
  scene().BeginTempBuff();
  EXPECT_FALSE(scene().GetWorkerDragonSystem()->IsCoolTiming());
}

TEST_F(MiningTest, TheMountainShakesWhileAnyDragonBreathesFire) {
  StartScene();
  // Two up and one down leave 1, so one dragon's end does not stop the shaking while another still
  // burns.
  scene().TempBuffFireCount(1);
  scene().TempBuffFireCount(1);
  scene().TempBuffFireCount(-1);
  EXPECT_TRUE(Shaking(Root()));
  scene().TempBuffFireCount(-1);
  EXPECT_FALSE(Shaking(Root()));
  // The count is not held at zero: it goes to -1 and the next start brings it to 0, not 1, so the
  // mountain stays still.
  scene().TempBuffFireCount(-1);
  scene().TempBuffFireCount(1);
  EXPECT_EQ(scene().FireCount, 0);
  EXPECT_FALSE(Shaking(Root()));
}

TEST_F(MiningTest, ANewFlockPutsOutTheFireOfTheDragonsItHides) {
  StartScene();
  scene().BeginTempBuff();
  // Longer than the largest gap of 2 s, so the first two dragons are both out.
  Run(2.5f);
  Model(scene(), 0).PlayFire(1);
  Model(scene(), 1).PlayFire(1);
  EXPECT_EQ(scene().FireCount, 2);
  EXPECT_TRUE(Shaking(Root()));
  const std::size_t paid = earned.size();

  scene().BeginTempBuff();  // the next boost, while both still breathe fire
  EXPECT_EQ(scene().FireCount, 0);
  EXPECT_FALSE(Shaking(Root()));
  EXPECT_EQ(earned.size(), paid) << "the cut passes pay nothing";
  EXPECT_TRUE(Unit(scene(), 0).node().active_self()) << "the new flock's first dragon";

  // The new flight's fire counts again and its end brings the count back.
  Model(scene(), 0).PlayFire(1);
  // Zero here shows that the cut flight left nothing behind: a leftover fire would give 1, and one
  // taken off twice would give -1.
  Model(scene(), 0).PlayMove(1);
  EXPECT_EQ(scene().FireCount, 0);
}

TEST_F(MiningTest, IdleStopsTheFireButKeepsItCountedUntilTheDragonMoves) {
  StartScene();
  DragonAnimationCtrl& dragon = Model(scene(), 0);
  dragon.PlayFire(1.5f);
  EXPECT_TRUE(dragon.mMat->CurrentStateIs("work"));
  EXPECT_FLOAT_EQ(dragon.mMat->speed, 1.5f);
  dragon.PlayIdle(1);
  // The flame's animator is back in move, yet the count stays 1. PlayMove takes it off, and only
  // once.
  EXPECT_TRUE(dragon.mMat->CurrentStateIs("move"));
  EXPECT_EQ(scene().FireCount, 1);
  dragon.PlayMove(1);
  EXPECT_EQ(scene().FireCount, 0);
  dragon.PlayMove(1);
  EXPECT_EQ(scene().FireCount, 0) << "a dragon not on fire takes nothing off the count";
}

TEST_F(MiningTest, TheLakeChestKeepsItsHeadingWhileItGlidesOntoTheSpot) {
  StartScene();
  // Type 4 in slot 4; slots count from 1 and the list from 0, hence index 3 below.
  scene().CreateChestBox(4, 4);
  ChestBoxBase& box = *scene().chestBoxList[3];
  BoxDragonSystem& dragon = *scene().GetBoxDragonSystem();
  box.mSceneObject->set_local_euler_angles({350, 30, 0});
  dragon.ToBox();
  // Read after ToBox, so the halfway pose is computed from the angles the glide really starts
  // with.
  const engine::Vec3 start = box.mSceneObject->local_euler_angles();
  ASSERT_TRUE(dragon.IsGliding());
  // Half of the glide, which the test island sets to 1 s.
  Run(0.5f);
  // Plain numbers: from 350 to the spot's 10 the pitch passes 180; the heading stays 30.
  const engine::Quat expected =
      engine::QuatFromEuler({(start.x + 10) / 2, start.y, (start.z + 20) / 2});
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1. Starting from 350, 30, 0 the expected pose is 180, 30, 10.
  EXPECT_NEAR(std::abs(glm::dot(box.mSceneObject->local_rotation(), expected)), 1, 1e-3);
  Run(0.6f);
  EXPECT_FALSE(dragon.IsGliding());
  const engine::Node& spot = Find("sceneActive/lakeSpot");
  EXPECT_NEAR(glm::length(box.mSceneObject->local_position() - spot.local_position()), 0, 1e-3);
}

}  // namespace
}  // namespace mining_test
