// The worker table, the model cache, the checks of the worker models, and the small effect
// components the workers carry.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/effects/particle_system.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "framework/csv_table.h"
#include "workers/bill_board.h"
#include "workers/collect_global_data.h"
#include "workers/collect_model_manager.h"
#include "workers/collect_worker_kinds.h"
#include "workers/effect_unit.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectGlobalData;
using CollectLogic::CollectModelManager;
using GameFrameWork::Single;

// Checks the data and parts the workers stand on, without sending a worker out. Tables are fed as
// text into the shared CollectGlobalData, models and effects are asked of the shared
// CollectModelManager, and the effect components run on nodes of the test world. The table tests
// clear the shared rows before they load their own. Bad input shows up as logged errors, which the
// tests take from the log and search for a piece of text with Mentions.
class TableAndCache : public WorkersTest {
 protected:
  static bool Mentions(const std::vector<std::string>& errors, const std::string& what) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(what) != std::string::npos; });
  }
};

// Two heading lines come before the rows; an error names a column as the first line spells it,
// "Move" and not "move".
constexpr const char* kHeader =
    "ID,Level,Move,Production,Transport,Value,Effectiveness,BasePro,WorkRate\n"
    "id,level,move,production,transport,value,effectiveness,gold,rate\n";

TEST_F(TableAndCache, TheTableKeepsEveryRowAndTheFullPrecisionOfItsGold) {
  auto& table = Single<CollectGlobalData>::m_Instance();
  table.mWorkerInfoMap.clear();
  std::string text = kHeader;
  // Twenty rows are written because loading complains of a worker without one, as the next test
  // shows for 20.
  for (int id = 1; id <= 20; ++id) {
    text += std::to_string(id) + "," + std::to_string(id) + ",9.5,5,1,15,1,123456789012.345,0.55\n";
  }
  table.LoadTable(*GameFrameWork::CSVTable::CreateTable("worker", text));
  const auto& row = table.GetWorkerInfo(7);
  // The same address twice: the caller gets the stored row and not a copy.
  EXPECT_EQ(&row, &table.GetWorkerInfo(7));
  EXPECT_EQ(row.mId, 7);
  EXPECT_EQ(row.mLevel, 7);
  EXPECT_FLOAT_EQ(row.mMoveTime, 9.5f);
  EXPECT_FLOAT_EQ(row.mWorkRate, 0.55f);
  // A float would not do for the gold: near this value neighbouring floats are 8192 apart.
  EXPECT_DOUBLE_EQ(row.mBasePro, 123456789012.345);
}

TEST_F(TableAndCache, ABadTableNamesEachRowItCannotUse) {
  auto& table = Single<CollectGlobalData>::m_Instance();
  table.mWorkerInfoMap.clear();
  std::string text = kHeader;
  text += "1,1,9,5,1,15,1,23,0.55\n";
  text += "1,1,9,5,1,15,1,24,0.55\n";     // repeated
  text += "2,2,fast,5,1,15,1,23,0.55\n";  // not a number
  table.LoadTable(*GameFrameWork::CSVTable::CreateTable("worker", text));
  const auto errors = log_.TakeErrors();
  EXPECT_TRUE(Mentions(errors, "'1'"));  // the table itself refuses the second row 1
  EXPECT_TRUE(Mentions(errors, "row \"2\" has no number in column \"Move\""));
  EXPECT_TRUE(Mentions(errors, "no row for worker 20"));
  EXPECT_DOUBLE_EQ(table.GetWorkerInfo(1).mBasePro, 23);  // the first one stays
  // Row 2 is dropped whole: one unreadable number is not replaced by a default, and asking for the
  // worker throws.
  EXPECT_THROW(table.GetWorkerInfo(2), std::out_of_range);
}

TEST_F(TableAndCache, EveryRequestHandsOutANewCopyOwnedByTheCaller) {
  auto& cache = Single<CollectModelManager>::m_Instance();
  engine::Node* one = cache.GetModel(3);
  engine::Node* two = cache.GetModel(3);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_NE(one, two);
  EXPECT_EQ(one->parent(), nullptr);
  // Destroying one copy must harm neither the template nor the other copy, as the next two checks
  // show.
  world().Destroy(one);
  EXPECT_NE(cache.GetModel(3), nullptr);
  EXPECT_TRUE(two->FindChild("duye") != nullptr);
  EXPECT_EQ(cache.GetModel(21), nullptr);
}

TEST_F(TableAndCache, AMissingTemplateIsAnErrorThatNamesItsBundle) {
  auto& cache = Single<CollectModelManager>::m_Instance();
  // Init looks the templates up afresh and finds none, so those the fixture supplied are gone and
  // the requests below give null, not an old model.
  cache.Init();  // no bundles are loaded here
  const auto errors = log_.TakeErrors();
  EXPECT_TRUE(
      Mentions(errors, "\"worker20\" is missing from the bundle \"collect_model/worker20\""));
  EXPECT_TRUE(Mentions(errors, "\"boom\" is missing from the bundle \"collect_effect/boom\""));
  EXPECT_TRUE(Mentions(errors, "\"chest4\" is missing from the bundle \"collect_model/chest4\""));
  EXPECT_TRUE(Mentions(errors, "CollectRoot/sceneActive/bonusDragon/newSystem"));
  EXPECT_EQ(cache.GetModel(1), nullptr);
  EXPECT_EQ(cache.CreateChestBox(4), nullptr);
  EXPECT_EQ(cache.GetFireEffect(), nullptr);
}

