#pragma once
// A sprite standing in the world (or on a canvas): its rectangle at pixels_per_unit pixels to a
// unit of its node, in the node's x-y plane, tinted by color.
//
// Its material takes parameters by name: "_FillAmount" (float) and "_Color" (colour) make it a
// fill bar, cut at that fraction of its width and tinted that colour; a fill of 0 or less shows
// nothing of it, one of 1 or more all of it.
//
// Content fields: sprite, color, material ("Sprite" | "FillBar"), fill_amount, fill_color,
// pixels_per_unit, sorting_order.
#include <array>
#include <string_view>
#include <utility>

#include "engine/graphics/sorted_drawable.h"
#include "engine/scene/type_registry.h"

namespace engine {

enum class SpriteMaterial { Sprite, FillBar };
constexpr auto EnumEntries(SpriteMaterial) {
  return std::array{std::pair{"Sprite", SpriteMaterial::Sprite},
                    std::pair{"FillBar", SpriteMaterial::FillBar}};
}

class SpriteRenderer : public SortedDrawable {
 public:
  static constexpr std::string_view kFillAmount = "_FillAmount";
  static constexpr std::string_view kFillColor = "_Color";

  const SpriteData* sprite = nullptr;
  Color color{1};
  SpriteMaterial material = SpriteMaterial::Sprite;
  float fill_amount = 1;
  Color fill_color{1};
  float pixels_per_unit = 100;

  // Material parameters by name; an unknown name is logged as a warning and ignored.
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;

  void Draw(DrawContext& ctx) override;

  static void Describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace engine
