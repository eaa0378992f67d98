// A worker's model and effects: how it is made, its run effect levels, its recall, its heading
// turns and the kinds the factory makes.
#include <gtest/gtest.h>

#include "engine/effects/particle_system.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"
#include "workers/bill_board.h"
#include "workers/collect_worker_base.h"
#include "workers/collect_worker_kinds.h"
#include "workers/fsm/ground_work_states.h"
#include "workers/fsm/travel_states.h"
#include "workers/fsm/worker_machine.h"
#include "workers/worker_config.h"
#include "workers/worker_manager.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectWorkerBase;
using CollectLogic::NewWorkerOfKind;

// Each test starts with one square route in place. Workers from Make belong to the test and not to
// the manager, so they move on only when the test calls them; the tests that need the manager's
// own update go through AddWorker and Run instead.
class WorkerModel : public WorkersTest {
 protected:
  // The first route must exist before the call, which SetUp sees to. A kind the factory refuses
  // comes back as null without being given a route, so a caller that expects a worker has to be
  // sure of the kind.
  std::unique_ptr<CollectWorkerBase> Make(int kind) {
    std::unique_ptr<CollectWorkerBase> worker = NewWorkerOfKind(kind);
    if (worker) worker->SetPath(scene().routes.front().get());
    return worker;
  }
  // Neither lookup is checked, so the node passed in must be a run effect built from the fixture's
  // template, which has a "yan" child with a particle system.
  static engine::ParticleSystem& Dust(const engine::Node& effect) {
    return *effect.FindChild("yan")->GetComponent<engine::ParticleSystem>();
  }
  void SetUp() override { AddRoute(SquareRoute()); }
};

TEST_F(WorkerModel, AMadeWorkerWaitsHiddenUnderTheWorkerRootAtTheModelHeight) {
  const auto worker = Make(3);
  engine::Node& model = *worker->mModelObject();
  EXPECT_EQ(model.parent(), scene().mWorkerRoot.get());
  EXPECT_FLOAT_EQ(model.position().y, CollectLogic::MergeLogicManager::defaultHeight);
  // The factor 2.7 comes back in the other tests of this fixture: offsets given in the model's own
  // units grow by it in the scene.
  EXPECT_FLOAT_EQ(model.local_scale().x, 2.7f);
  EXPECT_FALSE(model.active_self());
  EXPECT_FALSE(worker->IsWork());
  EXPECT_EQ(worker->AIMachine()->CurrentState(), nullptr);
  EXPECT_EQ(worker->config->Worker, worker.get());
  EXPECT_FLOAT_EQ(worker->mMoveTime(), 10);
  EXPECT_DOUBLE_EQ(worker->mBasePro(), 100);
  EXPECT_FALSE(worker->mRunnEffectIsWorking);
  EXPECT_EQ(worker->mCurRunEffectLevel, 1);
  const engine::Node* icon = model.FindChild("coinicon");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->active_self());
  EXPECT_NEAR(icon->local_position().y, 1.67f, 1e-5f);
  // The icon's template carries the BillBoard, and the fixture gives its camera node a Camera, so
  // the two sides can only agree on that one component.
  EXPECT_EQ(icon->GetComponent<CollectLogic::BillBoard>()->lookAtCamera(),
            scene().mCamera->GetComponent<engine::Camera>());
  // The dust's scale follows the model's at half its size: 2.7 * 0.5 = 1.35.
  EXPECT_NEAR(Dust(*model.FindChild("run")).node().local_scale().x, 2.7f * 0.5f, 1e-5f);
}

TEST_F(WorkerModel, RunEffectLevelsSwitchTheDustOnlyWhenTheyChange) {
  const auto worker = Make(1);
  engine::Node& model = *worker->mModelObject();
  std::vector<engine::Node*> runs;
  // Both run effects come from the same JSON and share the name "run", so a lookup by name could
  // not tell them apart; the order of the children does.
  for (engine::Node* child : model.children()) {
    if (child->name() == "run") runs.push_back(child);
  }
  ASSERT_EQ(runs.size(), 2u);  // normal, then boosted
  engine::ParticleSystem& normal = Dust(*runs[0]);
  engine::ParticleSystem& boosted = Dust(*runs[1]);

  worker->PlayRunEffect();
  EXPECT_TRUE(normal.looping);
  worker->ChangeRunEffect(1);  // the level it has: nothing
  EXPECT_TRUE(normal.looping);
  EXPECT_EQ(worker->CurRunEffect(), runs[0]);

  worker->ChangeRunEffect(2);  // while running: the boosted dust takes over at once
  EXPECT_FALSE(normal.looping);
  EXPECT_TRUE(boosted.looping);
  EXPECT_TRUE(runs[1]->active_self());

  worker->ChangeRunEffect(3);  // no such level: the dust stops looping and stays selected
  EXPECT_EQ(worker->mCurRunEffectLevel, 2);
  EXPECT_EQ(worker->CurRunEffect(), runs[1]);

  // Stopping comes first so that the next change of level meets a worker whose dust is not
  // running.
  worker->StopRunEffect();
  worker->ChangeRunEffect(1);  // while stopped it only selects
  EXPECT_FALSE(normal.looping);
  EXPECT_EQ(worker->CurRunEffect(), runs[0]);
  worker->PlayRunEffect();
  EXPECT_TRUE(normal.looping);

  // Selects the boosted effect, so that the normal one hidden below is not the current one.
  worker->ChangeRunEffect(2);
  worker->Hide();  // hides the normal dust, whichever is selected
  EXPECT_FALSE(runs[0]->active_self());
}

