// The chest spots as the camera sees them over its whole range of turn, tip and pinch: each is in
// plain sight at the default view, and from the default distance out it stands behind the mine
// mountain, the volcano, the house or the trees for a few of the turns only. Sight lines run from
// the camera to points spread over each chest's body and are tested against the island's own
// triangles as they stand; the map of every view is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "framework/single.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_def.h"
#include "mining/camera_rotate.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"
#include "support/log_guard.h"
#include "support/play_game.h"

namespace {

using engine::Vec3;

constexpr double kClock = 1700000000;
constexpr int kSlots = 4;
// From the default distance out, of the 24 turns a chest may stand behind the mine mountain in
// this many (the mountain rises 17 at the island's middle; no spot on the island clears it at
// the shallowest pitch).
constexpr int kMostHiddenTurns = 5;

struct Triangle {
  Vec3 a, b, c;
};

// The world triangles of a figure as the island draws it.
void AddTriangles(const engine::Figure& figure, std::vector<Triangle>& out) {
  const engine::MeshData* mesh = figure.mesh();
  if (mesh == nullptr || !figure.node().active_in_hierarchy()) return;
  const engine::MeshLod& lod =
      figure.coarse && !mesh->coarse.vertices.empty() ? mesh->coarse : mesh->fine;
  std::vector<engine::Mat4> joints;
  figure.JointMatrices(joints);
  const engine::Mat4& model = figure.node().local_to_world();
  auto at = [&](std::uint32_t i) {
    const engine::MeshVertex& v = lod.vertices[i];
    return Vec3(model * joints[v.joint] * engine::Vec4(v.position, 1));
  };
  for (std::size_t i = 0; i + 2 < lod.indices.size(); i += 3)
    out.push_back({at(lod.indices[i]), at(lod.indices[i + 1]), at(lod.indices[i + 2])});
}

// Whether the segment from `from` to `to` passes through the triangle (either side) before 97 %
// of its length.
bool Blocks(const Triangle& t, Vec3 from, Vec3 to) {
  const Vec3 dir = to - from;
  const Vec3 e1 = t.b - t.a, e2 = t.c - t.a;
  const Vec3 p = glm::cross(dir, e2);
  const float det = glm::dot(e1, p);
  if (std::abs(det) < 1e-9f) return false;
  const float inv = 1 / det;
  const Vec3 s = from - t.a;
  const float u = glm::dot(s, p) * inv;
  if (u < 0 || u > 1) return false;
  const Vec3 q = glm::cross(s, e1);
  const float v = glm::dot(dir, q) * inv;
  if (v < 0 || u + v > 1) return false;
  const float along = glm::dot(e2, q) * inv;
  return along > 0.001f && along < 0.97f;
}

class ChestSight : public ::testing::TestWithParam<testing_support::Shape> {
 protected:
  void SetUp() override {
    testing_support::StartOverSave(
        game_, testing_support::PlayOptions(folder_.path(), kClock, GetParam().screen),
        [](GameFrameWork::UserFileData& save) {
          save.SetIntForKey("id_14", 50);
          save.SetIntForKey("id_2_0", 8);
        });
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

// The standard and the tall phone, and a tablet.
INSTANTIATE_TEST_SUITE_P(Shapes, ChestSight,
                         ::testing::Values(testing_support::Shape{"Standard", {1080, 1920}},
                                           testing_support::Shape{"Tall", {1080, 2340}},
                                           testing_support::Shape{"Tablet", {1536, 2048}}),
                         testing_support::ShapeName);

// With OREBRIGHT_PICTURES set to a folder, a picture of each extreme of the view, every chest
// out.
TEST_P(ChestSight, ChestsAreInSightAtTheDefaultViewAndBehindTheMountainForFewTurns) {
  auto& scene = dynamic_cast<CollectLogic::CollectNewScene&>(
      *GameFrameWork::Single<CollectLogic::MergeLogicManager>::m_Instance().scene());
  for (int slot = 1; slot <= kSlots; ++slot) scene.CreateChestBox(slot, slot);
  game_->Wait(20);  // popped in, and the lake chest set down by its dragon

  // The island: every figure of the ground but the chests.
  engine::Node& ground = *scene.Root().Find("ground");
  std::vector<engine::Figure*> figures;
  ground.GetComponentsInChildren(figures, false);
  std::vector<Triangle> island;
  std::vector<std::vector<Vec3>> chestPoints(kSlots);
  for (const engine::Figure* figure : figures) {
    int slot = 0;
    for (int s = 1; s <= kSlots; ++s) {
      if (figure->node().IsChildOf(*ground.Find("chest" + std::to_string(s)))) slot = s;
    }
    if (slot == 0) {
      // What drifts or flies over the island hides nothing for long.
      bool moving = false;
      for (const char* part : {"clouds", "birds", "butterflies", "whale"}) {
        const engine::Node* node = ground.Find(part);
        moving = moving || (node && figure->node().IsChildOf(*node));
      }
      if (moving) continue;
      AddTriangles(*figure, island);
      continue;
    }
    // Points over the chest's body: a grid within its bounds, from just above its foot.
    const engine::MeshData& mesh = *figure->mesh();
    const engine::Mat4& model = figure->node().local_to_world();
    for (float x : {0.2f, 0.5f, 0.8f})
      for (float y : {0.3f, 0.6f, 0.9f})
        for (float z : {0.2f, 0.5f, 0.8f}) {
          const Vec3 local = mesh.bounds_min + (mesh.bounds_max - mesh.bounds_min) * Vec3(x, y, z);
          chestPoints[static_cast<std::size_t>(slot - 1)].push_back(
              Vec3(model * engine::Vec4(local, 1)));
        }
  }
  ASSERT_GT(island.size(), 1000u);
  for (int s = 0; s < kSlots; ++s)
    ASSERT_FALSE(chestPoints[static_cast<std::size_t>(s)].empty()) << "a chest in slot " << s + 1;

  engine::Node& cameraNode = *scene.mCamera;
  auto& orbit = *cameraNode.GetComponent<CollectLogic::CameraRotate>();
  const engine::Camera& camera = *cameraNode.GetComponent<engine::Camera>();
  const engine::Vec2 screen = game_->options().screen;
  const float line = GameProject::MergeDef::GetInstance().ShowGameViewPortY * screen.y;

  std::vector<float> worst(kSlots, 1);
  std::vector<std::string> worstView(kSlots);
  int views = 0;
  // Share of a chest's points in the scene part of the screen that the camera sees; -1 when
  // none is in the frame.
  auto seenShare = [&](int slot) {
    const Vec3 eye = cameraNode.position();
    int inFrame = 0, seen = 0;
    for (const Vec3& point : chestPoints[static_cast<std::size_t>(slot)]) {
      const Vec3 on = camera.WorldToScreenPoint(point);
      if (on.z <= 0 || on.x < 0 || on.x > screen.x || on.y < line || on.y > screen.y) continue;
      ++inFrame;
      seen += std::none_of(island.begin(), island.end(),
                           [&](const Triangle& t) { return Blocks(t, eye, point); });
    }
    return inFrame == 0 ? -1.0f : static_cast<float>(seen) / static_cast<float>(inFrame);
  };
  for (int s = 0; s < kSlots; ++s) {
    const float share = seenShare(s);
    std::printf("chest %d at the default view: %.0f %% seen\n", s + 1, share * 100);
    EXPECT_GE(share, 0.9f) << "chest " << s + 1 << " in plain sight at the default view";
  }

  std::vector<std::string> maps(kSlots);
  for (float distance : {34.0f, 80.0f, 150.0f, 231.7f, 250.0f}) {
    for (float pitch : {-36.0f, -30.0f, -24.0f}) {
      for (std::string& map : maps) map += ' ';
      std::vector<int> hiddenTurns(kSlots, 0);
      for (float turn = 0; turn < 360; turn += 15) {
        orbit.SetRotation(pitch, turn);
        orbit.distance = distance;
        game_->Frame();
        ++views;
        const bool extreme = (distance == 34.0f || distance == 250.0f) && pitch != -30.0f &&
                             std::fmod(turn, 90.0f) == 0;
        if (const char* folder = std::getenv("OREBRIGHT_PICTURES"); folder && extreme) {
          char name[128];
          std::snprintf(name, sizeof name, "%s/%s_view_d%.0f_p%.0f_t%.0f.png", folder,
                        GetParam().name, distance, -pitch, turn);
          std::string error;
          EXPECT_TRUE(game_->Shot(name, error)) << error;
        }
        for (int s = 0; s < kSlots; ++s) {
          const float seen = seenShare(s);
          const float share = seen < 0 ? 1 : seen;
          maps[static_cast<std::size_t>(s)] += seen < 0 ? '.' : share >= 0.5f ? 'o' : 'x';
          if (distance >= 231 && share < 0.5f) ++hiddenTurns[static_cast<std::size_t>(s)];
          if (seen < 0) continue;  // out of the frame at this zoom: nothing to hide it
          if (share < worst[static_cast<std::size_t>(s)]) {
            worst[static_cast<std::size_t>(s)] = share;
            char view[96];
            std::snprintf(view, sizeof view, "turn %.0f pitch %.0f distance %.1f", turn, pitch,
                          distance);
            worstView[static_cast<std::size_t>(s)] = view;
          }
        }
      }
      for (int s = 0; s < kSlots; ++s) {
        EXPECT_LE(hiddenTurns[static_cast<std::size_t>(s)], kMostHiddenTurns)
            << "chest " << s + 1 << " at distance " << distance << " pitch " << pitch;
      }
    }
  }
  for (int s = 0; s < kSlots; ++s)
    std::printf("chest %d, turns 0..345 by 15 for each distance and pitch:%s\n", s + 1,
                maps[static_cast<std::size_t>(s)].c_str());
  for (int s = 0; s < kSlots; ++s) {
    std::printf("chest %d: at worst %.0f %% of it seen (%s) over %d views\n", s + 1,
                worst[static_cast<std::size_t>(s)] * 100,
                worstView[static_cast<std::size_t>(s)].c_str(), views);
  }
}

}  // namespace
