#pragma once
// Draws a figure into an image, lit per vertex like the game's figures (cool shade, warm light,
// a faint rim), so that shop portraits and silhouettes come from the same source as the mesh.
#include "engine/core/math.h"
#include "pack/figure.h"
#include "pack/image.h"

namespace pack {

struct PortraitView {
  int width = 256;
  int height = 256;
  float yaw = 0;         // degrees about y; 0 looks at the figure's front (+z)
  float pitch = 0;       // degrees; above 0 looks down on it
  float margin = 0.04f;  // of the image, on every side
  bool silhouette = false;
  engine::Color fill{0.11f, 0.14f, 0.25f, 1};  // of a silhouette
  float outline = 0;                           // pixels
  engine::Color outline_color{0.11f, 0.14f, 0.25f, 1};
};

// The figure (fine mesh) in a pose, fitted into the image.
Image DrawFigure(const Figure& figure, const std::vector<engine::Mat4>& pose,
                 const PortraitView& view);

// The colour a lit vertex takes: `normal` in view space, the camera looking along +z.
engine::Vec3 LightVertex(engine::Vec3 base, engine::Vec3 normal);

}  // namespace pack
