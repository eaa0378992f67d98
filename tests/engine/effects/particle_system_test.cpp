/*
 * Steps a small world frame by frame and counts the live particles to check when effects start,
 * pause, stop and run out. Most tests build an effect, let time pass with Run and compare
 * particle_count with what rate, bursts and lifetime add up to. The drawing tests call Draw
 * directly with a hand-made list and measure the quads it leaves there. The last test loads the
 * settings from JSON and checks the loaded node and its clone alike.
 */
#include "engine/effects/particle_system.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"

#include "engine/effects/effects_types.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class Particles : public ::testing::Test {
 protected:
  // A puff: ten particles at once, living half a second, once.
  ParticleSystem& NewPuff(Node& node) {
    ParticleSystem& puff = node.AddComponent<ParticleSystem>();
    puff.looping = false;
    puff.duration = 0.2f;
    // The effect waits for Play, so a test decides when its time begins.
    puff.play_on_awake = false;
    // With no steady rate, the particles counted are those of the bursts alone.
    puff.emission.rate = 0;
    puff.emission.bursts = {ParticleBurst{0, 10, 1, 0}};
    puff.start_lifetime = 0.5f;
    return puff;
  }
  void Run(float seconds) {
    // The small margin absorbs rounding in the summed t: 0.1 seconds is six frames, and a sum just
    // short of 0.1 would otherwise add a seventh.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
  }

  // World is stepped in whole frames, so times in these tests are exact only to about 0.017
  // seconds.
  static constexpr float kFrame = 1.0f / 60;
  testing_support::LogGuard log_guard;
  World world;
};

