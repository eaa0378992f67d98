// Gold from the scene, the floating coin texts, the buff multipliers and the bridge's bonus and
// boost messages.
#include <gmock/gmock.h>

#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"
#include "framework/messenger.h"
#include "merge/state/merge_msg.h"
#include "mining/collect_new_scene.h"
#include "mining/collect_text_manager.h"
#include "mining/merge_logic_manager.h"
#include "mining/mining_fixture.h"
#include "mining/scene_config.h"

namespace mining_test {
namespace {

using namespace CollectLogic;
using GameFrameWork::Single;
using ::testing::ElementsAre;
namespace Msg = GameProject::MergeMsg;

TEST_F(MiningTest, ADeliveryPaysWithTheBuffsAndAtLeastOneCoin) {
  StartScene();
  // No buff is set yet: 0.3 stays below one coin and is raised to 1.
  scene().SubmitCoin(0.3);
  SceneConfig::SetSubBuff_Bonus_4_ForTransports(0.5f);
  SceneConfig::SetSubBuff_Bonus_6_ForOutPutValue(0.25f);
  // Both buffs multiply: 10 * 1.5 * 1.25 = 18.75. SubmitCoinNotBuff leaves them out but keeps the
  // minimum, so 10 stays 10 and 0.2 becomes 1.
  scene().SubmitCoin(10);
  scene().SubmitCoinNotBuff(10);
  scene().SubmitCoinNotBuff(0.2);
  EXPECT_THAT(earned, ElementsAre(1, 18.75, 10, 1));
  // Outside the tutorial a delivery sends no guide message.
  EXPECT_TRUE(sent.empty());
}

TEST_F(MiningTest, TheTutorialWorkersFirstGoldEndsTheTutorialRun) {
  StartScene();
  GameFrameWork::Messenger::Broadcast(Msg::MSG_GUIDE_5);
  EXPECT_TRUE(scene().IsTutorial());
  EXPECT_FLOAT_EQ(scene().mWorkerTimeSpeedRate, 2);
  // The first delivery does three things: it sends step 6, ends the tutorial run and puts the
  // workers back to normal speed.
  scene().SubmitCoin(5);
  EXPECT_THAT(sent, ElementsAre("MSG_GUIDE_6 6"));
  EXPECT_FALSE(scene().IsTutorial());
  EXPECT_FLOAT_EQ(scene().mWorkerTimeSpeedRate, 1);
  // An ordinary delivery now, so the guide message is not sent again.
  scene().SubmitCoin(5);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(MiningTest, AFloatingTextRisesFadesAndIsReused) {
  StartScene();
  auto& texts = Single<CollectTextManager>::m_Instance();
  // A part of 1 doubles the payment, so the text must show 3000 for 1500 and not the amount
  // submitted.
  SceneConfig::SetSubBuff_Bonus_4_ForTransports(1);
  scene().SubmitCoin(1500);
  ASSERT_EQ(texts.RunningCount(), 1u);
  engine::Node& text = *Find("textPoint").child(0);
  EXPECT_EQ(text.GetComponent<engine::TextMesh>()->text,
            "+" + GameProject::MergeCoin(3000.0).GetShowPrice());
  // The starting height. The text ends at 9.5, a rise of 7, and keeps that height while it waits
  // in the pool.
  EXPECT_FLOAT_EQ(text.local_position().y, 2.5f);
  Run(0.2f);
  const auto* mesh = text.GetComponent<engine::TextMesh>();
  EXPECT_NEAR(mesh->color.a, 1, 0.02);
  Run(0.5f);
  EXPECT_LT(mesh->color.a, 1);
  // 0.2 + 0.5 + 1.31 = 2.01 s in all, just past the text's life of 2 s.
  Run(1.31f);
  EXPECT_EQ(texts.RunningCount(), 0u);
  EXPECT_EQ(texts.PooledCount(), 1u);
  EXPECT_FALSE(text.active_self());
  EXPECT_FLOAT_EQ(text.local_position().y, 9.5f);

  // The first delivery takes the pooled text and the second finds the pool empty, so one copy is
  // made.
  scene().SubmitCoin(1);
  scene().SubmitCoin(1);
  EXPECT_EQ(texts.RunningCount(), 2u);
  EXPECT_EQ(Find("textPoint").child_count(), 2) << "one new copy, one reused";
}

TEST_F(MiningTest, BuffMultipliersFollowTheirParts) {
  StartScene();
  EXPECT_FLOAT_EQ(SceneConfig::BuffForMoveSpeed(), 1);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForWorkTime(), 1);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForTransports(), 1);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForOutPutValue(), 1);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForTreasure(), 1);
  SceneConfig::SetSubBuff_Bonus_1_ForMoveSpeed(1);
  SceneConfig::SetSubBuff_Bonus_2_ForMoveSpeed(0.3f);
  // Setting a part replaces it: the factor is 1 + 1 + 0.2 = 2.2, where adding up would give 2.5.
  // Clearing part 1 then leaves 1.2.
  SceneConfig::SetSubBuff_Bonus_2_ForMoveSpeed(0.2f);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForMoveSpeed(), 2.2f);
  SceneConfig::SetSubBuff_Bonus_1_ForMoveSpeed(0);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForMoveSpeed(), 1.2f);
}

