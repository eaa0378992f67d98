/*
 * Caches the last key's time on enabling, so that a fraction of the curve can be turned into a
 * sampling time.
 */
#include "mining/curve_mono.h"

namespace CollectLogic {

void CurveMono::Describe(engine::TypeBuilder<CurveMono>& t) { t.Field("curve", &CurveMono::curve); }

void CurveMono::OnEnable() {
  const auto keys = curve.keys();
  allTime = keys.empty() ? 0.0f : keys.back().time;
}

// With the last key at 2, a fraction of 0.25 samples time 0.5.
float CurveMono::GetCurveValueByNormalizeTime(float normalizeTime) const {
  return curve.Evaluate(allTime * normalizeTime);
}

}  // namespace CollectLogic
