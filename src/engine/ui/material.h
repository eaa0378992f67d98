#pragma once
// The material of a graphic: which shader paints it and its parameters by name, as game code
// sets and tweens them ("_FillAmount", "_Color", "_Center", "_Silder").
//
// shader selects the DrawMaterial of the graphic's items:
//   Sprite     no parameters.
//   FillBar    "_FillAmount" (float, 0..1, default 1) and "_Color" (tint, default white). The
//              quad is already cut at _FillAmount of its width, from the left, when it reaches
//              the draw list; params[0].x repeats the amount and params[1] is the tint.
//   Spotlight  "_Center" (x, y in the graphic's own space, then 0, 0) and "_Silder" (radius in
//              the same units). Everything outside the circle is painted in the vertex colour,
//              the inside is clear; radius 0 paints it all. Written as params[0] = (centre x,
//              centre y, radius, 0) in the pass's space. Touches inside the hole pass through.
//
// In content: material: {shader: Spotlight, _Center: [0, 0, 0, 0], _Silder: 300}; numbers are
// floats, lists of 2 to 4 numbers vectors, "#RRGGBB[AA]" texts colours.
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/scene/field_codec.h"

namespace engine {

constexpr auto EnumEntries(DrawMaterial) {
  return std::array{
      std::pair{"Sprite", DrawMaterial::Sprite},   std::pair{"Text", DrawMaterial::Text},
      std::pair{"FillBar", DrawMaterial::FillBar}, std::pair{"Spotlight", DrawMaterial::Spotlight},
      std::pair{"Mesh", DrawMaterial::Mesh},       std::pair{"Particle", DrawMaterial::Particle}};
}

class Material {
 public:
  DrawMaterial shader = DrawMaterial::Sprite;

  void SetFloat(std::string_view name, float value) {
    Set(name, Vec4(value, 0, 0, 0), Kind::Float);
  }
  void SetVector(std::string_view name, Vec4 value) { Set(name, value, Kind::Vector); }
  void SetColor(std::string_view name, Color value) { Set(name, value, Kind::Vector); }
  float GetFloat(std::string_view name, float fallback = 0) const;
  Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
  Color GetColor(std::string_view name, Color fallback = Color(1)) const;
  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

  friend struct FieldCodec<Material>;

 private:
  enum class Kind { Float, Vector };  // how it is written back; colours are vectors
  struct Param {
    std::string name;
    Vec4 value;
    Kind kind;
  };
  void Set(std::string_view name, Vec4 value, Kind kind);
  const Param* Find(std::string_view name) const;
  std::vector<Param> params_;
};

template <>
struct FieldCodec<Material> {
  static bool Read(const nlohmann::json& j, Material& v, FieldReadContext& ctx);
  static nlohmann::json Write(const Material& v, FieldWriteContext& ctx);
};

}  // namespace engine
