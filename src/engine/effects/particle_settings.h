#pragma once
// The settings of a particle system as content writes them. Lengths, speeds and sizes are in
// the units of the system's node (they grow with its scale); times in seconds; angles in degrees.
//
//   start_speed: 2            a number, or [min, max] for a uniform draw
//   start_color: "#FFFFFF"    a colour, or [colour, colour] for a blend drawn between them
//   emission: {rate: 10, bursts: [{time: 0, count: 20, cycles: 1, interval: 0.1}]}
//   shape: {kind: Cone, radius: 0.2, angle: 25, box: [1, 1, 1], surface: false}
//   color_over_lifetime: [{time: 0, color: "#FFFFFF"}, {time: 1, color: "#FFFFFF00"}]
//   size_over_lifetime: [{time: 0, value: 1}, {time: 1, value: 0}]
#include <array>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/field_codec.h"

namespace engine {

class Random;

struct FloatRange {
  float min = 0;
  float max = 0;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float Draw(Random& random) const;
};

struct ColorRange {
  Color a{1};
  Color b{1};
  ColorRange() = default;
  ColorRange(Color c) : a(c), b(c) {}
  ColorRange(Color first, Color second) : a(first), b(second) {}
  Color Draw(Random& random) const;
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle of the system
  int count = 10;  // particles at once
  int cycles = 1;  // how often it repeats within one cycle of the system
  float interval = 0.1f;

  static void DescribeStruct(StructBuilder<ParticleBurst>& b) {
    b.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
  }
};

struct ParticleEmission {
  float rate = 10;  // particles per second
  std::vector<ParticleBurst> bursts;

  static void DescribeStruct(StructBuilder<ParticleEmission>& b) {
    b.Field("rate", &ParticleEmission::rate).Field("bursts", &ParticleEmission::bursts);
  }
};

// Where particles start and which way they fly. Cones and boxes emit along the node's +y; a
// sphere emits outward from its centre, a point in every direction.
enum class ParticleShapeKind { Point, Sphere, Cone, Box };
constexpr auto EnumEntries(ParticleShapeKind) {
  return std::array{
      std::pair{"Point", ParticleShapeKind::Point}, std::pair{"Sphere", ParticleShapeKind::Sphere},
      std::pair{"Cone", ParticleShapeKind::Cone}, std::pair{"Box", ParticleShapeKind::Box}};
}

struct ParticleShape {
  ParticleShapeKind kind = ParticleShapeKind::Cone;
  float radius = 0.5f;   // sphere, and the cone's base
  float angle = 25;      // cone: between its axis and its side
  Vec3 box{1};           // box: full size
  bool surface = false;  // sphere: start on the surface rather than inside

  struct Emit {
    Vec3 position;
    Vec3 direction;  // unit length
  };
  Emit Draw(Random& random) const;

  static void DescribeStruct(StructBuilder<ParticleShape>& b) {
    b.Field("kind", &ParticleShape::kind)
        .Field("radius", &ParticleShape::radius)
        .Field("angle", &ParticleShape::angle)
        .Field("box", &ParticleShape::box)
        .Field("surface", &ParticleShape::surface);
  }
};

// Keys over a particle's life (time 0 at birth, 1 at death), linear between them and held
// beyond the first and last. An empty list is 1 (white) throughout.
struct FloatKey {
  float time = 0;
  float value = 1;
  static void DescribeStruct(StructBuilder<FloatKey>& b) {
    b.Field("time", &FloatKey::time).Field("value", &FloatKey::value);
  }
};
struct ColorKey {
  float time = 0;
  Color color{1};
  static void DescribeStruct(StructBuilder<ColorKey>& b) {
    b.Field("time", &ColorKey::time).Field("color", &ColorKey::color);
  }
};
float Evaluate(const std::vector<FloatKey>& keys, float t);
Color Evaluate(const std::vector<ColorKey>& keys, float t);

enum class SimulationSpace { Local, World };
constexpr auto EnumEntries(SimulationSpace) {
  return std::array{std::pair{"Local", SimulationSpace::Local},
                    std::pair{"World", SimulationSpace::World}};
}

enum class ParticleBlend { Alpha, Additive };
constexpr auto EnumEntries(ParticleBlend) {
  return std::array{std::pair{"Alpha", ParticleBlend::Alpha},
                    std::pair{"Additive", ParticleBlend::Additive}};
}

template <>
struct FieldCodec<FloatRange> {
  static bool Read(const nlohmann::json& j, FloatRange& v, FieldReadContext& ctx);
  static nlohmann::json Write(const FloatRange& v, FieldWriteContext&) { return {v.min, v.max}; }
};

template <>
struct FieldCodec<ColorRange> {
  static bool Read(const nlohmann::json& j, ColorRange& v, FieldReadContext& ctx);
  static nlohmann::json Write(const ColorRange& v, FieldWriteContext& ctx) {
    return {FieldCodec<Vec4>::Write(v.a, ctx), FieldCodec<Vec4>::Write(v.b, ctx)};
  }
};

}  // namespace engine
