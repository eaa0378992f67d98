// Walkers plant their feet: on every route the foot on the ground stays where it was put while the
// body passes over it. The walk clip plays at the kind's pace whatever the route, so this holds
// only because the three routes, out and home, are equally long. The boost's quicker step does
// not quicken the clip, so there the feet slip; that is measured and shown only. The slip of a walk
// is how far the planted sole travels over the ground for each unit the body travels in the same
// frame (the middle frame of all the frames a foot was down, so that a foot landing or lifting does
// not count), measured on the real figures through their joints as the game poses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/figure.h"
#include "engine/scene/asset_data.h"
#include "engine/scene/node.h"
#include "framework/messenger.h"
#include "framework/single.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"
#include "support/log_guard.h"
#include "support/play_game.h"
#include "workers/collect_path.h"
#include "workers/collect_worker_base.h"
#include "workers/fsm/travel_states.h"
#include "workers/fsm/worker_machine.h"
#include "workers/worker_manager.h"

namespace {

using CollectLogic::CollectWorkerBase;
using GameFrameWork::Single;
namespace Fsm = CollectLogic::Fsm;
namespace Msg = GameProject::MergeMsg;

constexpr double kClock = 1700000000;
// Below the level at which workers find chests, so nothing else stands on the routes.
constexpr int kLevel = 6;
// A sole this high above the figure's feet, in figure units, is off the ground.
constexpr float kDown = 0.015f;

// One foot of a figure: its leg joint, and how far below that joint the sole is at rest.
struct Foot {
  engine::Node* leg = nullptr;
  float depth = 0;
  engine::Vec3 Sole() const { return leg->TransformPoint({0, -depth, 0}); }
};

std::vector<Foot> FeetOf(const engine::Node& model) {
  const auto* figure = model.GetComponentInChildren<engine::Figure>();
  std::vector<Foot> feet;
  if (figure == nullptr || figure->mesh() == nullptr) return feet;
  const std::vector<engine::MeshJoint>& joints = figure->mesh()->joints;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    if (joints[i].name != "leg_l" && joints[i].name != "leg_r") continue;
    float height = 0;  // the feet stand at the figure's zero
    for (int j = static_cast<int>(i); j >= 0; j = joints[static_cast<std::size_t>(j)].parent)
      height += joints[static_cast<std::size_t>(j)].position.y;
    feet.push_back({figure->joint_node(i), height});
  }
  return feet;
}

float Flat(engine::Vec3 v) { return std::hypot(v.x, v.z); }

struct Walk {
  double slip = 0;      // planted sole's travel over the body's, the median frame
  double distance = 0;  // of the body over the ground
};

class WalkPace : public ::testing::Test {
 protected:
  // A fresh game for every measurement: each walker is sent out once. `only` puts a single
  // worker of that kind on the board instead of the three walkers.
  void Fresh(int only = 0) {
    game_.reset();
    folder_ = std::make_unique<engine::test_support::TempFolder>();
    testing_support::StartOverSave(
        game_, testing_support::PlayOptions(folder_->path(), kClock),
        [&](GameFrameWork::UserFileData& save) {
          save.SetIntForKey("id_14", testing_support::kTutorialDone);
          save.SetIntForKey("id_2_0", kLevel);
          save.SetStringForKey("id_3_0", only > 0 ? "11*" + std::to_string(only) +
                                                        "-10*0-10*0-10*0,10*0-10*0-10*0-10*0,"
                                                        "10*0-10*0-10*0-10*0"
                                                  : "11*1-11*10-11*19-10*0,10*0-10*0-10*0-10*0,"
                                                    "10*0-10*0-10*0-10*0");
        });
  }

  CollectLogic::CollectNewScene& Scene() {
    return *dynamic_cast<CollectLogic::CollectNewScene*>(
        Single<CollectLogic::MergeLogicManager>::m_Instance().scene());
  }
  CollectWorkerBase* WorkerOf(int kind) {
    for (auto& [slot, team] : Single<CollectLogic::WorkerManager>::m_Instance().mWorkMap) {
      if (team.mIsWorking && team.mWorkerId == kind && !team.mWorkerList.empty())
        return team.mWorkerList.front();
    }
    return nullptr;
  }

