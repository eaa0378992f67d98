#include "engine/render/mesh_cache.h"
#include "mesh_fixture.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

constexpr Color kGrey{0.8f, 0.8f, 0.8f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

Mat4 At(float x, float y, float z = 0) { return glm::translate(Mat4(1), Vec3(x, y, z)); }

using MeshTest = RenderTest;

TEST_F(MeshTest, LitFigureIsWarmOnItsLitSideAndCoolInShade) {
  MeshData ball = WithJoints({}, 1);
  AddBall(ball, 60, kGrey);
  DrawList list;
  list.passes.push_back(PixelPass());
  list.passes.back().light_direction = {1, 0, 0};  // the light comes from the left
  AddFigure(list, ball, At(100, 80));
  const Picture p = Paint(list);

  const Rgb centre = PixelAt(p, 100, 80), lit = PixelAt(p, 55, 80), shade = PixelAt(p, 145, 80);
  EXPECT_GT(Brightness(centre), 100);
  EXPECT_GT(Brightness(lit), Brightness(shade) + 60);
  EXPECT_GT(lit.r, lit.b) << "warm light";
  EXPECT_GT(shade.b, shade.r) << "cool shade";
  EXPECT_GT(Brightness(shade), 60) << "shade is not black";
  EXPECT_EQ(renderer->stats().draws, 1);
  EXPECT_EQ(renderer->stats().triangles, int(ball.fine.indices.size() / 3));
}

TEST_F(MeshTest, NearerFigureHidesTheFartherOneInACanvasPassButFlatItemsPaintInOrder) {
  MeshData red = WithJoints({}, 1), blue = WithJoints({}, 1);
  AddBall(red, 40, kRed);
  AddBall(blue, 40, kBlue);
  DrawList list;
  list.passes.push_back(PixelPass());
  AddFigure(list, red, At(80, 80, -100));  // nearer, painted first
  AddFigure(list, blue, At(110, 80, 100));
  AddQuad(list, DrawMaterial::Sprite, {140, 70}, {160, 90}, {1, 1, 1, 1});
  // A second pass starts with fresh depth: its figure shows though it stands farther off.
  list.passes.push_back(PixelPass());
  AddFigure(list, blue, At(40, 40, 900));
  const Picture p = Paint(list);

  const Rgb overlap = PixelAt(p, 95, 80);
  EXPECT_GT(overlap.r, 80);
  EXPECT_LT(overlap.b, 20);
  EXPECT_GT(PixelAt(p, 135, 80).b, 80) << "the farther figure shows beside the nearer";
  EXPECT_EQ(PixelAt(p, 150, 80).r, 255) << "a flat item after the figures covers them";
  EXPECT_GT(PixelAt(p, 40, 40).b, 80);
}

TEST_F(MeshTest, AFigureWithASilhouetteShowsThroughWhatHidesItOnceAndOnlyThere) {
  constexpr Color kGreen{0, 1, 0, 1};
  MeshData ball = WithJoints({}, 1), plain = WithJoints({}, 1), wall = WithJoints({}, 1);
  AddBall(ball, 30, kRed);
  AddBall(plain, 20, kBlue);
  AddCube(wall, 1, kGrey, 0);
  DrawList list;
  list.passes.push_back(PixelPass());
  list.passes.back().light_direction = {0, 0, 1};  // straight on: the wall is lit evenly
  // The ball is painted before the wall in front of its right half, the plain ball after it,
  // wholly behind it.
  AddFigure(list, ball, At(70, 80, 100)).silhouette = {kGreen.r, kGreen.g, kGreen.b, 0.5f};
  AddFigure(list, wall, glm::scale(At(130, 80, -100), Vec3(120, 150, 10)));
  AddFigure(list, plain, At(160, 40, 100));
  const Picture p = Paint(list);

  const Rgb bare = PixelAt(p, 150, 130), hidden = PixelAt(p, 90, 80), seen = PixelAt(p, 55, 80);
  // Half the flat tint over the wall, painted once though the ball's front and back are behind.
  EXPECT_NEAR(hidden.r, bare.r / 2, 12);
  EXPECT_NEAR(hidden.b, bare.b / 2, 12);
  EXPECT_NEAR(hidden.g, bare.g / 2 + 128, 14);
  // Where nothing hides it, the ball is lit as ever: its own back does not show through it.
  EXPECT_GT(seen.r, 120);
  EXPECT_LT(seen.g, 40);
  // Nothing shows through the wall of the figure without a silhouette.
  const Rgb overPlain = PixelAt(p, 160, 40);
  EXPECT_NEAR(overPlain.r, bare.r, 3);
  EXPECT_NEAR(overPlain.b, bare.b, 3);
  EXPECT_EQ(renderer->stats().draws, 4) << "three figures and one silhouette";

  // A pass without silhouettes paints as before.
  list.items.front().silhouette = {};
  const Picture without = Paint(list);
  EXPECT_NEAR(PixelAt(without, 90, 80).g, bare.g, 3);
  EXPECT_EQ(renderer->stats().draws, 3);
}

// Six cubes in a row, each on its own joint.
struct Row {
  MeshData mesh = WithJoints({}, 6);
  std::vector<Mat4> joints;
  Row() {
    for (std::uint32_t i = 0; i < 6; ++i) {
      AddCube(mesh, 14, kGrey, i);
      joints.push_back(At(30.0f * i, 0));
    }
  }
};

TEST_F(MeshTest, JointsPlaceTheirVerticesAlsoWhenAFigureIsDrawnInParts) {
  const Row row;
  DrawList list;
  list.passes.push_back(PixelPass());
  list.passes.back().light_direction = {0, 0, 1};
  AddFigure(list, row.mesh, At(25, 60), row.joints);
  const Picture whole = Paint(list);
  EXPECT_EQ(renderer->stats().draws, 1);

  std::unique_ptr<Renderer> small = MakeRenderer({.max_joints = 4});
  const Picture parts = Paint(*small, list);
  EXPECT_EQ(small->stats().draws, 2);
  EXPECT_EQ(small->stats().triangles, 6 * 12);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(Brightness(PixelAt(whole, 25 + 30 * i, 60)), 100);
    EXPECT_EQ(Brightness(PixelAt(whole, 25 + 30 * i + 15, 60)), 0);
    EXPECT_EQ(Brightness(PixelAt(whole, 25 + 30 * i, 75)), 0);
  }
  EXPECT_EQ(whole.rgba, parts.rgba);
}

TEST(SplitByJoints, ChunksHoldFewJointsAndDropBrokenTriangles) {
  Row row;
  MeshLod& lod = row.mesh.fine;
  const std::size_t triangles = lod.indices.size() / 3;
  lod.indices.insert(lod.indices.end(), {0, 1, 9999});  // past the vertices
  lod.vertices[0].joint = 77;                           // past the joints: the figure itself

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  const std::vector<MeshChunk> chunks = SplitByJoints(lod, 6, 3, vertices, indices);
  ASSERT_EQ(chunks.size(), 3u);
  std::size_t drawn = 0;
  for (const MeshChunk& chunk : chunks) {
    EXPECT_LE(chunk.joints.size(), 3u);
    drawn += chunk.index_count / 3;
    for (std::uint32_t i = chunk.first_index; i < chunk.first_index + chunk.index_count; ++i) {
      ASSERT_LT(indices[i], vertices.size());
      EXPECT_LT(vertices[indices[i]].joint, chunk.joints.size());
    }
  }
  EXPECT_EQ(drawn, triangles);
  EXPECT_EQ(chunks[0].joints[vertices[0].joint], 6u);
}

}  // namespace
}  // namespace engine::testing