TEST_F(Particles, AnEffectOnlyEverShownRestartsEachTimeItsNodeIsActivated) {
  const struct {
    const char* name;
    bool restart;
    int after_showing_again;
  } cases[] = {{"restarts", true, 10}, {"plays once", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node& node = world.NewNode("effect");
    ParticleSystem& puff = NewPuff(node);
    puff.restart_on_activate = c.restart;
    puff.Play();
    Run(0.1f);
    EXPECT_EQ(puff.particle_count(), 10);
    // 0.6 seconds after Play, both the 0.2 second duration and the 0.5 second lifetime are over.
    Run(0.5f);
    EXPECT_EQ(puff.particle_count(), 0);
    EXPECT_FALSE(puff.is_playing());
    node.SetActive(false);
    // Play is not called again, so only restart_on_activate can bring the ten particles back.
    node.SetActive(true);
    Run(0.1f);
    EXPECT_EQ(puff.particle_count(), c.after_showing_again);
    // The next case makes its own node in the same world.
    world.Destroy(&node);
  }
}

TEST_F(Particles, PlayingWhileHiddenHoldsUntilShown) {
  Node& parent = world.NewNode("effects");
  parent.SetActive(false);
  // The node itself is active and hidden only through its parent, so the effect must heed its
  // ancestors as well.
  Node& node = world.NewNode("puff", &parent);
  ParticleSystem& puff = NewPuff(node);
  puff.Play();
  EXPECT_TRUE(puff.is_playing());
  // Much longer than the effect's whole life, so it shows that no time passes for a hidden effect.
  Run(2);
  EXPECT_EQ(puff.particle_count(), 0);
  EXPECT_TRUE(puff.is_playing());
  parent.SetActive(true);
  Run(0.1f);
  EXPECT_EQ(puff.particle_count(), 10);

  // Hidden while in the air, the particles wait too.
  parent.SetActive(false);
  // The particles are 0.1 seconds old and live 0.5, so two seconds of ageing would have removed
  // them.
  Run(2);
  parent.SetActive(true);
  EXPECT_EQ(puff.particle_count(), 10);
}

TEST_F(Particles, StopEndsEmittingAndLetsParticlesRunOut) {
  ParticleSystem& dust = world.NewNode("dust").AddComponent<ParticleSystem>();
  dust.emission.rate = 100;
  dust.start_lifetime = 1;
  Run(0.5f);
  EXPECT_TRUE(dust.is_playing());
  // 100 a second for half a second gives 50; the margin covers births that fall on a frame's edge.
  EXPECT_NEAR(dust.particle_count(), 50, 2);
  dust.Stop();
  // Stop ends is_playing at once, while IsAlive holds until the last particle has died.
  EXPECT_FALSE(dust.is_playing());
  EXPECT_TRUE(dust.IsAlive());
  const int left = dust.particle_count();
  Run(0.75f);  // those born in the first quarter second have died
  // 1.25 seconds after the start, particles born before 0.25 have passed their one second, leaving
  // the 25 born between 0.25 and 0.5.
  EXPECT_NEAR(dust.particle_count(), left / 2, 2);
  Run(0.5f);
  EXPECT_EQ(dust.particle_count(), 0);
  EXPECT_FALSE(dust.IsAlive());

  // Turning looping off lets the running cycle finish, then it dies out.
  dust.looping = true;
  dust.Play();
  Run(0.5f);
  dust.looping = false;
  Run(0.45f);
  // Emission still runs 0.95 seconds after Play and has ended at 1.05, so the cycle's end must lie
  // between the two.
  EXPECT_TRUE(dust.is_emitting());
  Run(0.1f);
  EXPECT_FALSE(dust.is_emitting());
  // Gives the last particles born time to live out their one second.
  Run(1);
  EXPECT_FALSE(dust.is_playing());
}

TEST_F(Particles, BurstsRepeatAndCountsStayWithinBounds) {
  ParticleSystem& sparks = world.NewNode("sparks").AddComponent<ParticleSystem>();
  sparks.emission.rate = 0;
  // Five particles at 0.05, 0.15 and 0.25 seconds: two bursts have fired by 0.2, all three by 1.0,
  // and the next cycle's first comes at 1.05.
  sparks.emission.bursts = {ParticleBurst{0.05f, 5, 3, 0.1f}};
  // Outlasts the whole test, so counts only grow.
  sparks.start_lifetime = 10;
  sparks.duration = 1;
  Run(0.2f);
  EXPECT_EQ(sparks.particle_count(), 10);
  Run(0.8f);
  EXPECT_EQ(sparks.particle_count(), 15);
  Run(0.1f);  // the next cycle begins with its first burst
  EXPECT_EQ(sparks.particle_count(), 20);

  sparks.emission.rate = 100000;
  sparks.max_particles = 30;
  Run(0.5f);
  EXPECT_EQ(sparks.particle_count(), 30);
  // Asks for more than the component's own limit. Half a second at this rate offers about 50,000
  // births, enough to reach kParticleCap if it lies below that.
  sparks.max_particles = 1000000;
  Run(0.5f);
  EXPECT_EQ(sparks.particle_count(), ParticleSystem::kParticleCap);
}

TEST_F(Particles, WorldSimulationLeavesParticlesBehindAMovingNode) {
  const struct {
    const char* name;
    SimulationSpace space;
    float drawn_x;
  } cases[] = {{"local", SimulationSpace::Local, 10}, {"world", SimulationSpace::World, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node& node = world.NewNode("trail");
    ParticleSystem& trail = NewPuff(node);
    // One motionless particle born at the node's origin, so its place when drawn depends on the
    // simulation space alone.
    trail.emission.bursts = {ParticleBurst{0, 1, 1, 0}};
    trail.start_speed = 0;
    trail.shape.kind = ParticleShapeKind::Point;
    trail.simulation_space = c.space;
    trail.blend = ParticleBlend::Additive;
    trail.Play();
    Run(kFrame);
    // Moved after the birth and without another step: a local particle is drawn at x 10 with its
    // node, a world one stays at 0.
    node.set_position({10, 0, 0});
    DrawList list;
    list.passes.emplace_back();
    DrawContext ctx;
    ctx.list = &list;
    trail.Draw(ctx);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].material, DrawMaterial::Particle);
    EXPECT_EQ(list.items[0].params[0].x, 1);
    ASSERT_EQ(list.vertices.size(), 6u);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the middle of the quad.
    const Vec3 centre = (list.vertices[0].position + list.vertices[2].position) * 0.5f;
    EXPECT_NEAR(centre.x, c.drawn_x, 1e-4);
    world.Destroy(&node);
  }
}

