/*
 * Computes eased progress from plain progress. ApplyEasing clamps t and then picks a formula; most
 * families are written once as an in-curve, and the out and in-out forms come from mirroring it
 * through out and InOut. Bounce goes the other way, with the out form written and the in form
 * mirrored from it.
 */
#include "engine/motion/easing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
// InOut halves the height of each half, so the overshoot constant is raised here, to about 2.595.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at height 1, which works because n equals d * d. Each later arc shifts
// t to its own lowest point: t = 0.5 falls in the second, becomes about -0.045 and gives 0.0156 +
// 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The ends are returned as they are, because the formula gives about -0.0005 at 0.
  if (t <= 0 || t >= 1) return t;
  const float s = kElasticPeriod / 4;
  const float u = t - 1;
  return -std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / kElasticPeriod);
}

// The in-out form of any in-curve: the in-curve on the first half, mirrored on the second.
template <class In>
float InOut(float t, In in) {
  // With a quadratic in-curve, t = 0.75 gives 1 - in(0.5) / 2 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

}  // namespace

float ApplyEasing(Easing easing, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto in_pow = [](int n) { return [n](float x) { return Power(x, n); }; };
  auto in_sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  // The power alone is about 0.001 at x = 0, so the start is forced to 0; OutExpo below does the
  // same for its end.
  auto in_expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
  auto in_circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
  auto in_back = [](float x) { return x * x * ((kBack + 1) * x - kBack); };
  auto out = [t](auto in) { return 1 - in(1 - t); };
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return t * (2 - t);
    case Easing::InOutQuad:
      return InOut(t, in_pow(2));
    case Easing::InCubic:
      return Power(t, 3);
    case Easing::OutCubic:
      return out(in_pow(3));
    case Easing::InOutCubic:
      return InOut(t, in_pow(3));
    case Easing::InQuart:
      return Power(t, 4);
    case Easing::OutQuart:
      return out(in_pow(4));
    case Easing::InOutQuart:
      return InOut(t, in_pow(4));
    case Easing::InQuint:
      return Power(t, 5);
    case Easing::OutQuint:
      return out(in_pow(5));
    case Easing::InOutQuint:
      return InOut(t, in_pow(5));
    case Easing::InSine:
      return in_sine(t);
    case Easing::OutSine:
      return std::sin(t * kPi / 2);
    case Easing::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Easing::InExpo:
      return in_expo(t);
    case Easing::OutExpo:
      return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case Easing::InOutExpo:
      return InOut(t, in_expo);
    case Easing::InCirc:
      return in_circ(t);
    case Easing::OutCirc:
      return out(in_circ);
    case Easing::InOutCirc:
      return InOut(t, in_circ);
    case Easing::InBack:
      return in_back(t);
    case Easing::OutBack:
      return out(in_back);
    case Easing::InOutBack:
      return InOut(t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
    case Easing::InElastic:
      return InElastic(t);
    case Easing::OutElastic:
      return 1 - InElastic(1 - t);
    case Easing::InOutElastic:
      return InOut(t, InElastic);
    case Easing::InBounce:
      return 1 - OutBounce(1 - t);
    case Easing::OutBounce:
      return OutBounce(t);
    case Easing::InOutBounce:
      return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
  }
  // Reached only by a value that is none of the enumerators, which then runs linearly.
  return t;
}

}  // namespace engine
