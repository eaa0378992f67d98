#include "engine/scene/asset_data.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace engine {
namespace {

constexpr std::array kAssetTypeNames = {
    "Template", "Texture", "Sprite", "Mesh", "Clip", "Controller", "Audio", "Font", "Text", "Curve",
};

constexpr std::array kClipPropertyNames = {
    "PositionX", "PositionY", "PositionZ", "RotationX", "RotationY",
    "RotationZ", "ScaleX",    "ScaleY",    "ScaleZ",    "Active",
    "ColorR",    "ColorG",    "ColorB",    "ColorA",    "Float",
};

template <class Enum, std::size_t N>
bool EnumFromName(const std::array<const char*, N>& names, const std::string& name, Enum& out) {
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return false;
  out = static_cast<Enum>(std::distance(names.begin(), it));
  return true;
}

}  // namespace

const char* AssetTypeName(AssetType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < kAssetTypeNames.size() ? kAssetTypeNames[i] : "Unknown";
}

bool AssetTypeFromName(const std::string& name, AssetType& type) {
  return EnumFromName(kAssetTypeNames, name, type);
}

const char* ClipPropertyName(ClipProperty property) {
  const auto i = static_cast<std::size_t>(property);
  return i < kClipPropertyNames.size() ? kClipPropertyNames[i] : "Unknown";
}

bool ClipPropertyFromName(const std::string& name, ClipProperty& property) {
  return EnumFromName(kClipPropertyNames, name, property);
}

float CurveData::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const CurveKey& key) { return t < key.time; });
  const CurveKey& b = *next;
  const CurveKey& a = *std::prev(next);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they scale with the span between the keys.
  return h00 * a.value + h10 * span * a.out_tangent + h01 * b.value + h11 * span * b.in_tangent;
}

}  // namespace engine
