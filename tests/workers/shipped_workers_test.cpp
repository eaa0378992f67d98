// The shipped workers: every island model has what its kind plays and looks up, and the gold of
// each kind's real round trip on the island's routes is what the HUD promises for it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/runtime/package.h"
#include "engine/scene/bundle_file.h"
#include "engine/scene/node.h"
#include "framework/csv_table.h"
#include "workers/collect_global_data.h"
#include "workers/collect_model_manager.h"
#include "workers/collect_worker_base.h"
#include "workers/collect_worker_kinds.h"
#include "workers/collect_worker_pig_cart.h"
#include "workers/worker_manager.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectGlobalData;
using CollectLogic::CollectModelManager;
using GameFrameWork::Single;

// Loads the shipped bundles and tables into the test world and plays the real workers on the
// island's own routes. SetUp reads the bundles and points the model cache at the templates inside
// them; AddIslandRoutes, called by the tests that walk, builds the routes from the game scene. One
// test checks the parts of each model, one compares measured gold per second with the item table,
// and one drives the pig cart by hand, outside the manager. Tables come in as text, and a file
// that cannot be opened gives empty text.
std::string ReadContent(const std::string& path) {
  std::ifstream in(std::string(OREBRIGHT_CONTENT_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ShippedWorkers : public WorkersTest {
 protected:
  void SetUp() override {
    std::string error;
    package_ = engine::Package::Open(OREBRIGHT_TEST_PACKAGE, error);
    ASSERT_TRUE(package_) << error;
    for (const std::string& key : package_->keys()) {
      auto bundle = package_->ReadBundle(key, error);
      ASSERT_TRUE(bundle) << error;
      engine::AddBundleAssets(world().assets(), key, *bundle);
      // Only the pointer moves, so the data registered on the line before stays where it is. The
      // cache's templates below point into this data, so an entry must not be dropped while a test
      // runs.
      bundles_[key] = std::move(bundle);
    }
    auto& cache = Single<CollectModelManager>::m_Instance();
    for (int kind = 1; kind <= 20; ++kind) {
      cache.workerMap[kind].mModelTemplate = Template("collect_model/worker", kind);
    }
    const auto effect = [this](const char* name) {
      return bundles_.at(std::string("single/collect_effect/") + name)
          ->Find<engine::NodeData>(name);
    };
    cache.runEffect = effect("run");
    cache.runEffect2 = effect("run2");
    cache.bornEffect = effect("born");
    cache.cancelEffect = effect("cancel");
    cache.workBoomEffect = effect("boom");
    cache.coinIconEffect = effect("coinicon");
  }
  const engine::NodeData* Template(const std::string& bundle, int kind) {
    // With "collect_model/worker" and 7 the asset name is "worker7", the part after the last slash
    // plus the number, and the bundle key is "single/collect_model/worker7".
    const std::string name = bundle.substr(bundle.rfind('/') + 1) + std::to_string(kind);
    return bundles_.at("single/" + bundle + std::to_string(kind))->Find<engine::NodeData>(name);
  }
  // The island's routes as the scene places them.
  void AddIslandRoutes() {
    const engine::NodeData* gameScene =
        bundles_.at("single/scenes/GameScene")->Find<engine::NodeData>("GameScene");
    // A failed assertion ends only this helper and not the test that called it, which is why the
    // gold test counts the routes afterwards.
    ASSERT_NE(gameScene, nullptr);
    engine::Node& shelf = world().NewNode("shelf");
    shelf.SetActive(false);
    engine::Node* game = world().Instantiate(*gameScene, &shelf);
    ASSERT_NE(game, nullptr);
    engine::Node* path = game->FindDescendant("path");
    ASSERT_NE(path, nullptr);
    int id = 0;
    for (engine::Node* route : path->children()) {
      // Ids start at 1 in child order, so route n lies at index n - 1.
      scene().routes.push_back(std::make_unique<CollectLogic::CollectPath>(*route, ++id));
    }
  }

  std::unique_ptr<engine::Package> package_;
  std::map<std::string, std::unique_ptr<engine::BundleData>> bundles_;
};

TEST_F(ShippedWorkers, EveryIslandModelHasWhatItsKindNeeds) {
  for (int kind = 1; kind <= 20; ++kind) {
    SCOPED_TRACE(kind);
    engine::Node& shelf = world().NewNode("shelf");
    shelf.SetActive(false);
    const engine::NodeData* data = Template("collect_model/worker", kind);
    ASSERT_NE(data, nullptr);
    engine::Node* model = world().Instantiate(*data, &shelf);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(CollectLogic::CheckWorkerModel(kind, *model));
  }
}

TEST_F(ShippedWorkers, EachKindEarnsWhatTheHudPromisesOnTheIslandsRoutes) {
  auto& table = Single<CollectGlobalData>::m_Instance();
  // Emptied so that the rows used below can come only from the shipped table.
  table.mWorkerInfoMap.clear();
  table.LoadTable(*GameFrameWork::CSVTable::CreateTable(
      "worker", ReadContent("resources/CsvConfig/Collect/worker.csv")));
  const auto items = GameFrameWork::CSVTable::CreateTable(
      "ItemInfo_0", ReadContent("resources/CsvConfig/Merge/ItemInfo_0.csv"));
  ASSERT_TRUE(items);
  AddIslandRoutes();
  ASSERT_EQ(scene().routes.size(), 3u);
  constexpr float kGameFrame = 1.0f / 60;
  for (int kind = 1; kind <= 20; ++kind) {
    SCOPED_TRACE(kind);
    float trips = 0;
    for (int route = 1; route <= 3; ++route) {
      manager().Init();
      scene().submitted.clear();
      scene().pathOrder.assign(8, route);
      manager().AddWorker(kind, 0);
      // The first payment ends a trip that began with the birth, so its time is thrown away; the
      // time from the first payment to the second is one full round.
      RunUntil([&] { return !scene().submitted.empty(); }, 200, kGameFrame);
      trips += RunUntil([&] { return scene().submitted.size() == 2; }, 200, kGameFrame);
      manager().CancelWorker(0);
    }
    // Averages the three routes: rounds of 14, 15 and 16 s make trips 45 and the mean 15, so 30
    // gold would be 2 a second.
    const double perSecond = table.GetWorkerInfo(kind).mBasePro / (trips / 3);
    const double promised =
        items->GetDataObject(std::to_string(kind))->getDoubleForKey("OutPut") / 15;
    // Dividing makes the tolerance ten percent of the promise, however large the kind's gold: 1.08
    // passes, 0.88 does not.
    EXPECT_NEAR(perSecond / promised, 1, 0.1) << "round trip " << trips / 3 << " s";
  }
}

TEST_F(ShippedWorkers, TheShippedPigPullsItsCartRoundTheIslandsRoutes) {
  AddIslandRoutes();
  const engine::NodeData* pigTemplate =
      bundles_.at("single/collect_model/pig")->Find<engine::NodeData>("pig");
  ASSERT_NE(pigTemplate, nullptr);
  for (int route = 1; route <= 3; ++route) {
    SCOPED_TRACE(route);
    scene().submitted.clear();
    scene().pathOrder.assign(4, route);
    auto worker = CollectLogic::NewPigCartWorker(world().Instantiate(*pigTemplate),
                                                 GameProject::GameDef::MergeItemType::LV_1);
    worker->SetPath(scene().routes.at(route - 1).get());
    worker->SetScene(&scene());
    worker->Born();
    // No manager drives this worker, so the loop steps both the worker and the world. It stops at
    // the second payment; running through all 300 s leaves fewer and fails the check below.
    for (float t = 0; t < 300 && scene().submitted.size() < 2; t += kStep) {
      worker->Update(kStep);
      world().Step(kStep);
    }
    EXPECT_EQ(scene().submitted.size(), 2u);
    worker->Hide();
  }
}

}  // namespace
}  // namespace workers_test
