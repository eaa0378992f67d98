#pragma once
// Easing curves: each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1. Back and elastic
// curves overshoot in between. Content names them as the enumerators are spelled ("OutQuad").
#include <array>
#include <utility>

namespace engine {

enum class Easing {
  Linear,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Easing kDefaultEasing = Easing::OutQuad;

// Eased progress for t in 0..1 (t is clamped).
float ApplyEasing(Easing easing, float t);

constexpr auto EnumEntries(Easing) {
  using E = Easing;
  return std::array{
      std::pair{"Linear", E::Linear},           std::pair{"InQuad", E::InQuad},
      std::pair{"OutQuad", E::OutQuad},         std::pair{"InOutQuad", E::InOutQuad},
      std::pair{"InCubic", E::InCubic},         std::pair{"OutCubic", E::OutCubic},
      std::pair{"InOutCubic", E::InOutCubic},   std::pair{"InQuart", E::InQuart},
      std::pair{"OutQuart", E::OutQuart},       std::pair{"InOutQuart", E::InOutQuart},
      std::pair{"InQuint", E::InQuint},         std::pair{"OutQuint", E::OutQuint},
      std::pair{"InOutQuint", E::InOutQuint},   std::pair{"InSine", E::InSine},
      std::pair{"OutSine", E::OutSine},         std::pair{"InOutSine", E::InOutSine},
      std::pair{"InExpo", E::InExpo},           std::pair{"OutExpo", E::OutExpo},
      std::pair{"InOutExpo", E::InOutExpo},     std::pair{"InCirc", E::InCirc},
      std::pair{"OutCirc", E::OutCirc},         std::pair{"InOutCirc", E::InOutCirc},
      std::pair{"InBack", E::InBack},           std::pair{"OutBack", E::OutBack},
      std::pair{"InOutBack", E::InOutBack},     std::pair{"InElastic", E::InElastic},
      std::pair{"OutElastic", E::OutElastic},   std::pair{"InOutElastic", E::InOutElastic},
      std::pair{"InBounce", E::InBounce},       std::pair{"OutBounce", E::OutBounce},
      std::pair{"InOutBounce", E::InOutBounce},
  };
}

}  // namespace engine