TEST_F(WorkerModel, ARecalledWorkerLeavesAnEffectThatRemovesItself) {
  manager().AddWorker(2, 5);
  CollectWorkerBase& worker = WorkerOf(5);
  Run(2);
  // Taken as a copy before the recall, because the effect has to be compared with the place where
  // the worker stood at that moment.
  const engine::Vec3 stood = worker.Position();
  manager().CancelWorker(5);
  engine::Node* effect = scene().mTempRoot->FindChild("cancel");
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(worker.mModelObject()->active_self());
  EXPECT_NEAR(effect->position().x, stood.x, 1e-3f);
  // The effect sits 0.62 model units above the worker, which the model's scale turns into 0.62 *
  // 2.7 = 1.674 in the scene.
  EXPECT_NEAR(effect->position().y, stood.y + 0.62f * 2.7f, 1e-3f);
  // The template removes itself after 1 second; 1.1 leaves ten frames to spare.
  Run(1.1f);
  EXPECT_EQ(scene().mTempRoot->FindChild("cancel"), nullptr);
}

TEST_F(WorkerModel, AStrikesDustIsLeftInTheSceneAtTheWorkPoint) {
  manager().AddWorker(3, 0);
  CollectWorkerBase& worker = WorkerOf(0);
  // The offset has to be set before the effect is created, since the effect stays in the scene
  // where it was placed.
  worker.config->workEffectPos = {0, 0, 0.5f};
  worker.CreateWorkEffect();
  // The model template has a child named "boom" as well, so the search starts at the temp root,
  // where only a loose effect can be found.
  const engine::Node* dust = scene().mTempRoot->FindChild("boom");
  ASSERT_NE(dust, nullptr);
  EXPECT_NEAR(glm::length(dust->position() - worker.mModelObject()->TransformPoint({0, 0, 0.5f})),
              0, 1e-3f);
  // Just past the template's RemoveTime of 0.5 seconds.
  Run(0.6f);
  EXPECT_EQ(scene().mTempRoot->FindChild("boom"), nullptr);  // it removes itself
}

TEST_F(WorkerModel, AHeadingTurnRunsAtItsSpeedAndEndsAtOnceWhenAlreadyFacing) {
  const auto worker = Make(1);
  // One fragment runs along +z and the other along +x, so the headings are 90 degrees apart.
  const CollectLogic::CollectPathFragment ahead(CollectLogic::PathFragmentType::MoveNormal,
                                                {0, 0, 0}, {0, 0, 5});
  const CollectLogic::CollectPathFragment right(CollectLogic::PathFragmentType::MoveNormal,
                                                {0, 0, 0}, {5, 0, 0});
  // Sets the heading outright, so that the turn asked for next has no angle left to cover and its
  // duration is 0.
  worker->ChangeDirectionByCollectFragment(ahead);
  worker->TurnToFragment(ahead);
  worker->DirRotateUpdate(0);
  EXPECT_FLOAT_EQ(worker->TurnDuration(), 0);
  EXPECT_NEAR(worker->GetDirAngleByFragment(ahead), 0, 1e-3f);

  worker->TurnToFragment(right);
  // 90 degrees at 250 degrees per second take 0.36 seconds.
  EXPECT_NEAR(worker->TurnDuration(), 90.0f / 250, 1e-4f);
  // Half of the 0.36 seconds, so half of the angle, 45 degrees, is still to go.
  worker->DirRotateUpdate(0.18f);
  EXPECT_NEAR(worker->GetDirAngleByFragment(right), 45, 0.5f);
  // Far more time than the remaining 0.18 seconds: the turn has to stop at the target and not
  // swing past it.
  worker->DirRotateUpdate(1);
  EXPECT_NEAR(worker->GetDirAngleByFragment(right), 0, 1e-3f);
}

