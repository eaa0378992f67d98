#pragma once
// A curve for game code to read a value from (a scale by distance, a speed over time). It either
// refers to a Curve asset, which must outlive it, or owns its keys. As a field in content it is
// the asset's name or a list of keys [[time, value, in_tangent, out_tangent], ...].
#include <span>
#include <vector>

#include "engine/scene/asset_data.h"
#include "engine/scene/field_codec.h"

namespace engine {

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(const CurveData* asset) : asset_(asset) {}
  explicit AnimationCurve(std::vector<CurveKey> keys);
  // A straight line from (t0, v0) to (t1, v1), held outside.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  std::span<const CurveKey> keys() const;
  const CurveData* asset() const { return asset_; }

 private:
  const CurveData* asset_ = nullptr;
  CurveData own_;
};

template <>
struct FieldCodec<AnimationCurve> {
  static bool Read(const nlohmann::json& j, AnimationCurve& v, FieldReadContext& ctx);
  static nlohmann::json Write(const AnimationCurve& v, FieldWriteContext& ctx);
};

}  // namespace engine