TEST_F(Particles, QuadsFaceTheCamera) {
  ParticleSystem& glow = world.NewNode("glow").AddComponent<ParticleSystem>();
  glow.start_size = 2;
  Run(0.2f);
  ASSERT_GT(glow.particle_count(), 0);
  Node& camera = world.NewNode("camera");
  // Turned about two axes, so quads lined up with the world's axes would fail.
  camera.set_euler_angles({30, 45, 0});
  DrawList list;
  list.passes.emplace_back();
  DrawContext ctx;
  ctx.list = &list;
  ctx.camera = &camera;
  glow.Draw(ctx);
  ASSERT_GE(list.vertices.size(), 6u);
  const Vec3 across = list.vertices[1].position - list.vertices[0].position;
  const Vec3 upward = list.vertices[2].position - list.vertices[1].position;
  // Two edges at right angles to the view direction put the whole quad in a plane facing the
  // camera.
  EXPECT_NEAR(glm::dot(across, camera.forward()), 0, 1e-4);
  EXPECT_NEAR(glm::dot(upward, camera.forward()), 0, 1e-4);
  EXPECT_NEAR(glm::length(across), 2, 1e-4);
}

TEST_F(Particles, ContentSettingsReadAndCopy) {
  // The type must be registered before Instantiate can look up "ParticleSystem" by its name.
  RegisterEffectsTypes(world.types());
  world.set_strict(true);
  const nlohmann::json data = {
      {"name", "fire"},
      {"components",
       {{{"type", "ParticleSystem"},
         {"start_speed", {1, 3}},
         {"start_size", 0.4},
         {"start_color", {"#FF6A2B", "#FFCE2E"}},
         {"shape", {{"kind", "Sphere"}, {"radius", 2}}},
         {"emission", {{"rate", 5}, {"bursts", {{{"time", 0.2}, {"count", 4}}}}}},
         {"color_over_lifetime",
          {{{"time", 0}, {"color", "#FFFFFF"}}, {{"time", 1}, {"color", "#FFFFFF00"}}}},
         {"simulation_space", "World"},
         {"blend", "Additive"},
         {"restart_on_activate", true}}}}};
  Node* node = world.Instantiate(data);
  ASSERT_NE(node, nullptr);
  Node* copy = world.Clone(*node);
  ASSERT_NE(copy, nullptr);
  for (Node* n : {node, copy}) {
    const ParticleSystem& fire = *n->GetComponent<ParticleSystem>();
    EXPECT_EQ(fire.start_speed.min, 1);
    EXPECT_EQ(fire.start_speed.max, 3);
    EXPECT_FLOAT_EQ(fire.start_size.max, 0.4f);
    EXPECT_NE(fire.start_color.a, fire.start_color.b);
    EXPECT_EQ(fire.shape.kind, ParticleShapeKind::Sphere);
    ASSERT_EQ(fire.emission.bursts.size(), 1u);
    EXPECT_EQ(fire.emission.bursts[0].count, 4);
    // The colour goes from opaque at time 0 to alpha 00 at time 1, so halfway the alpha is 0.5.
    EXPECT_FLOAT_EQ(Evaluate(fire.color_over_lifetime, 0.5f).a, 0.5f);
    EXPECT_EQ(fire.simulation_space, SimulationSpace::World);
    EXPECT_TRUE(fire.restart_on_activate);
  }
}

}  // namespace
}  // namespace engine
