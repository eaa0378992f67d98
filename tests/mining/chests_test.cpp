// Chests in the scene: the draw, the slots, the pop-in and hint, the life bar, the hold while the
// dialog is open, the answers, and the diamond chest the lake dragon brings.
#include <gmock/gmock.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "framework/messenger.h"
#include "merge/state/merge_msg.h"
#include "mining/box_dragon_system.h"
#include "mining/camera_scene_input.h"
#include "mining/chest_box_base.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"
#include "mining/mining_fixture.h"
#include "mining/scene_config.h"
#include "mining/scene_events.h"
#include "mining/scene_process_manager.h"

namespace mining_test {
namespace {

using namespace CollectLogic;
using GameFrameWork::Single;
namespace Msg = GameProject::MergeMsg;

// The fill is read from the material, where it can also fall below 0.
float Fill(const ChestBoxBase& box) {
  return box.mMaterial->GetFloat(engine::SpriteRenderer::kFillAmount);
}

bool TapsLive() { return Single<SceneProcessManager>::m_Instance().GetCameraInput()->IsWork(); }

TEST_F(MiningTest, TheChestChanceFallsWithTeamsAndIsTruncated) {
  // The figures fit 40 + 100 / teams, cut to a whole number: 3 teams give 73.3 and so 73. No teams
  // give 0 instead of a division by zero.
  const std::pair<int, int> cases[] = {{1, 140}, {2, 90}, {3, 73}, {5, 60}, {10, 50}, {0, 0}};
  for (auto [teams, perMille] : cases) {
    SCOPED_TRACE(teams);
    EXPECT_EQ(CollectNewScene::ChestChance(teams, 1), perMille);
  }
  // The second argument is a factor on the result: 140 * 1.5 = 210.
  EXPECT_EQ(CollectNewScene::ChestChance(1, 1.5f), 210);
}

TEST_F(MiningTest, NoChestIsDrawnBelowLevelSevenOrWithThreeStandingButAForcedGoldOne) {
  StartScene(6);
  SceneConfig::SetSubBuff_Bonus_8_ForTreasure(1000);  // the draw would always say yes
  for (int i = 0; i < 20; ++i) EXPECT_EQ(scene().RandomMakeChestBox(), 0);
  // This forces one gold chest, type 3, past the level limit. The draw after it is back to 0, so
  // the force is used up by a single draw.
  scene().PlayerLevelUpToSix();
  EXPECT_EQ(scene().RandomMakeChestBox(), 3);
  EXPECT_EQ(scene().RandomMakeChestBox(), 0);
  EndRun();

  StartScene(7);
  SceneConfig::SetSubBuff_Bonus_8_ForTreasure(1000);
  for (int slot = 1; slot <= 3; ++slot) PlaceChest(1, slot, false);
  // At level 7 the sure draw still gives 0, because all three slots are taken; the forced one
  // below ignores that too.
  EXPECT_EQ(scene().RandomMakeChestBox(), 0);
  scene().PlayerLevelUpToSix();
  EXPECT_EQ(scene().RandomMakeChestBox(), 3);
}

TEST_F(MiningTest, AChestPlacedOnFullSlotsIsLost) {
  StartScene();
  for (int i = 0; i < 3; ++i) scene().CreateNormalChestBox(1 + i);
  EXPECT_EQ(scene().NormalChestCount(), 3);
  // The caller names a type but no slot, so the test compares the set of types and not their
  // places. Three different types also prove that no slot was used twice.
  std::set<int> types;
  // Slots count from 1 and the list from 0.
  for (int slot = 1; slot <= 3; ++slot) types.insert(scene().chestBoxList[slot - 1]->mType);
  EXPECT_EQ(types, (std::set<int>{1, 2, 3}));
  // The fourth chest neither replaces a standing one nor moves to the special slot.
  scene().CreateNormalChestBox(2);
  EXPECT_EQ(scene().NormalChestCount(), 3);
  EXPECT_EQ(scene().SpecialChestCount(), 0);
}

TEST_F(MiningTest, ANormalChestPopsInThenItsHintFadesInThenItCanBeTapped) {
  StartScene();
  ChestBoxBase& box = PlaceChest(2, 1, false);
  EXPECT_EQ(box.mSceneObject->parent(), &Find("ground/chest1"));
  // Taps in the scene and taps on this chest are two separate switches: the first is on at once,
  // the second, isCouldClick, waits for the hint.
  EXPECT_TRUE(TapsLive());
  Run(0.6f);
  EXPECT_FLOAT_EQ(box.mSceneObject->local_scale().x, 4);
  EXPECT_FALSE(box.isCouldClick);
  Run(0.3f);
  EXPECT_GT(box.mFingerSr->color.a, 0.3f);
  EXPECT_FALSE(box.mProgressBar->active_self());
  // This makes 1.25 s since the chest was placed: the pop-in is over by 0.6 s and the hint is
  // still fading in at 0.9 s.
  Run(0.35f);
  EXPECT_TRUE(box.isCouldClick);
  EXPECT_TRUE(box.mProgressBar->active_self());
  EXPECT_TRUE(box.mTips->active_self());
}

TEST_F(MiningTest, TheLifeBarTurnsFromGreenToRedAndTheChestExpires) {
  StartScene();
  ChestBoxBase& box = PlaceChest(1, 2);
  // 36 s of a 60 s life fill 0.6 of the bar, midway between a full bar and the 0.2 at which the
  // second colour is reached, so the two colours are mixed in equal parts.
  box.mExistTimer = 36;
  box.SetProgreesBar(0);
  const engine::Color mid = box.mMaterial->GetColor(engine::SpriteRenderer::kFillColor);
  EXPECT_NEAR(mid.g, (ChestBoxBase::progreesBarColor1.g + ChestBoxBase::progreesBarColor2.g) / 2,
              1e-4);
  box.mExistTimer = 12;
  // Passing 0 redraws the bar without using up life: 12 of 60 s gives 0.2.
  box.SetProgreesBar(0);
  EXPECT_FLOAT_EQ(Fill(box), 0.2f);
  EXPECT_EQ(box.mMaterial->GetColor(engine::SpriteRenderer::kFillColor),
            ChestBoxBase::progreesBarColor2);

  Run(12 + 8);  // the end may wait for a shake to play through
  EXPECT_FALSE(scene().chestBoxList[1]);
  EXPECT_EQ(scene().NormalChestCount(), 0);
  // The box can still be looked at after its slot is emptied, because a removed chest is switched
  // off and kept for reuse, not destroyed.
  EXPECT_FALSE(box.mSceneObject->active_self());
}

TEST_F(MiningTest, AHeldChestDrainsButNeverExpires) {
  StartScene();
  ChestBoxBase& box = PlaceChest(3, 1);
  box.mIsSave = true;
  // 70 s is more than the whole life of 60 s. The timer runs on below zero and the fill with it,
  // while mIsSave keeps the chest in its slot.
  Run(70);
  EXPECT_EQ(scene().chestBoxList[0].get(), &box);
  EXPECT_LT(Fill(box), 0);
}

TEST_F(MiningTest, ATapHoldsTheChestAndAsksButNotAtTutorialStepTwentyTwo) {
  StartScene(7, [](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_14", 22); });
  ChestBoxBase& box = PlaceChest(1, 3);
  bridge().BroadCastOpenChestBox(1, 3);
  // At step 22 the tap does nothing at all: no message, no hold and no pause of the taps.
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(box.mIsSave);
  EXPECT_TRUE(TapsLive());

  // The step changes while the scene is running, so it has to be read at each tap and not once at
  // the start.
  GameFrameWork::UserFileData::GetInstance().SetIntForKey("id_14", 50);
  bridge().BroadCastOpenChestBox(1, 3);
  EXPECT_THAT(sent, ::testing::ElementsAre("MSG_SHOW_GAME_CHEST 1 3"));
  EXPECT_TRUE(box.mIsSave);
  EXPECT_FALSE(TapsLive());
}

TEST_F(MiningTest, AChestAnswerRemovesItAndTapsGoOnOnlyWhileChestsRemain) {
  StartScene();
  PlaceChest(1, 1);
  PlaceChest(2, 2);
  bridge().BroadCastOpenChestBox(1, 1);
  // The answer names the slot, not the type. Chest 2 still stands, so the taps come back.
  GameFrameWork::Messenger::Broadcast(Msg::MSG_HIDE_GAME_CHEST, 1);
  EXPECT_FALSE(scene().chestBoxList[0]);
  EXPECT_TRUE(TapsLive());

  bridge().BroadCastOpenChestBox(2, 2);
  // An answer for an empty slot removes nothing, but it still ends the pause that the open dialog
  // began.
  GameFrameWork::Messenger::Broadcast(Msg::MSG_CANCEL_GAME_CHEST, 3);  // an empty slot
  EXPECT_TRUE(scene().chestBoxList[1]);
  EXPECT_TRUE(TapsLive());

  GameFrameWork::Messenger::Broadcast(Msg::MSG_CANCEL_GAME_CHEST, 2);
  EXPECT_FALSE(scene().CheckIsNeedSceneInput());
  EXPECT_TRUE(TapsLive()) << "the last answer leaves the taps as they were";
  // Slot 2 is empty now, but the request pauses the taps all the same. The answer then finds no
  // chest and leaves them paused, just as the answer before left them live.
  bridge().BroadCastOpenChestBox(2, 2);
  sent.clear();
  GameFrameWork::Messenger::Broadcast(Msg::MSG_HIDE_GAME_CHEST, 2);
  EXPECT_FALSE(TapsLive());
}

TEST_F(MiningTest, ARemovedChestIsReusedWithItsTypesLifeAndANewHint) {
  StartScene();
  ChestBoxBase& first = PlaceChest(2, 1);
  scene().RecoverChestBox(1, false);
  ChestBoxBase& again = PlaceChest(2, 3, false);
  // Same address: the new chest is the old object, so whatever the last use left behind must be
  // reset. A leftover isCouldClick would make it tappable before its hint has shown.
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.mPos, 3);
  EXPECT_FALSE(again.isCouldClick);
  EXPECT_FLOAT_EQ(again.mExistTimer, SceneConfig::NormalChestExistTime);
  EXPECT_FLOAT_EQ(again.mFingerSr->color.a, 0);
}

TEST_F(MiningTest, TheFirstBetterChestIsReportedOncePerSave) {
  StartScene();
  auto& save = GameFrameWork::UserFileData::GetInstance();
  PlaceChest(1, 1, false);
  EXPECT_EQ(save.GetIntForKey("id_29", 0), 0);
  // With this flag set a type 2 chest no longer counts as a better one, so the next placement
  // reports nothing and the first type 3 does.
  save.SetBoolForKey("id_18", true);  // the silver chest was opened in the tutorial
  PlaceChest(2, 2, false);
  EXPECT_EQ(save.GetIntForKey("id_29", 0), 0);
  PlaceChest(3, 3, false);
  EXPECT_EQ(save.GetIntForKey("id_29", 0), 12);
}

TEST_F(MiningTest, TheLakeDragonBringsTheDiamondChestWhichCountsOnlyOnceSettled) {
  StartScene(6);
  scene().PlayerLevelUpToSix();
  Run(0.5f);
  // Index 3 is slot 4, the lake's own place beside the three normal slots.
  ChestBoxBase* box = scene().chestBoxList[3].get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(scene().SpecialChestCount(), 1);
  BoxDragonSystem& dragon = *scene().GetBoxDragonSystem();
  EXPECT_TRUE(dragon.node().active_self());
  EXPECT_EQ(box->mSceneObject->parent()->name(), "xiangzi");
  // The chest hangs on the dragon, and its life does not run while it is carried.
  EXPECT_FALSE(box->mIsRunningUpdate);
  Run(2.5f);  // let go at 2 s, settled 1 s later
  EXPECT_EQ(box->mSceneObject->parent(), &Find("sceneActive/lakeRoot"));
  EXPECT_FALSE(box->isCouldClick);
  // 3 s have passed and the life is still full; it starts to drain only after the chest has
  // settled.
  EXPECT_FLOAT_EQ(box->mExistTimer, SceneConfig::LakeChestExistTime);
  Run(1.2f);
  EXPECT_TRUE(box->isCouldClick);
  const engine::Vec3 spot = Find("sceneActive/lakeSpot").local_position();
  EXPECT_NEAR(glm::length(box->mSceneObject->local_position() - spot), 0, 1e-3);
  Run(1.5f);  // the route ends at 5 s
  EXPECT_FALSE(dragon.node().active_self());
  EXPECT_LT(box->mExistTimer, SceneConfig::LakeChestExistTime);

  // Refused: the next lake chest comes between 120 and 300 s later.
  bridge().BroadCastOpenChestBox(4, 4);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_CANCEL_GAME_CHEST, 4);
  EXPECT_EQ(scene().SpecialChestCount(), 0);
  // 119 s is just short of the earliest return. The 182 s that follow make 301, just past the
  // latest, so both ends hold whatever delay was drawn.
  Run(119);
  EXPECT_FALSE(scene().chestBoxList[3]);
  Run(182);
  EXPECT_TRUE(scene().chestBoxList[3]);
}

TEST_F(MiningTest, AChestRemovedWhileItsHintFadesInNeverBecomesTappable) {
  StartScene();
  ChestBoxBase& box = PlaceChest(1, 1, false);
  // 0.8 s falls inside the fade of the hint, which is over by 1.25 s. The further second after the
  // removal runs past that moment, so a step left pending would have made the chest tappable.
  Run(0.8f);
  scene().RecoverChestBox(1, false);
  Run(1);
  EXPECT_FALSE(box.isCouldClick);
  // The removal must also take the chest's own waiting events out of the queue.
  EXPECT_EQ(scene().Events().Count(), 1u) << "only the lake chest waits";
}

}  // namespace
}  // namespace mining_test
