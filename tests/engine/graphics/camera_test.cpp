#include "engine/graphics/camera.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

float DistanceToLine(const Ray& ray, Vec3 p) {
  const Vec3 d = p - ray.origin;
  return glm::length(d - ray.direction * glm::dot(d, ray.direction));
}

TEST(Camera, ScreenRaysFollowTheFieldOfViewFromTheBottomLeft) {
  testing_support::LogGuard log_guard;
  World world;  // 1080 x 1920
  Camera& camera = world.NewNode("Camera").AddComponent<Camera>();
  camera.fov = 90;
  const Ray centre = camera.ScreenPointToRay({540, 960});
  EXPECT_NEAR(glm::dot(centre.direction, Vec3(0, 0, 1)), 1, 1e-5);
  // Half the vertical field of view is 45 degrees: the top edge looks up at 45.
  const Ray top = camera.ScreenPointToRay({540, 1920});
  EXPECT_NEAR(top.direction.y, top.direction.z, 1e-4);
  EXPECT_GT(top.direction.y, 0);
  // Left of the screen is -x for a camera looking along +z.
  EXPECT_LT(camera.ScreenPointToRay({0, 960}).direction.x, 0);
}

TEST(Camera, ScreenPointAndRayAreInverses) {
  struct Case {
    const char* name;
    Projection projection;
    Vec4 viewport;
  };
  const Case cases[] = {
      {"perspective", Projection::Perspective, {0, 0, 1, 1}},
      {"orthographic", Projection::Orthographic, {0, 0, 1, 1}},
      {"perspective in the upper half", Projection::Perspective, {0, 0.5f, 1, 0.5f}},
  };
  const Vec3 points[] = {{0, 0, 0}, {3, -2, 5}, {-7, 4, -3}, {12, 1, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogGuard log_guard;
    World world;
    Node& node = world.NewNode("Camera");
    node.set_position({4, 10, -25});
    node.LookAt({0, 0, 0});
    Camera& camera = node.AddComponent<Camera>();
    camera.projection = c.projection;
    camera.orthographic_size = 12;
    camera.viewport = c.viewport;
    for (Vec3 p : points) {
      const Vec3 screen = camera.WorldToScreenPoint(p);
      const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
      EXPECT_LT(DistanceToLine(ray, p), 1e-3f);
      // z is how far in front of the camera the point lies.
      EXPECT_NEAR(screen.z, glm::dot(p - node.position(), node.forward()), 1e-3f);
      EXPECT_GE(screen.y, c.viewport.y * 1920 - 1e-3f);
    }
  }
}

TEST(Camera, CullingByLayerNamesAndCanvasCameras) {
  testing_support::LogGuard log_guard;
  World world;
  Camera& scene = world.NewNode("Scene").AddComponent<Camera>();
  Camera& ui = world.NewNode("UI").AddComponent<Camera>();
  scene.culling = {"Default", "ChestBox"};
  ui.culling = {"UI"};
  const int chest = world.LayerIndex("ChestBox");
  const int ui_layer = world.LayerIndex("UI");
  EXPECT_TRUE(scene.Sees(chest));
  EXPECT_FALSE(scene.Sees(ui_layer));
  EXPECT_FALSE(scene.IsCanvasCamera());
  EXPECT_TRUE(ui.IsCanvasCamera());
  // A camera that sees everything by default paints the scene, not the canvas.
  Camera& plain = world.NewNode("Plain").AddComponent<Camera>();
  EXPECT_TRUE(plain.Sees(ui_layer));
  EXPECT_FALSE(plain.IsCanvasCamera());
}

}  // namespace
}  // namespace engine
