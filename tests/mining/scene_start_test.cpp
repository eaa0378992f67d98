// Start-up of the mining scene from its markers: what it reads, what it refuses, and the state
// it starts in.
#include <gmock/gmock.h>

#include <set>

#include "engine/motion/animator.h"
#include "framework/ab_audio_manager_depend.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"
#include "mining/mining_fixture.h"
#include "mining/scene_config.h"
#include "mining/worker_dragon_system.h"
#include "workers/collect_path.h"

namespace mining_test {
namespace {

using namespace CollectLogic;
using ::testing::HasSubstr;

TEST_F(MiningTest, AMissingMarkerStopsStartUpWithItsName) {
  struct Case {
    const char* remove;
    const char* named;
  };
  const Case cases[] = {
      {"3DCamera", "CollectRoot/3DCamera"},
      {"temp", "CollectRoot/temp"},
      {"ground/GrowUpCurveY", "CollectRoot/ground/GrowUpCurveY"},
      {"ground/jk/suishi_1", "CollectRoot/ground/jk/suishi_1"},
      {"ground/scene/huoshan", "CollectRoot/ground/scene/huoshan"},
      {"ground/chest3", "CollectRoot/ground/chest3"},
      {"textPoint", "CollectRoot/textPoint"},
      {"sceneActive/boxDragon/dragon/shaungtoulong_01/root", "xiangzi"},
      {"sceneActive/bonusDragon/newSystem", "CollectRoot/sceneActive/bonusDragon/newSystem"},
      {"path/2/handcartPoint", "handcartPoint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remove);
    // The cut must come before the start. EndRun at the end of the loop forgets the island, so
    // each case lacks only its own node.
    RemoveIslandNode(c.remove);
    EXPECT_THAT(StartSceneFails(), HasSubstr(c.named));
    EndRun();
  }
}

TEST_F(MiningTest, AChestOrTextModelLackingAPartStopsStartUpWithIt) {
  chestModel = nlohmann::json::parse(R"({"name": "chest", "components": [{"type": "BoxCollider"},
      {"type": "Animator", "controller": "chestctl"}, {"type": "ChestBoxMono"}]})");
  EXPECT_THAT(StartSceneFails(), HasSubstr("\"finger\""));
  EndRun();
  // Null brings back the fixture's chest, so the second failure comes from the text model, which
  // has no BillBoard.
  chestModel = nullptr;
  textModel = nlohmann::json::parse(R"({"name": "addcoin", "components": [{"type": "TextMesh"}]})");
  EXPECT_THAT(StartSceneFails(), HasSubstr("BillBoard"));
}

// Names must be the numbers from 1 up, each once: the cases have a gap, a repeat, a word and a
// start at 0. Their order is free, as the routes named 2, 1, 3 further down show.
TEST_F(MiningTest, RouteNamesOutOfNumberingAreRefused) {
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"1", "3"}, {"1", "1"}, {"1", "two"}, {"0", "1"}}) {
    SCOPED_TRACE(names[1]);
    shape.routeNames = names;
    EXPECT_THAT(StartSceneFails(), HasSubstr("path/"));
    EndRun();
  }
}

TEST_F(MiningTest, AMissingDragonClipStopsStartUpWithItsName) {
  // By default the island has flight clips for two variants, so a count of 3 makes start-up look
  // for a Gaming3 that is not there.
  IslandNode("sceneActive/bonusDragon/newSystem")["components"][0]["mAnimationCount"] = 3;
  EXPECT_THAT(StartSceneFails(), HasSubstr("\"Gaming3\""));
}

TEST_F(MiningTest, ALakeDragonRouteThatNeverLetsGoIsRefused) {
  // The route is refused in two ways: first its controller has no clip path1, then the clip is
  // there but its events hold ToFinish without ToBox.
  IslandNode("sceneActive/boxDragon")["components"][0]["controller"] = "jkctl";
  EXPECT_THAT(StartSceneFails(), HasSubstr("clip \"path1\""));
  EndRun();
  ReplaceRouteEvents({{5, "ToFinish", false, 0}});
  EXPECT_THAT(StartSceneFails(), HasSubstr("event \"ToBox\""));
}

TEST_F(MiningTest, RoutesAreKeyedByTheirNamesAndNumberedByTheirPlace) {
  shape.routeNames = {"2", "1", "3"};
  StartScene();
  ASSERT_EQ(scene().PathCount(), 3);
  // The key is the name read as a number and the ID is the place in the list, counted from 1.
  // Route "2" stands first, so it has key 2 and ID 1.
  EXPECT_EQ(scene().PathByKey(2)->ID(), 1);
  EXPECT_EQ(scene().PathByKey(1)->ID(), 2);
  EXPECT_EQ(scene().PathByKey(3)->ID(), 3);

  scene().BeginTutorial();
  // The tutorial keeps to the route with key 1, which here has ID 2; choosing by place would give
  // another route and fail.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(scene().RandomPath(), scene().PathByKey(1));
  scene().EndTutorial();
  std::set<CollectPath*> drawn;
  // If the routes are drawn evenly, the chance that 200 draws miss one of the three is negligible.
  for (int i = 0; i < 200; ++i) drawn.insert(scene().RandomPath());
  EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(MiningTest, TheLakeChestIsScheduledFromLevelSeven) {
  StartScene(6);
  EXPECT_EQ(scene().Events().Count(), 0u);
  EndRun();
  StartScene(7);
  EXPECT_EQ(scene().Events().Count(), 1u);
}

TEST_F(MiningTest, StartingDuringABoostShowsItWithoutTheFireMountain) {
  // The boost is in the save before start-up, so the scene comes up boosted, with its music,
  // doubled move speed and flag, while the fire mountain's animator is off and no worker dragon is
  // out.
  StartScene(7, [](GameFrameWork::UserFileData& save) { save.SetBoolForKey("id_20", true); });
  auto& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
  EXPECT_EQ(audio.CurMusicName, "audio_scene_video_bgm");
  EXPECT_EQ(SceneConfig::GetRunnEffect(), 2);
  EXPECT_FLOAT_EQ(SceneConfig::BuffForMoveSpeed(), 2.0f);
  EXPECT_TRUE(scene().IsShowFlag());
  EXPECT_FALSE(Find("ground/scene/huoshan").GetComponent<engine::Animator>()->enabled());
  EXPECT_EQ(scene().GetWorkerDragonSystem()->CurDragonCount(), 0);
}

TEST_F(MiningTest, AbsentSoundAndMusicSwitchesStartMuted) {
  // The fixture normally writes both switches as on; without them in the save each must read as
  // off.
  saveSwitches = false;
  StartScene();
  auto& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
  EXPECT_FALSE(audio.isSoundBegin);
  EXPECT_FALSE(audio.isMusicBegin);
}

}  // namespace
}  // namespace mining_test