TEST_F(WorkerModel, TheFinishTestSeesWhateverStateIsCurrent) {
  const auto worker = Make(1);
  worker->Show();
  worker->PlayAnimation("move", 1);
  // Two steps of 0.3 seconds bring the 0.5 second "move" clip to 1.2 times its length, which is
  // past both the full length and the 0.9 asked for below.
  world().Step(0.6f / 2);
  world().Step(0.6f / 2);
  EXPECT_TRUE(worker->CheckCurAnimationIsFinish());  // a looping state past its length
  EXPECT_TRUE(worker->CheckCurAnimaionIsFinishByStateNameWithRate("move", 0.9f));
  // The named state is not the one playing, so the answer is no, however much time has passed.
  EXPECT_FALSE(worker->CheckCurAnimationIsFinishByStateName("work1"));
}

TEST_F(WorkerModel, TheFactoryMakesTheTwentyKindsAndNothingElse) {
  // 0 and 21 are the nearest numbers outside the range 1 to 20.
  for (int kind : {0, 21, 10000, -1}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(NewWorkerOfKind(kind), nullptr);
  }
  struct Case {
    int kind;
    int effects;  // copies of the special work effect
  };
  const Case cases[] = {{1, 0},  {5, 3},  {6, 3},  {7, 0},  {12, 3}, {13, 3},
                        {14, 0}, {17, 1}, {19, 0}, {20, 1}, {18, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto worker = Make(c.kind);
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->CheckType(c.kind));
    // Fatal on purpose: the checks below index the list by the expected count.
    ASSERT_EQ(static_cast<int>(worker->mSpecialWorkEffectList.size()), c.effects);
    for (const auto& effect : worker->mSpecialWorkEffectList) {
      // The copies hang on the model but stay hidden until the special effect is played.
      EXPECT_FALSE(effect->node().active_self());
      EXPECT_EQ(effect->node().parent(), worker->mModelObject());
    }
    worker->PlaySpeWorkEffect();  // with none, nothing happens
    if (c.effects > 0) {
      EXPECT_TRUE(worker->mSpecialWorkEffectList[0]->node().active_self());
    }
  }
}

TEST_F(WorkerModel, TheFireOfKinds17And20SitsAtTheirMouth) {
  const auto salamander = Make(17);
  const auto dragon = Make(20);
  const engine::Node& fire17 = salamander->mSpecialWorkEffectList.at(0)->node();
  const engine::Node& fire20 = dragon->mSpecialWorkEffectList.at(0)->node();
  EXPECT_NEAR(fire17.local_position().y, 0.44f, 1e-5f);
  EXPECT_NEAR(fire17.local_scale().x, 0.5f, 1e-5f);
  EXPECT_NEAR(fire20.local_position().z, 0.26f, 1e-5f);
  // Both fires are made from the one fire node in the model cache, so different addresses show
  // that each worker has a copy of its own.
  EXPECT_NE(&fire17, &fire20);
}

TEST_F(WorkerModel, AWorkerTakesAnotherRouteOnlyWhenItsIdDiffers) {
  // The reference stays good when more routes are added, because the scene keeps each route behind
  // its own pointer.
  const auto& second = AddRoute(SquareRoute(20));
  // One kind from each family that the next test tells apart: walking, flying and bombing.
  for (int kind : {1, 7, 14}) {
    SCOPED_TRACE(kind);
    const auto worker = Make(kind);
    // A marker value: a change to the route the worker is already on must leave it alone.
    worker->mCurPathFragmentIndex = 2;
    worker->ChangePath(scene().routes.front().get());
    EXPECT_EQ(worker->OnPath(), scene().routes.front().get());
    EXPECT_EQ(worker->mCurPathFragmentIndex, 2);
    worker->ChangePath(&second);
    EXPECT_EQ(worker->OnPath(), &second);
    EXPECT_EQ(worker->mCurPathFragmentIndex, second.GetBackFragmentCount() - 2);
  }
}

TEST_F(WorkerModel, TheWayHomeOfAFamilyCannotBeGivenToAnother) {
  using namespace CollectLogic::Fsm;
  const auto witch = Make(7);
  const auto boomer = Make(14);
  const auto walker = Make(1);
  // The machines refer to the workers above, so they are declared after them and destroyed before
  // them.
  WorkerMachine flying(*witch);
  WorkerMachine bombing(*boomer);
  WorkerMachine walking(*walker);
  // The constructor itself refuses the wrong family, so a mismatch shows when the state is built
  // and not when a worker first enters it.
  EXPECT_THROW(WorkerStateBack{flying}, std::logic_error);
  EXPECT_THROW(WorkerStatBoomerBack{walking}, std::logic_error);
  EXPECT_THROW(WorkerStateWitchBack{bombing}, std::logic_error);
  EXPECT_THROW(WorkerStatBoomerMake{walking}, std::logic_error);
  // The matching pair is accepted, which shows that the throws above come from the mismatch.
  EXPECT_NO_THROW(WorkerStateBack{walking});
  // The fire kind's work has the plain work's id.
  EXPECT_TRUE(WorkerStateFireMake{walking}.IsTypeOf(WorkerState::eWorkerMake));
}

}  // namespace
}  // namespace workers_test