TEST_F(MiningTest, BoostMessagesSetTheBoostPartsAndLeaveTheBonusParts) {
  // The permanent boost reads the boost row of 100 per cent.
  StartScene(7, [](GameFrameWork::UserFileData& save) { save.SetBoolForKey("id_20", true); });
  SceneConfig::SetSubBuff_Bonus_3_ForWorkTime(0.1f);
  // A lambda, so the three parts are read afresh at each check.
  const auto boostParts = [] {
    return std::vector<float>{SceneConfig::SubBuff_Bonus_1_ForMoveSpeed(),
                              SceneConfig::SubBuff_Bonus_1_ForWorkTime(),
                              SceneConfig::SubBuff_Bonus_1_ForTransports()};
  };
  // Starting with the permanent boost may already have set the parts; cancelling first gives the
  // next message zeros to change.
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_CANCEL_TYPE_1);
  EXPECT_THAT(boostParts(), ElementsAre(0, 0, 0));
  GameFrameWork::Messenger::Broadcast(Msg::MSG_MOBILIZE_FOREVER);
  EXPECT_THAT(boostParts(), ElementsAre(1, 1, 1));
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_CANCEL_TYPE_1);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1);
  EXPECT_THAT(boostParts(), ElementsAre(1, 1, 1));
  EXPECT_FLOAT_EQ(SceneConfig::SubBuff_Bonus_3_ForWorkTime(), 0.1f);
  // 1 + 1 from the boost + 0.1 from the bonus, which neither the cancel nor the unlock touched.
  EXPECT_FLOAT_EQ(SceneConfig::BuffForWorkTime(), 2.1f);
}

TEST_F(MiningTest, BoughtBonusesActAtOnceAndTheGroundBonusWhenTheShopCloses) {
  StartScene(7, [](GameFrameWork::UserFileData& save) {
    // Bonuses 2, 3, 4, 6 and 8 at their first level: 10 per cent each.
    std::string levels;
    // Builds "2*2002,3*2003" and so on up to "8*2008"; the comma comes before every entry but the
    // first. The loop writes kinds 5 and 7 as well.
    for (int kind = 2; kind <= 8; ++kind) {
      levels +=
          (levels.empty() ? "" : ",") + std::to_string(kind) + "*" + std::to_string(2000 + kind);
    }
    save.SetStringForKey("id_6", levels);
  });
  // The start-up read them already; the messages read the player state again.
  SceneConfig::SetSubBuff_Bonus_2_ForMoveSpeed(0);
  SceneConfig::SetSubBuff_Bonus_8_ForTreasure(0);
  SceneConfig::SetSubBuff_Bonus_6_ForOutPutValue(0);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_2);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_8);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForMoveSpeed(), 1.1f);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForTreasure(), 1.1f);
  // Still 1: the messages for kinds 2 and 8 do not apply kind 6, the ground bonus, which waits for
  // the message below.
  EXPECT_FLOAT_EQ(SceneConfig::BuffForOutPutValue(), 1);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_GROUND_LEVELUP, 0, 1);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForOutPutValue(), 1.1f);
}

TEST_F(MiningTest, TheRunEffectChangesOnlyOnANewLevel) {
  EXPECT_EQ(SceneConfig::GetRunnEffect(), 1);
  SceneConfig::SetRunEffect(2);  // no scene yet: stored only
  EXPECT_EQ(SceneConfig::GetRunnEffect(), 2);
  // Back to 1, so that the boost's change to 2 below is a real change of level.
  SceneConfig::SetRunEffect(1);
  StartScene();
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT);
  EXPECT_EQ(SceneConfig::GetRunnEffect(), 2);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_CANCEL_TYPE_1);
  EXPECT_EQ(SceneConfig::GetRunnEffect(), 1);
}

}  // namespace
}  // namespace mining_test
