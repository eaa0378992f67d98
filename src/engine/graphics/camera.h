#pragma once
// A view of the world. Every active camera paints one pass a frame, in order of depth (lowest
// first); a camera that shows the UI layer, or has `canvas` set, is where the canvases paint in
// that order, instead of a scene pass. Screen positions are pixels of the fixed screen, measured
// from the bottom left.
//
// Content fields: projection ("Perspective" | "Orthographic"), fov (vertical, degrees),
// orthographic_size (half the view's height in world units), near, far, depth, culling (layer
// names; empty sees every layer), clear ("Color" | "Depth" | "Nothing"), background (colour),
// viewport ([x, y, width, height] as fractions of the screen), canvas (bool).
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {

enum class Projection { Perspective, Orthographic };
constexpr auto EnumEntries(Projection) {
  return std::array{std::pair{"Perspective", Projection::Perspective},
                    std::pair{"Orthographic", Projection::Orthographic}};
}

enum class CameraClear { Color, Depth, Nothing };
constexpr auto EnumEntries(CameraClear) {
  return std::array{std::pair{"Color", CameraClear::Color}, std::pair{"Depth", CameraClear::Depth},
                    std::pair{"Nothing", CameraClear::Nothing}};
}

class Camera : public Component {
 public:
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr const char* kUiLayer = "UI";

  Projection projection = Projection::Perspective;
  float fov = 60;
  float orthographic_size = 5;
  float near = 0.3f;
  float far = 1000;
  // Order of passes; the game raises the UI camera's depth for every popup.
  float depth = 0;
  std::vector<std::string> culling;
  CameraClear clear = CameraClear::Color;
  Color background{0.19f, 0.30f, 0.47f, 1};
  Vec4 viewport{0, 0, 1, 1};
  bool canvas = false;

  // Layers the camera sees, as a mask of World::LayerMask bits.
  std::uint32_t culling_mask() const;
  bool Sees(int layer) const { return (culling_mask() & (1u << layer)) != 0; }
  // The canvases paint at this camera's place rather than a scene pass: `canvas` is set, or the
  // culling names the UI layer (seeing every layer does not count).
  bool IsCanvasCamera() const;

  // Width over height of the camera's part of the screen.
  float aspect() const;
  // The camera's part of the screen in pixels: x, y, width, height.
  Vec4 PixelRect() const;
  Mat4 view() const;
  Mat4 projection_matrix() const;
  Mat4 view_projection() const { return projection_matrix() * view(); }

  // From a screen pixel through the scene: starts on the near plane, points away from the camera.
  Ray ScreenPointToRay(Vec2 screen) const;
  // Screen pixel of a world point; z is its distance in front of the camera in world units
  // (negative behind it).
  Vec3 WorldToScreenPoint(Vec3 world) const;

  static void Describe(TypeBuilder<Camera>& t);

 private:
  mutable std::uint32_t mask_ = kEverything;
  mutable std::vector<std::string> resolved_;  // the culling list the mask was made from
};

}  // namespace engine
