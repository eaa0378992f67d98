#pragma once
// A particle system: emits sprites that fly, fall, fade and shrink, drawn as quads facing the
// camera (or flat on a canvas). Systems step in the particles phase of the frame, only while
// their node is active; each has a random generator of its own, so effects never disturb the
// game's draws.
//
// Playing: Play starts emitting from the start of a cycle (a system that still emits goes on);
// Stop ends emitting and lets the particles in the air run out; Clear removes them. A system
// played while its node is inactive holds until the node is shown. With restart_on_activate it
// restarts whenever its node becomes active, so an effect can be shown and never played; with
// play_on_awake it plays when its node is first active. Play, Stop and Clear act on the systems
// below too unless told otherwise.
//
// A looping system emits cycle after cycle of `duration`; one that does not loop emits for one
// cycle and stops playing once its last particle has died. Turning looping off lets the running
// cycle finish.
//
// Content fields: duration, looping, play_on_awake, restart_on_activate, start_delay,
// start_lifetime, start_speed, start_size, start_rotation, rotation_speed, start_color, gravity
// (downward acceleration in node units), shape, emission, color_over_lifetime,
// size_over_lifetime, simulation_space ("Local" | "World"), max_particles, sprite, blend
// ("Alpha" | "Additive"), seed (0: one of its own), sorting_order. See particle_settings.h.
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/effects/particle_settings.h"
#include "engine/graphics/sorted_drawable.h"
#include "engine/scene/asset_data.h"
#include "engine/scene/type_registry.h"

namespace engine {

class ParticleSystemRunner;

class ParticleSystem : public SortedDrawable {
 public:
  // The most particles any one system keeps, whatever max_particles says.
  static constexpr int kParticleCap = 1000;

  float duration = 1;
  bool looping = true;
  bool play_on_awake = true;
  bool restart_on_activate = false;
  float start_delay = 0;
  FloatRange start_lifetime{1};
  FloatRange start_speed{1};
  FloatRange start_size{0.2f};
  FloatRange start_rotation{0};
  FloatRange rotation_speed{0};
  ColorRange start_color;
  float gravity = 0;
  ParticleShape shape;
  ParticleEmission emission;
  std::vector<ColorKey> color_over_lifetime;
  std::vector<FloatKey> size_over_lifetime;
  SimulationSpace simulation_space = SimulationSpace::Local;
  int max_particles = 100;
  const SpriteData* sprite = nullptr;
  ParticleBlend blend = ParticleBlend::Alpha;
  std::uint32_t seed = 0;

  void Play(bool with_children = true);
  void Stop(bool with_children = true);
  void Clear(bool with_children = true);
  // Clear, then Play.
  void Restart(bool with_children = true);

  // From Play until Stop, or until a system that does not loop has no particle left.
  bool is_playing() const { return playing_; }
  bool is_emitting() const { return emitting_; }
  // Emitting, or particles still in the air (here or, with children, below).
  bool IsAlive(bool with_children = true) const;
  int particle_count() const { return static_cast<int>(particles_.size()); }
  int capacity() const;

  // Advances the particles by dt seconds; the runner calls it once a frame.
  void Simulate(float dt);
  void Draw(DrawContext& ctx) override;

  static void Describe(TypeBuilder<ParticleSystem>& t);

 protected:
  // Room for its particles is made with the copy, not at its first start.
  void Prepare() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ParticleSystemRunner;
  struct Particle {
    Vec3 position;  // in the node's space, or the world's for world simulation
    Vec3 velocity;
    Color color;
    float size;
    float rotation;
    float spin;
    float age;
    float lifetime;
  };
  template <class Fn>
  void ForEach(bool with_children, Fn&& fn);
  void PlayThis();
  void Emit(float dt);
  void Spawn(int count);
  float NodeScale() const;

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;  // into the current cycle
  float delay_left_ = 0;
  float rate_carry_ = 0;  // fraction of a particle owed by the emission rate
  int runner_slot_ = -1;
};

}  // namespace engine
