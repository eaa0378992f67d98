/*
 * Evaluates a curve from a shared asset when one is set, otherwise from its own keys, and converts
 * both forms to and from JSON: a string stands for the asset, an array for the keys. Reading
 * assigns the result only once all of it has parsed, so a failed read leaves the old curve in
 * place.
 */
#include "engine/motion/animation_curve.h"

#include <algorithm>

#include "engine/scene/asset_index.h"

namespace engine {

// Keys may be given in any order; those with equal times keep the order they came in.
AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : own_{std::move(keys)} {
  std::stable_sort(own_.keys.begin(), own_.keys.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // From (0, 1) to (2, 5) the slope is 2; equal times give 0 instead of a division by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve(std::vector<CurveKey>{{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

std::span<const CurveKey> AnimationCurve::keys() const { return asset_ ? asset_->keys : own_.keys; }

float AnimationCurve::Evaluate(float time) const {
  return asset_ ? asset_->Evaluate(time) : own_.Evaluate(time);
}

bool FieldCodec<AnimationCurve>::Read(const nlohmann::json& j, AnimationCurve& v,
                                      FieldReadContext& ctx) {
  if (j.is_string()) {
    const CurveData* asset = nullptr;
    if (!FieldCodec<const CurveData*>::Read(j, asset, ctx)) return false;
    v = AnimationCurve(asset);
    return true;
  }
  if (!j.is_array()) {
    ctx.error = "expected a curve's name or a list of keys";
    return false;
  }
  std::vector<CurveKey> keys;
  for (const nlohmann::json& key : j) {
    // Tangents left out stay 0, so [1, 5] is a key with flat tangents.
    float k[4] = {0, 0, 0, 0};
    if (!key.is_array() || key.size() < 2 || key.size() > 4) {
      ctx.error = "a key is [time, value, in_tangent, out_tangent]";
      return false;
    }
    if (!ReadFloats(key, k, static_cast<int>(key.size()), ctx)) return false;
    keys.push_back({k[0], k[1], k[2], k[3]});
  }
  v = AnimationCurve(std::move(keys));
  return true;
}

nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& v, FieldWriteContext& ctx) {
  if (v.asset()) return FieldCodec<const CurveData*>::Write(v.asset(), ctx);
  nlohmann::json out = nlohmann::json::array();
  for (const CurveKey& k : v.keys()) out.push_back({k.time, k.value, k.in_tangent, k.out_tangent});
  return out;
}

}  // namespace engine
