/*
 * Runs one particle emitter: Play arms it, Simulate ages and moves the live particles and then
 * emits new ones, and Draw turns them into camera-facing quads. Emit clears emitting_ when a cycle
 * ends without looping, and Simulate clears playing_ once the last particle is gone. The public
 * controls can act on the whole subtree through ForEach, while OnEnable and OnDisable add this
 * component to the world's ParticleSystemRunner and remove it.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/particle_system_runner.h"
#include "engine/graphics/sprite_geometry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A cycle shorter than this would loop without end within one frame.
constexpr float kShortestCycle = 0.05f;
// Draw divides age by lifetime, so a lifetime must stay above zero.
constexpr float kShortestLife = 0.01f;

}  // namespace

template <class Fn>
void ParticleSystem::ForEach(bool with_children, Fn&& fn) {
  if (!with_children) {
    fn(*this);
    return;
  }
  // Reused, so that starting an effect allocates nothing once its tree was seen.
  static thread_local std::vector<ParticleSystem*> systems;
  // There is one list per thread and per type of fn, so fn must not re-enter the same
  // instantiation: that would refill the list during the walk.
  systems.clear();
  node().GetComponentsInChildren(systems);
  for (ParticleSystem* system : systems) fn(*system);
}

void ParticleSystem::Play(bool with_children) {
  ForEach(with_children, [](ParticleSystem& s) { s.PlayThis(); });
}

void ParticleSystem::PlayThis() {
  // Playing again while still emitting does not rewind. Once a cycle has ended without looping,
  // emitting_ is false and Play starts over, even with old particles still alive.
  if (playing_ && emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  delay_left_ = std::max(start_delay, 0.0f);
  rate_carry_ = 0;
}

// Only emission ends here; live particles keep moving in Simulate until they reach their lifetime.
void ParticleSystem::Stop(bool with_children) {
  ForEach(with_children, [](ParticleSystem& s) {
    s.playing_ = false;
    s.emitting_ = false;
  });
}

void ParticleSystem::Clear(bool with_children) {
  ForEach(with_children, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Restart(bool with_children) {
  ForEach(with_children, [](ParticleSystem& s) {
    s.particles_.clear();
    // Both flags must be down first, or PlayThis would return early and keep the old time and
    // delay.
    s.playing_ = false;
    s.emitting_ = false;
    s.PlayThis();
  });
}

bool ParticleSystem::IsAlive(bool with_children) const {
  // A system still waiting out its start delay already has emitting_ set, so it counts as alive.
  if (emitting_ || !particles_.empty()) return true;
  if (!with_children) return false;
  thread_local std::vector<ParticleSystem*> below;
  below.clear();
  node().GetComponentsInChildren(below);
  return std::any_of(below.begin(), below.end(), [](const ParticleSystem* s) {
    return s->emitting_ || !s->particles_.empty();
  });
}

int ParticleSystem::capacity() const { return std::clamp(max_particles, 0, kParticleCap); }

void ParticleSystem::Prepare() { particles_.reserve(static_cast<std::size_t>(capacity())); }

void ParticleSystem::Awake() {
  const ObjectId id = this->id();
  // Seed 0 derives one from the object's id; any other seed gives the same sequence of draws each
  // time.
  random_.Seed(seed != 0 ? seed : id.slot * 2654435761u ^ id.generation * 40503u);
  particles_.reserve(static_cast<std::size_t>(capacity()));
  if (play_on_awake) PlayThis();
}

void ParticleSystem::OnEnable() {
  world().System<ParticleSystemRunner>().Add(*this);
  if (restart_on_activate) Restart(false);
}

void ParticleSystem::OnDisable() {
  if (ParticleSystemRunner* runner = world().FindSystem<ParticleSystemRunner>()) {
    runner->Remove(*this);
  }
}

float ParticleSystem::NodeScale() const {
  const Vec3 s = glm::abs(node().lossy_scale());
  // The mean of the three axes, mirroring ignored: a scale of (1, -2, 3) gives 2.
  return (s.x + s.y + s.z) / 3;
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0 || (!emitting_ && particles_.empty())) return;
  // Gravity pulls down the world's y, in the units of the space the particles live in.
  Vec3 pull{0, -gravity, 0};
  if (simulation_space == SimulationSpace::Local) {
    // Draw applies the node's matrix to local particles, so gravity is turned back by the inverse
    // rotation here, and its scaling is left to that matrix.
    pull = glm::inverse(node().rotation()) * pull;
  } else {
    pull *= NodeScale();
  }
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, which is cheap but does not keep their order. The index
      // stays put, because the particle moved here has not had its step yet.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Velocity changes before position: from rest, with a pull of 10 and dt 0.1, the first step
    // already moves by 0.1.
    p.velocity += pull * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
  // Emission follows the movement, so new particles are first seen at their starting place with
  // age 0.
  if (emitting_) Emit(dt);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(float dt) {
  if (delay_left_ > 0) {
    const float waited = std::min(delay_left_, dt);
    delay_left_ -= waited;
    // Time left after the delay still emits: a delay of 0.3 and a dt of 0.5 leave 0.2.
    dt -= waited;
    if (delay_left_ > 0) return;
  }
  const float cycle = std::max(duration, kShortestCycle);
  // A long frame is split at the ends of cycles: at time 0.9 of a 1 second cycle, a dt of 0.3 runs
  // as 0.1 and then 0.2.
  while (dt > 0 && emitting_) {
    const float step = std::min(dt, cycle - time_);
    const float from = time_;
    const float to = from + step;
    // The fraction carries over, so low rates work at any frame rate. At rate 10 and steps of
    // 0.016 each step adds 0.16; the seventh reaches 1.12, spawns one and keeps 0.12.
    rate_carry_ += std::max(emission.rate, 0.0f) * step;
    const int due = static_cast<int>(rate_carry_);
    rate_carry_ -= static_cast<float>(due);
    Spawn(due);
    for (const ParticleBurst& burst : emission.bursts) {
      const int cycles = std::max(burst.cycles, 1);
      for (int k = 0; k < cycles; ++k) {
        const float at = burst.time + static_cast<float>(k) * std::max(burst.interval, 0.0f);
        // The end is left out, so a burst on the border of two steps fires once. One timed at or
        // past the cycle's end does not fire.
        if (at >= from && at < to) Spawn(burst.count);
      }
    }
    dt -= step;
    time_ = to;
    if (time_ >= cycle) {
      time_ = 0;
      // This also ends the loop, dropping whatever is left of dt.
      if (!looping) emitting_ = false;
    }
  }
}

void ParticleSystem::Spawn(int count) {
  const std::size_t room = static_cast<std::size_t>(capacity());
  // Particles beyond the capacity are dropped, not kept for later.
  if (count <= 0 || particles_.size() >= room) return;
  const bool world_space = simulation_space == SimulationSpace::World;
  const Mat4& to_world = node().local_to_world();
  const float scale = world_space ? NodeScale() : 1.0f;
  for (int n = 0; n < count && particles_.size() < room; ++n) {
    // The order of the draws from here on is part of what a seed means; changing it changes every
    // particle.
    const ParticleShape::Emit e = shape.Draw(random_);
    const Vec3 velocity = e.direction * start_speed.Draw(random_);
    Particle p;
    p.position = world_space ? Vec3(to_world * Vec4(e.position, 1)) : e.position;
    // With w = 0 the node's translation is left out of the velocity. World particles take the
    // node's transform once, at birth, so moving the node later does not drag them along.
    p.velocity = world_space ? Vec3(to_world * Vec4(velocity, 0)) : velocity;
    p.color = start_color.Draw(random_);
    p.size = start_size.Draw(random_) * scale;
    p.rotation = start_rotation.Draw(random_);
    p.spin = rotation_speed.Draw(random_);
    p.age = 0;
    p.lifetime = std::max(start_lifetime.Draw(random_), kShortestLife);
    particles_.push_back(p);
  }
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty() || !ctx.list) return;
  DrawList& list = *ctx.list;
  // Camera-facing: the camera's own axes; on a canvas, its plane.
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  if (!ctx.in_canvas && ctx.camera) {
    right = ctx.camera->right();
    up = ctx.camera->up();
  }
  const bool local = simulation_space == SimulationSpace::Local;
  const Mat4& to_world = node().local_to_world();
  const float size_scale = local ? NodeScale() : 1.0f;
  const SpriteQuad quad = QuadOf(sprite, 100);

  DrawItem item;
  item.material = DrawMaterial::Particle;
  item.pass = ctx.pass;
  item.texture = sprite ? sprite->texture_data : nullptr;
  item.clip = ctx.clip;
  item.depth_test = !ctx.in_canvas;
  item.params[0] = Vec4(blend == ParticleBlend::Additive ? 1.0f : 0.0f, 0, 0, 0);
  // All quads form one item over a continuous run of vertices, so nothing else may append to the
  // list before the count is taken below.
  item.first_vertex = static_cast<std::uint32_t>(list.vertices.size());
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    Color color = p.color * Evaluate(color_over_lifetime, t);
    color.a *= ctx.alpha;
    const float half = 0.5f * p.size * Evaluate(size_over_lifetime, t) * size_scale;
    // Invisible particles add no vertices; if none is left, no item is added either.
    if (half <= 0 || color.a <= 0) continue;
    const Vec3 at = local ? Vec3(to_world * Vec4(p.position, 1)) : p.position;
    const float c = std::cos(p.rotation * kDegToRad);
    const float s = std::sin(p.rotation * kDegToRad);
    // Turns the quad within its own plane: at 90 degrees r points along up and u against right.
    const Vec3 r = (right * c + up * s) * half;
    const Vec3 u = (up * c - right * s) * half;
    const Vec3 corners[4] = {at - r - u, at + r - u, at + r + u, at - r + u};
    AppendQuad(list, corners, quad.uv_min, quad.uv_max, PackColor(color));
  }
  item.vertex_count = static_cast<std::uint32_t>(list.vertices.size()) - item.first_vertex;
  if (item.vertex_count > 0) list.items.push_back(item);
}

// Content refers to the settings by these names, so renaming one breaks files that use it. The
// running state, such as particles and timers, is left out.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  t.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("play_on_awake", &ParticleSystem::play_on_awake)
      .Field("restart_on_activate", &ParticleSystem::restart_on_activate)
      .Field("start_delay", &ParticleSystem::start_delay)
      .Field("start_lifetime", &ParticleSystem::start_lifetime)
      .Field("start_speed", &ParticleSystem::start_speed)
      .Field("start_size", &ParticleSystem::start_size)
      .Field("start_rotation", &ParticleSystem::start_rotation)
      .Field("rotation_speed", &ParticleSystem::rotation_speed)
      .Field("start_color", &ParticleSystem::start_color)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("shape", &ParticleSystem::shape)
      .Field("emission", &ParticleSystem::emission)
      .Field("color_over_lifetime", &ParticleSystem::color_over_lifetime)
      .Field("size_over_lifetime", &ParticleSystem::size_over_lifetime)
      .Field("simulation_space", &ParticleSystem::simulation_space)
      .Field("max_particles", &ParticleSystem::max_particles)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("blend", &ParticleSystem::blend)
      .Field("seed", &ParticleSystem::seed)
      .Field("sorting_order", &ParticleSystem::sorting_order);
}

}  // namespace engine
