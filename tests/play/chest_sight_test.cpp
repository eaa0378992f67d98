// The chest spots as the camera sees them over its whole range of turn, tip and pinch: each is in
// plain sight at the default view, and from the default distance out it stands behind the mine
// mountain, the volcano, the house or the trees for a few of the turns only. Where it does, it
// shows through them as its silhouette, so that every chest is seen from every view, and a tap
// on it there opens it as anywhere. Sight lines run from the camera to points spread over each
// chest's body and are tested against the island's own triangles as they stand; wherever one is
// blocked, the scene is painted as the game paints it, without the silhouettes and with each
// chest alone, to see that the chest shows over its whole outline, itself or as its silhouette.
// The map of every view is printed: o seen, s seen as its silhouette, x lost, . out of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/collect_draws.h"
#include "engine/graphics/figure.h"
#include "engine/graphics/physics.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/asset_data.h"
#include "engine/scene/node.h"
#include "framework/single.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_def.h"
#include "mining/camera_rotate.h"
#include "mining/chest_box_base.h"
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

// Of a chest's points within the frame, the share that must be seen, plainly or as its
// silhouette, at every view.
constexpr float kLeastSeen = 0.9f;
// The scene is painted at this fraction of the screen's size to look for the silhouettes.
constexpr int kPaintScale = 2;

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

// The figures of a frame's scene passes, painted offscreen small: as the game paints them, without
// the figures' silhouettes, and each chest alone.
class ScenePainter {
 public:
  bool Open(engine::Vec2 screen, std::string& error) {
    width_ = static_cast<int>(screen.x) / kPaintScale;
    height_ = static_cast<int>(screen.y) / kPaintScale;
    context_ = engine::OffscreenContext::Make(width_, height_, error);
    if (!context_) return false;
    renderer_ = engine::Renderer::Make(error);
    return renderer_ != nullptr;
  }
  void Paint(engine::World& world) {
    list_.Clear();
    engine::CollectDraws(world, list_);
    // The figures only: the screens over the scene, and the flat things in it (the chests' own
    // hints, shadows, sparks), are no part of what may hide a chest.
    std::erase_if(list_.items, [&](const engine::DrawItem& item) {
      return list_.passes[static_cast<std::size_t>(item.pass)].canvas ||
             item.material != engine::DrawMaterial::Mesh;
    });
    with_ = PaintList(list_);
    silhouetted_.clear();
    for (engine::DrawItem& item : list_.items) {
      if (item.silhouette.a > 0) silhouetted_.push_back(item);
      item.silhouette = {};
    }
    without_ = PaintList(list_);
    engine::DrawList only = list_;
    only.items.clear();
    background_ = PaintList(only);
    for (engine::DrawItem item : silhouetted_) {
      item.silhouette = {};
      only.items.push_back(item);
    }
    chests_ = PaintList(only);
  }
  // Of the pixels where the chest's figure would show were nothing but other chests in front of
  // it (inside its outline, in the scene part of the screen: at or above `line` from the
  // bottom), the share where it shows, plainly or as its silhouette; -1 when it would show
  // nowhere. A chest in front of another is seen itself, and hides it as anything else would.
  float ShownShare(const engine::Figure& chest, float line) const {
    engine::DrawList alone = list_;
    alone.items.clear();
    const engine::Mat4& model = chest.node().local_to_world();
    for (engine::DrawItem item : silhouetted_) {
      if (glm::length(engine::Vec3(item.model[3]) - engine::Vec3(model[3])) > 1e-3f) continue;
      item.silhouette = {};
      alone.items.push_back(item);
    }
    const engine::Picture only = PaintList(alone);
    auto inside = [&](int x, int y) {
      return Differ(only, background_, x, y) > 24 && Differ(only, chests_, x, y) < 24;
    };
    int outline = 0, shown = 0;
    const int top = height_ - static_cast<int>(line) / kPaintScale;
    for (int y = 1; y + 1 < std::min(top, height_); ++y)
      for (int x = 1; x + 1 < width_; ++x) {
        if (!inside(x, y) || !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) ||
            !inside(x, y + 1))
          continue;
        ++outline;
        shown += Differ(without_, only, x, y) < 24 || Differ(with_, without_, x, y) > 40;
      }
    return outline == 0 ? -1.0f : static_cast<float>(shown) / static_cast<float>(outline);
  }

 private:
  static int Differ(const engine::Picture& a, const engine::Picture& b, int x, int y) {
    int change = 0;
    for (int c = 0; c < 3; ++c) change += std::abs(int(a.At(x, y)[c]) - int(b.At(x, y)[c]));
    return change;
  }
  engine::Picture PaintList(const engine::DrawList& list) const {
    context_->Bind();
    renderer_->Draw(list, width_, height_);
    return context_->Read();
  }

  int width_ = 0, height_ = 0;
  std::unique_ptr<engine::OffscreenContext> context_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::DrawList list_;
  std::vector<engine::DrawItem> silhouetted_;
  engine::Picture with_, without_, background_, chests_;
};

