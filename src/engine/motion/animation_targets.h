#pragma once
// What an animation clip can pose besides placement and activation. A component of another
// module takes part by deriving from one of these next to Component:
//
//   class Image : public Graphic, public Tintable { ... Color tint() const override; ... };
//
// The animator looks for them on the animated node when it binds, so they must be on the node
// by then (instantiation adds every component before anything binds).
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// A graphic whose colour clips pose through their ColorR/G/B/A curves.
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color tint() const = 0;
  virtual void set_tint(Color color) = 0;
};

// Named float parameters (of a material, or of the component itself) that clips pose through
// their Float curves. The animator binds a curve to the first component of the node that has
// the parameter.
class FloatParameterTarget {
 public:
  virtual ~FloatParameterTarget() = default;
  virtual bool HasFloatParameter(std::string_view name) const = 0;
  virtual float GetFloatParameter(std::string_view name) const = 0;
  virtual void SetFloatParameter(std::string_view name, float value) = 0;
};

}  // namespace engine