  // Drags the item of `cell` to the island: the worker of `kind` it sends out, if any.
  CollectWorkerBase* SendOut(int cell, int kind) {
    const std::vector<drive::FoundNode> cells = game_->Find("mergeroot/Stage");
    game_->Drag(cells.at(static_cast<std::size_t>(cell)).position, drive::IslandPoint(*game_));
    game_->Frame();
    return WorkerOf(kind);
  }
  // Sends the item of `cell` out on route `route` and measures its walk out and home as far as
  // the delivery.
  Walk Measure(int cell, int kind, int route) {
    CollectWorkerBase* worker = SendOut(cell, kind);
    EXPECT_NE(worker, nullptr);
    if (worker == nullptr) return {};
    const CollectLogic::CollectPath* path = Scene().PathByKey(route);
    // Still being born: the walk out starts on this route, at its start and facing its way.
    worker->SetPath(path);
    worker->SetPostion(path->FirstPoint());
    worker->ChangeDirectionByCollectFragment(path->GetFirstFragment());
    const std::vector<Foot> feet = FeetOf(*worker->mModelObject());
    EXPECT_EQ(feet.size(), 2u) << "kind " << kind;
    if (feet.size() != 2) return {};

    Walk walk;
    std::vector<double> slips;
    int planted = -1;
    engine::Vec3 lastSole{0}, lastBody{0};
    bool home = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      game_->Frame();
      const auto* state =
          dynamic_cast<const Fsm::WorkerStateBase*>(worker->AIMachine()->CurrentState());
      const Fsm::WorkerState id = state ? state->Id() : Fsm::WorkerState::eWorkerReady;
      const auto* back = dynamic_cast<const Fsm::WorkerStateBack*>(state);
      home = home || back != nullptr;
      if (home && back == nullptr) break;
      if (back != nullptr && back->isRelaxing) {
        // Delivered (the rest before the closing leg); a rest left over from an earlier call
        // back comes first instead, and is only waited out.
        if (worker->mCurPathFragmentIndex >= path->GetBackFragmentCount() - 1) break;
        planted = -1;
        continue;
      }
      const bool walking = id == Fsm::WorkerState::eWorkerFoward || back != nullptr;
      if (!walking || worker->OnPath() != path) {
        planted = -1;
        continue;
      }
      // The foot on the ground: the lower one, when it is down (a trot has a moment with both
      // feet in the air).
      const engine::Node& model = *worker->mModelObject();
      const int low = feet[0].Sole().y <= feet[1].Sole().y ? 0 : 1;
      const engine::Vec3 at = feet[static_cast<std::size_t>(low)].Sole();
      const engine::Vec3 body = worker->Position();
      if (model.InverseTransformPoint(at).y > kDown) {
        planted = -1;
        continue;
      }
      if (planted == low) {
        const float moved = Flat(body - lastBody);
        if (moved > 0) slips.push_back(Flat(at - lastSole) / moved);
        walk.distance += moved;
      }
      planted = low;
      lastSole = at;
      lastBody = body;
    }
    if (slips.empty()) return walk;
    std::nth_element(slips.begin(), slips.begin() + std::ptrdiff_t(slips.size() / 2), slips.end());
    walk.slip = slips[slips.size() / 2];
    return walk;
  }

  // The boost's doubled step, as its screen sets it; the scene lights up for it as well.
  void Boost() {
    GameProject::MergeGlobalData::GetInstance().SetVideoBonus();
    CollectLogic::SceneConfig::SetSubBuff_Bonus_1_ForMoveSpeed(1);
    GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT);
    game_->Wait(0.5);
    ASSERT_EQ(CollectLogic::SceneConfig::BuffForMoveSpeed(), 2);
  }

  testing_support::LogGuard log_;
  std::unique_ptr<engine::test_support::TempFolder> folder_;
  std::unique_ptr<drive::Harness> game_;
};

// The Greenhorn, a middling and a high walker on each route, at their own pace and boosted.
TEST_F(WalkPace, ThePlantedFootKeepsToTheGroundOnEveryRoute) {
  struct Walker {
    int cell;
    int kind;
  };
  const Walker walkers[] = {{0, 1}, {1, 10}, {2, 19}};
  Fresh();
  const int routes = Scene().PathCount();
  ASSERT_GE(routes, 3);
  // A walker covers every way out and home in the same time, so the ways must be equally long.
  const float length = Scene().PathByKey(1)->Distance();
  for (int route = 1; route <= routes; ++route) {
    const CollectLogic::CollectPath& path = *Scene().PathByKey(route);
    EXPECT_NEAR(path.Distance(), length, 0.03 * length) << "the way out of route " << route;
    EXPECT_NEAR(path.BackDistance(), length, 0.03 * length) << "the way home of route " << route;
  }
  for (const bool boosted : {false, true}) {
    for (int route = 1; route <= routes; ++route) {
      Fresh();
      if (boosted) Boost();
      for (const Walker& walker : walkers) {
        const Walk walk = Measure(walker.cell, walker.kind, route);
        std::printf("route %d (%.1f long) kind %2d %s: slip %.1f %% over %.1f\n", route,
                    Scene().PathByKey(route)->Distance(), walker.kind,
                    boosted ? "boosted" : "own pace", walk.slip * 100, walk.distance);
        EXPECT_GT(walk.distance, 3) << "kind " << walker.kind << " walked route " << route;
        if (!boosted) {
          EXPECT_LT(walk.slip, 0.2) << "kind " << walker.kind << " on route " << route;
        }
      }
    }
  }
}

