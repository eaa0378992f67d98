// One frame of a busy scene: 2,000 nodes, 40 figures playing looping clips with an event each,
// 50 looping tweens and a hundred components that update. A frame must stay well under a
// millisecond and allocate nothing once the scene has settled.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "engine/motion/animator.h"
#include "engine/motion/motion_types.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

constexpr int kNodes = 2000;
constexpr int kFigures = 40;
constexpr int kJointsPerFigure = 9;
constexpr int kTweens = 50;
constexpr int kUpdaters = 100;
constexpr float kFrame = 1.0f / 60;

// Takes the clip's footstep event.
class Footsteps : public Component {
 public:
  int steps = 0;
  void OnStep() { ++steps; }
  // The clip built in BuildClips names its event by this same string, so the two must change
  // together.
  static void Describe(TypeBuilder<Footsteps>& t) { t.Method("OnStep", &Footsteps::OnStep); }
};

// Game code that does a little every frame.
class Bobber : public Component {
 public:
  float phase = 0;
  void Update(float dt) override { phase += dt; }
};

std::string Numbered(const char* prefix, int n) {
  std::string name = prefix;
  name += std::to_string(n);
  return name;
}

// Builds the whole scene in its constructor: types first, then the clip and its controller, then
// the nodes that use them. One tween callback captures this, and the world is handed the addresses
// of members, so a scene must stay where it was built; FrameStep keeps it on the heap.
class BusyScene {
 public:
  BusyScene() {
    RegisterMotionComponents(world.types());
    world.types().Add<Footsteps>("Footsteps");
    // Fills controller_ before the figures below receive its address and play the state it
    // defines.
    BuildClips();
    int made = 0;
    Node& scene = world.NewNode("scene");
    ++made;
    for (int f = 0; f < kFigures; ++f) {
      Node& figure = world.NewNode(Numbered("worker", f), &scene);
      Node* parent = &figure;
      // Each joint becomes the parent of the next, which gives a chain j0/j1/.../j8 rather than
      // nine siblings. The clip's curve paths rely on this nesting.
      for (int j = 0; j < kJointsPerFigure; ++j) parent = &world.NewNode(Numbered("j", j), parent);
      made += 1 + kJointsPerFigure;
      figure.AddComponent<Footsteps>();
      Animator& animator = figure.AddComponent<Animator>();
      animator.SetController(&controller_);
      // The second argument differs for each figure, from 0 for the first to 39 / 40 = 0.975 for
      // the last, so they do not all start alike.
      animator.Play("walk", static_cast<float>(f) / kFigures);
    }
    Node& canvas = world.NewNode("canvas");
    ++made;
    std::vector<Node*> widgets;
    Node* panel = nullptr;
    // Goes on from the nodes already made: 1 + 40 * 10 + 1 = 402, leaving 1,598 turns. Of these 32
    // make panels and 1,566 make widgets.
    for (int i = 0; made < kNodes; ++i, ++made) {
      // True at i = 0, so a panel exists before the first widget needs a parent. Panels are not
      // put into widgets.
      if (i % 50 == 0) {
        panel = &world.NewNode("panel", &canvas);
      } else {
        widgets.push_back(&world.NewNode("widget", panel));
      }
    }
    // The largest index is 99 * 7 = 693, and 49 * 13 = 637 for the tweens below, both within the
    // 1,566 widgets. Raising the counts or strides, or lowering kNodes, must keep this so, as the
    // indexing is unchecked.
    for (int i = 0; i < kUpdaters; ++i) widgets[i * 7]->AddComponent<Bobber>();
    for (int i = 0; i < kTweens; ++i) {
      Node& w = *widgets[i * 13];
      // The fifty tweens fall into five kinds, ten of each, and all loop without end, so the load
      // does not fade while frames are measured.
      switch (i % 5) {
        case 0:
          Tween::Scale(w, 1.2f, 0.4f).Loops(-1, LoopType::Yoyo);
          break;
        case 1:
          Tween::LocalMove(w, Vec3(40, 0, 0), 0.7f).Loops(-1, LoopType::Restart);
          break;
        case 2:
          Tween::LocalRotate(w, Vec3(0, 0, 360), 1.1f, RotateMode::FullTurns).Loops(-1);
          break;
        case 3:
          // The callback stores its colour in the scene; all ten tweens of this kind write the
          // same fade_.
          Tween::Value(w, Vec4(1), Vec4(1, 1, 1, 0), 0.9f, [this](Vec4 c) {
            fade_ = c;
          }).Loops(-1, LoopType::Yoyo);
          break;
        case 4: {
          const Vec3 path[] = {{20, 40, 0}, {60, 10, 0}, {90, 50, 0}};
          Tween::LocalPath(w, path, 1.3f).Ease(Easing::InCubic).Loops(-1);
          break;
        }
      }
    }
  }

  World world;

 private:
  void BuildClips() {
    ClipData walk;
    walk.length = 0.8f;
    walk.loop = true;
    auto wave = [](std::string path, ClipProperty p, float a, float b) {
      // Three keys at 0, 0.4 and 0.8 seconds go from a to b and back to a. Ending on the starting
      // value at the clip's length lets the loop close without a jump.
      return ClipCurve{std::move(path), p, {}, {{0, a, 0, 0}, {0.4f, b, 0, 0}, {0.8f, a, 0, 0}}};
    };
    walk.curves = {wave("", ClipProperty::PositionY, 0, 0.2f),
                   wave("j0/j1", ClipProperty::RotationZ, -20, 20),
                   wave("j0/j1/j2", ClipProperty::ScaleX, 1, 1.1f),
                   wave("j0/j1/j2/j3", ClipProperty::RotationX, 10, -10)};
    // Halfway through the 0.8 second clip, so the event comes once in each loop.
    walk.events = {{0.4f, "OnStep"}};
    clips_.push_back(std::move(walk));
    // The address of the stored clip is handed over, not that of the local. A deque leaves its
    // elements in place when more are pushed at the end, so adding clips would not disturb it.
    world.assets().Add<ClipData>("bench", "walk", &clips_.back());
    controller_.default_state = "walk";
    ControllerState walking;
    walking.name = "walk";
    walking.clip = "walk";
    controller_.states = {walking};
  }

  std::deque<ClipData> clips_;
  ControllerData controller_;
  Vec4 fade_{1};
};

void FrameStep(benchmark::State& state) {
  auto scene = std::make_unique<BusyScene>();
  World& world = scene->world;
  // 120 frames are two seconds of scene time, longer than the slowest tween's 1.3 second pass and
  // two full loops of the clip, so looping has begun before counting starts.
  for (int i = 0; i < 120; ++i) world.Step(kFrame);  // settle: first starts, slots, buffers
  // The process-wide count is used so that an allocation on another thread during a frame shows
  // too.
  const std::size_t before = bench::Allocations();
  for (auto _ : state) world.Step(kFrame);
  const std::size_t allocations = bench::Allocations() - before;
  state.counters["allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["nodes"] = static_cast<double>(world.live_node_count());
  state.counters["tweens"] = world.System<TweenSystem>().live_tween_count();
  // Tests the total and not the average, so a single allocation in any measured frame fails the
  // run.
  if (allocations != 0) state.SkipWithError("a frame allocated");
}
BENCHMARK(FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
