/*
 * Translates asset types and clip properties to names and back through tables indexed by enum
 * value, and evaluates a curve by handing its keys to SampleKeys.
 */
#include "engine/scene/asset_data.h"

#include "engine/scene/keyframes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace engine {
namespace {

// Must keep the order of AssetType, as a name's position is its enum value: "Sprite" at 2 is
// AssetType::Sprite.
constexpr std::array kAssetTypeNames = {
    "Template", "Texture", "Sprite", "Mesh", "Clip", "Controller", "Audio", "Font", "Text", "Curve",
};

// Same rule for ClipProperty: "Active" is at 9, after three names each for position, rotation and
// scale.
constexpr std::array kClipPropertyNames = {
    "PositionX", "PositionY", "PositionZ", "RotationX", "RotationY",
    "RotationZ", "ScaleX",    "ScaleY",    "ScaleZ",    "Active",
    "ColorR",    "ColorG",    "ColorB",    "ColorA",    "Float",
};

template <class Enum, std::size_t N>
bool EnumFromName(const std::array<const char*, N>& names, const std::string& name, Enum& out) {
  // Compares text, not pointers, and case counts; an unknown name leaves `out` unchanged.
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
  return SampleKeys(std::span<const CurveKey>(keys), time);
}

}  // namespace engine