// At the store house a walker stands for a second while its load is counted in: it stands in its
// standing clip there, so its feet keep still along with its body instead of walking in place.
// With OREBRIGHT_PICTURES set to a folder, frames every 0.1 s through the rest.
TEST_F(WalkPace, AtTheDeliveryTheWalkerStandsStillFeetAndAll) {
  const char* folder = std::getenv("OREBRIGHT_PICTURES");
  for (const int kind : {1, 10, 19}) {
    Fresh(kind);
    const std::vector<drive::FoundNode> cells = game_->Find("mergeroot/Stage");
    const engine::Vec2 screen = game_->options().screen;
    game_->Drag(cells.at(0).position, {screen.x * 0.5f, screen.y * 0.8f});
    game_->Frame();
    CollectWorkerBase* worker = WorkerOf(kind);
    ASSERT_NE(worker, nullptr) << "kind " << kind;
    const std::vector<Foot> feet = FeetOf(*worker->mModelObject());
    ASSERT_EQ(feet.size(), 2u) << "kind " << kind;
    // The rest after the delivery, not one left over from the walk out.
    auto delivered = [&] {
      const auto* back =
          dynamic_cast<const Fsm::WorkerStateBack*>(worker->AIMachine()->CurrentState());
      return back != nullptr && back->isRelaxing && back->relaxTime > 0 &&
             worker->mCurPathFragmentIndex >= worker->OnPath()->GetBackFragmentCount() - 1;
    };
    int frame = 0;
    for (; frame < 60 * 90 && !delivered(); ++frame) game_->Frame();
    ASSERT_TRUE(delivered()) << "kind " << kind << " delivered within 90 s";
    game_->Wait(0.25);  // from the walk into the stance
    const engine::Vec3 body = worker->Position();
    const engine::Vec3 soles[] = {feet[0].Sole(), feet[1].Sole()};
    float moved = 0;
    int frames = 0;
    for (int f = 0; f < 6 && delivered(); ++f, ++frames) {
      if (folder != nullptr) {
        const auto& camera = *Scene().mCamera->GetComponent<engine::Camera>();
        const engine::Vec3 at = camera.WorldToScreenPoint(body);
        char name[256];
        std::snprintf(name, sizeof name, "%s/rest_%02d_%d_at_%.0f_%.0f.png", folder, kind, f, at.x,
                      screen.y - at.y);
        std::string error;
        EXPECT_TRUE(game_->Shot(name, error)) << error;
      }
      for (std::size_t i = 0; i < 2; ++i)
        moved = std::max(moved, glm::length(feet[i].Sole() - soles[i]));
      EXPECT_LT(glm::length(worker->Position() - body), 1e-4f) << "kind " << kind;
      game_->Wait(0.1);
    }
    std::printf(
        "kind %2d at the delivery, %d s into its trip: its soles moved at most %.4f over "
        "%d frames 0.1 s apart\n",
        kind, frame / 60, moved, frames);
    EXPECT_GE(frames, 6) << "kind " << kind << " rests a second";
    EXPECT_LT(moved, 0.01f) << "kind " << kind << " walks in place at the delivery";
  }
}

// With OREBRIGHT_PICTURES set to a folder: every kind's walk out and its work at the mine, eight
// frames of each, cut from the default view around the worker, for a person to look at.
TEST_F(WalkPace, StripsOfEveryKindsWalkAndWork) {
  const char* folder = std::getenv("OREBRIGHT_PICTURES");
  if (folder == nullptr) GTEST_SKIP() << "no folder for pictures";
  for (int kind = 1; kind <= 20; ++kind) {
    Fresh(kind);
    CollectWorkerBase* worker = SendOut(0, kind);
    ASSERT_NE(worker, nullptr) << "kind " << kind;
    const engine::Vec2 screen = game_->options().screen;
    const auto& camera = *Scene().mCamera->GetComponent<engine::Camera>();
    auto shoot = [&](const std::string& what, int frame) {
      const engine::Vec3 at = camera.WorldToScreenPoint(worker->Position());
      char name[256];
      std::snprintf(name, sizeof name, "%s/strip_%02d_%s_%d_at_%.0f_%.0f.png", folder, kind,
                    what.c_str(), frame, at.x, screen.y - at.y);
      std::string error;
      EXPECT_TRUE(game_->Shot(name, error)) << error;
    };
    auto phase = [&] {
      const auto* state =
          dynamic_cast<const Fsm::WorkerStateBase*>(worker->AIMachine()->CurrentState());
      return state ? state->Id() : Fsm::WorkerState::eWorkerReady;
    };
    game_->Wait(2.5);  // born and on its way
    for (int f = 0; f < 8; ++f) {
      shoot("walk", f);
      game_->Wait(0.06);
    }
    for (int frame = 0; frame < 60 * 30; ++frame) {
      const Fsm::WorkerState id = phase();
      if (id != Fsm::WorkerState::eWorkerReady && id != Fsm::WorkerState::eWorkerFoward &&
          id != Fsm::WorkerState::eWitchReady && id != Fsm::WorkerState::eWitchForward &&
          id != Fsm::WorkerState::eBoomerReady && id != Fsm::WorkerState::eBoomerForward)
        break;
      game_->Frame();
    }
    game_->Wait(0.3);
    for (int f = 0; f < 8; ++f) {
      shoot("work", f);
      game_->Wait(0.12);
    }
  }
}

}  // namespace
