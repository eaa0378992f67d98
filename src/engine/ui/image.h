#pragma once
// A sprite on the canvas: stretched over the rectangle (simple), nine-sliced by the sprite's
// border (sliced), or cut by a fill amount (filled: horizontal, vertical or radial over 360
// degrees). Without a sprite it paints its colour.
//
// Sprite borders and native size are in sprite pixels, one canvas unit each (times
// pixels_per_unit_multiplier for the borders).
#include "engine/scene/asset_data.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
constexpr auto EnumEntries(ImageType) {
  return std::array{std::pair{"Simple", ImageType::Simple}, std::pair{"Sliced", ImageType::Sliced},
                    std::pair{"Filled", ImageType::Filled}};
}

enum class FillMethod { Horizontal, Vertical, Radial360 };
constexpr auto EnumEntries(FillMethod) {
  return std::array{std::pair{"Horizontal", FillMethod::Horizontal},
                    std::pair{"Vertical", FillMethod::Vertical},
                    std::pair{"Radial360", FillMethod::Radial360}};
}

// Where a fill starts. Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360:
// Bottom 0, Right 1, Top 2, Left 3.
namespace fill_origin {
inline constexpr int kLeft = 0, kRight = 1;
inline constexpr int kBottom = 0, kTop = 1;
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;
}  // namespace fill_origin

class Image : public Graphic {
 public:
  const SpriteData* sprite = nullptr;
  ImageType image_type = ImageType::Simple;
  FillMethod fill_method = FillMethod::Horizontal;
  int fill_origin = 0;
  float fill_amount = 1;
  bool fill_clockwise = true;
  bool fill_center = true;  // sliced: paint the middle part
  bool preserve_aspect = false;
  float pixels_per_unit_multiplier = 1;

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();
  // A spotlight catches touches only outside its hole.
  bool IsRaycastLocationValid(Vec2 local_point) const override;

  static void Describe(TypeBuilder<Image>& t);

 protected:
  float* OwnFloat(std::string_view name) override {
    return name == "fill_amount" ? &fill_amount : nullptr;
  }
  void PopulateMesh(UiMesh& mesh) override;
  void FillItem(DrawItem& item) const override;
};

}  // namespace engine