TEST_F(TableAndCache, TheDragonFireIsFoundWhereverTheGameSceneHangsTheMiningScene) {
  engine::Node& game = world().NewNode("GameScene");
  // CollectRoot is a child here and not a root, though the path logged in the test above starts
  // with it.
  engine::Node* node = &world().NewNode("CollectRoot", &game);
  for (const char* name :
       {"sceneActive", "bonusDragon", "newSystem", "animation", "dragon", "zilong_01", "fire"}) {
    // Each node becomes the parent of the next, so the loop leaves node at "fire", the deepest
    // one.
    node = &world().NewNode(name, node);
  }
  node->AddComponent<CollectLogic::EffectUnit>();
  auto& cache = Single<CollectModelManager>::m_Instance();
  cache.Init();
  log_.TakeErrors();  // the bundles are not loaded here
  engine::Node* copy = cache.GetFireEffect();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, node);
  EXPECT_EQ(copy->name(), "fire");
  EXPECT_EQ(copy->parent(), nullptr);
}

TEST_F(TableAndCache, AWorkerModelThatLacksAPartIsNamedWithThePart) {
  const engine::NodeData bare = nlohmann::json::parse(R"({"name": "bare"})");
  engine::Node* model = world().Instantiate(bare);
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(CollectLogic::CheckWorkerModel(14, *model));
  const auto errors = log_.TakeErrors();
  EXPECT_TRUE(Mentions(errors, "worker 14 has no WorkerConfig"));
  EXPECT_TRUE(Mentions(errors, "worker 14 has no Animator"));
  EXPECT_TRUE(Mentions(errors, "worker 14 has no node \"Bip001/Bip001 Prop1\""));

  engine::Node* full = Single<CollectModelManager>::m_Instance().GetModel(7);
  EXPECT_TRUE(CollectLogic::CheckWorkerModel(7, *full));
  // The kind comes from the argument and not from the model: one model is held against the needs
  // of 7 and then of 14.
  EXPECT_TRUE(CollectLogic::CheckWorkerModel(14, *full));
}

TEST_F(TableAndCache, AnEffectGroupRemovesItselfOnlyWhenAskedTo) {
  const engine::NodeData data = nlohmann::json::parse(R"({
    "name": "puff",
    "components": [{"type": "EffectUnit", "isAutoRemove": true, "RemoveTime": 2, "isAutoPlay": true}],
    "children": [{"name": "p", "components": [{"type": "ParticleSystem", "play_on_awake": false}]}]
  })");
  engine::Node* puff = world().Instantiate(data);
  auto* unit = puff->GetComponent<CollectLogic::EffectUnit>();
  ASSERT_EQ(unit->EffectList.size(), 1u);
  // The particle system has play_on_awake off, so it is the unit that started it.
  EXPECT_TRUE(unit->EffectList[0]->is_playing());
  // The reference turns false once its node is gone, which the raw pointer could not tell. The 1.9
  // s fall short of the RemoveTime of 2, and 0.2 s more pass it.
  const engine::Ref<engine::Node> ref = puff;
  Run(1.9f);
  EXPECT_TRUE(ref);
  Run(0.2f);
  EXPECT_FALSE(ref);

  engine::Node& kept = world().NewNode("kept");
  auto& plain = kept.AddComponent<CollectLogic::EffectUnit>();
  // The second that follows is ten times the 0.1 s given here, yet the node stays, since the first
  // argument asks for no removal.
  plain.Play(false, 0.1f);
  Run(1);
  EXPECT_FALSE(kept.destroyed());
  plain.Play(true, 0.1f);
  Run(0.2f);
  EXPECT_TRUE(kept.destroyed());
}

TEST_F(TableAndCache, ABillboardTakesTheCamerasTurnOrKeepsItsOwn) {
  engine::Node& camera = world().NewNode("camera");
  camera.set_euler_angles({20, 70, 0});
  auto& lens = camera.AddComponent<engine::Camera>();
  engine::Node& sign = world().NewNode("sign");
  sign.set_euler_angles({0, 10, 0});
  auto& board = sign.AddComponent<CollectLogic::BillBoard>();
  Run(0.1f);
  EXPECT_NEAR(sign.euler_angles().y, 10, 1e-3f);
  // Takes effect at once: the sign has the camera's turn before another step has run.
  board.lookAtCamera(&lens);
  EXPECT_NEAR(sign.euler_angles().y, 70, 1e-3f);
  // The camera turns after it was handed over, so the sign has to follow it in its updates and not
  // copy the turn just once.
  camera.set_euler_angles({20, 100, 0});
  Run(0.02f);
  EXPECT_NEAR(sign.euler_angles().y, 100, 1e-3f);
}

}  // namespace
}  // namespace workers_test