class ChestSight : public ::testing::TestWithParam<testing_support::Shape> {
 protected:
  void SetUp() override {
    testing_support::StartOverSave(
        game_, testing_support::PlayOptions(folder_.path(), kClock, GetParam().screen),
        [](GameFrameWork::UserFileData& save) {
          save.SetIntForKey("id_14", testing_support::kTutorialDone);
          save.SetIntForKey("id_2_0", 8);
        });
  }

  testing_support::LogGuard log_;
  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
};

INSTANTIATE_TEST_SUITE_P(Shapes, ChestSight, testing_support::ThreeShapes(),
                         testing_support::ShapeName);

// With OREBRIGHT_PICTURES set to a folder, a picture of each extreme of the view, every chest
// out.
TEST_P(ChestSight, ChestsAreInPlainSightAtTheDefaultViewAndSeenAsSilhouettesBehindTheMountain) {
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
  std::vector<const engine::Figure*> chestFigures(kSlots);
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
    chestFigures[static_cast<std::size_t>(slot - 1)] = figure;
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

  std::vector<float> worst(kSlots, 1), worstShown(kSlots, 1);
  std::vector<std::string> worstView(kSlots), worstShownView(kSlots);
  int views = 0;
  // Per chest at its most hidden view: where on the screen it is and the camera's turn, tip and
  // distance there.
  struct HiddenView {
    float share = 2;
    Vec3 camera{0};
    float distance = 0;
    engine::Vec2 on{0};
  };
  std::vector<HiddenView> mostHidden(kSlots);
  const int chestLayer = game_->world().LayerIndex("ChestBox");
  ScenePainter painter;
  std::string error;
  ASSERT_TRUE(painter.Open(screen, error)) << error;
  // Of a chest's points in the scene part of the screen, the share that the camera sees, and
  // (with `painted`, the view painted by the painter) of its outline, the share where it shows
  // plainly or as its silhouette; -1 when none is in the frame.
  struct Sight {
    float seen = -1, shown = -1;
  };
  auto sightOf = [&](int slot, bool painted) {
    const Vec3 eye = cameraNode.position();
    int inFrame = 0, seen = 0;
    for (const Vec3& point : chestPoints[static_cast<std::size_t>(slot)]) {
      const Vec3 on = camera.WorldToScreenPoint(point);
      if (on.z <= 0 || on.x < 0 || on.x > screen.x || on.y < line || on.y > screen.y) continue;
      ++inFrame;
      seen += std::none_of(island.begin(), island.end(),
                           [&](const Triangle& t) { return Blocks(t, eye, point); });
    }
    if (inFrame == 0) return Sight{};
    const float share = static_cast<float>(seen) / static_cast<float>(inFrame);
    const float shown =
        painted ? painter.ShownShare(*chestFigures[static_cast<std::size_t>(slot)], line) : share;
    return Sight{share, shown < 0 ? share : shown};
  };
  auto seenShare = [&](int slot) { return sightOf(slot, false).seen; };
  for (int s = 0; s < kSlots; ++s) {
    const float share = seenShare(s);
    std::printf("chest %d at the default view: %.0f %% seen\n", s + 1, share * 100);
    EXPECT_GE(share, 0.9f) << "chest " << s + 1 << " in plain sight at the default view";
  }

  std::vector<std::string> maps(kSlots);
  // From the nearest the pinch allows to the farthest.
  const float nearest = orbit.minDistance, farthest = orbit.maxDistance;
  for (float distance : {nearest, 115.0f, 150.0f, 231.7f, farthest}) {
    for (float pitch : {-36.0f, -30.0f, -24.0f}) {
      for (std::string& map : maps) map += ' ';
      std::vector<int> hiddenTurns(kSlots, 0);
      for (float turn = 0; turn < 360; turn += 15) {
        orbit.SetRotation(pitch, turn);
        orbit.distance = distance;
        game_->Frame();
        ++views;
        const bool extreme = (distance == nearest || distance == farthest) && pitch != -30.0f &&
                             std::fmod(turn, 90.0f) == 0;
        if (const char* folder = std::getenv("OREBRIGHT_PICTURES"); folder && extreme) {
          char name[128];
          std::snprintf(name, sizeof name, "%s/%s_view_d%.0f_p%.0f_t%.0f.png", folder,
                        GetParam().name, distance, -pitch, turn);
          std::string error;
          EXPECT_TRUE(game_->Shot(name, error)) << error;
        }
        std::vector<Sight> sights(kSlots);
        bool blocked = false;
        for (int s = 0; s < kSlots; ++s) {
          sights[static_cast<std::size_t>(s)] = sightOf(s, false);
          blocked = blocked || (sights[static_cast<std::size_t>(s)].seen >= 0 &&
                                sights[static_cast<std::size_t>(s)].seen < 1);
        }
        if (blocked) {
          painter.Paint(game_->world());
          for (int s = 0; s < kSlots; ++s) sights[static_cast<std::size_t>(s)] = sightOf(s, true);
        }
        for (int s = 0; s < kSlots; ++s) {
          const Sight sight = sights[static_cast<std::size_t>(s)];
          const float seen = sight.seen;
          const float share = seen < 0 ? 1 : seen;
          const char mark = seen < 0 ? '.' : share >= 0.5f ? 'o' : sight.shown >= 0.5f ? 's' : 'x';
          maps[static_cast<std::size_t>(s)] += mark;
          if (distance >= 231 && share < 0.5f) ++hiddenTurns[static_cast<std::size_t>(s)];
          if (seen < 0) continue;  // out of the frame at this zoom: nothing to hide it
          char view[96];
          std::snprintf(view, sizeof view, "turn %.0f pitch %.0f distance %.1f", turn, pitch,
                        distance);
          EXPECT_GE(sight.shown, kLeastSeen) << "chest " << s + 1 << " lost at " << view;
          if (sight.shown < worstShown[static_cast<std::size_t>(s)]) {
            worstShown[static_cast<std::size_t>(s)] = sight.shown;
            worstShownView[static_cast<std::size_t>(s)] = view;
          }
          // Where a player would tap it: its middle well inside the scene, clear of the edges
          // and the buttons along them, and with no other chest nearer along the tap (the
          // nearest chest the tap meets is the one it opens).
          HiddenView& hidden = mostHidden[static_cast<std::size_t>(s)];
          const Vec3 middle =
              std::accumulate(chestPoints[static_cast<std::size_t>(s)].begin(),
                              chestPoints[static_cast<std::size_t>(s)].end(), Vec3(0)) /
              static_cast<float>(chestPoints[static_cast<std::size_t>(s)].size());
          const Vec3 on = camera.WorldToScreenPoint(middle);
          const bool clear = on.x > 0.2f * screen.x && on.x < 0.8f * screen.x &&
                             on.y > line + 0.1f * screen.y && on.y < 0.85f * screen.y;
          const auto hit = clear ? engine::Physics::Raycast(
                                       game_->world(), camera.ScreenPointToRay({on.x, on.y}), 1000,
                                       engine::World::LayerMask(chestLayer))
                                 : std::nullopt;
          const auto* mono =
              hit && hit->node ? hit->node->GetComponent<CollectLogic::ChestBoxMono>() : nullptr;
          const bool first =
              mono && mono->bindChestBox == scene.chestBoxList[static_cast<std::size_t>(s)].get();
          if (first && share < hidden.share) {
            hidden = {share, {pitch, turn, 0}, distance, {on.x, on.y}};
          }
          if (share < worst[static_cast<std::size_t>(s)]) {
            worst[static_cast<std::size_t>(s)] = share;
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
    std::printf(
        "chest %d: at worst %.0f %% of it seen (%s), %.0f %% seen or its silhouette (%s) over %d "
        "views\n",
        s + 1, worst[static_cast<std::size_t>(s)] * 100,
        worstView[static_cast<std::size_t>(s)].c_str(),
        worstShown[static_cast<std::size_t>(s)] * 100,
        worstShownView[static_cast<std::size_t>(s)].c_str(), views);
  }

  // A tap on a chest where it is most hidden opens it as anywhere: taps look for chests only.
  int hiddenTaps = 0;
  for (int s = 0; s < kSlots; ++s) {
    const HiddenView& hidden = mostHidden[static_cast<std::size_t>(s)];
    if (hidden.share >= 0.5f) continue;  // never hidden where a tap would meet it first
    ++hiddenTaps;
    CollectLogic::ChestBoxBase* box = scene.chestBoxList[static_cast<std::size_t>(s)].get();
    ASSERT_NE(box, nullptr);
    orbit.SetRotation(hidden.camera.x, hidden.camera.y);
    orbit.distance = hidden.distance;
    game_->Frame();
    EXPECT_FALSE(box->mIsSave);
    game_->Tap(hidden.on);
    game_->Wait(0.5);
    EXPECT_TRUE(box->mIsSave) << "chest " << s + 1 << ", " << hidden.share * 100
                              << " % in plain sight, opens on a tap";
    std::printf("chest %d tapped at %.0f, %.0f where %.0f %% of it is in plain sight: %s\n", s + 1,
                hidden.on.x, hidden.on.y, hidden.share * 100,
                box->mIsSave ? "opens" : "does not open");
    game_->Back();
    game_->Wait(1);
  }
  EXPECT_GE(hiddenTaps, 2) << "chests tapped behind what hides them";
}

}  // namespace
