// When the game hears the Home key, the pause and the resume, and what the clock says then.
#include "desktop/lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

// Points at the running case's list. Hear uses it unchecked, so it must be set before the
// lifecycle can call anything.
std::vector<std::string>* g_heard = nullptr;

// Stamps each call with the world's clock at that moment, cut to whole seconds, so the lists show
// both the order of calls and which reading the game would see.
void Hear(const char* what, const engine::World& world) {
  g_heard->push_back(std::string(what) + "@" + std::to_string(int(world.wall_clock())));
}

class RecordingApp : public engine::App {
 public:
  bool Start(engine::World&, const engine::AppContext&, std::string&) override { return true; }
  void Pause(engine::World& world) override { Hear("pause", world); }
  void Resume(engine::World& world) override { Hear("resume", world); }
};

enum class Step { Frame, Minimise, Restore };
struct Event {
  Step step;
  double wall;
};

TEST(Lifecycle, PausesWhileAwayAndAcrossClockGaps) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> heard;
  };
  // A frame more than two seconds after the last reading counts as time away: 100 to 105 pauses
  // and resumes, 100 to 102 does not. After Restore at 500 the next frame is measured from 500,
  // not from 101, so no second pause follows.
  const Case cases[] = {
      {"steady frames", {{Step::Frame, 100}, {Step::Frame, 101}, {Step::Frame, 102.9}}, {}},
      {"a gap: the pause sees the last reading, the resume the new one",
       {{Step::Frame, 100}, {Step::Frame, 105}},
       {"home@100", "pause@100", "resume@105"}},
      {"two seconds is no gap yet", {{Step::Frame, 100}, {Step::Frame, 102}}, {}},
      {"a clock set back is no gap", {{Step::Frame, 100}, {Step::Frame, 50}}, {}},
      {"minimised and restored, the time away no second gap",
       {{Step::Frame, 100}, {Step::Minimise, 101}, {Step::Restore, 500}, {Step::Frame, 500}},
       {"home@101", "pause@101", "resume@500"}},
      {"minimised twice is one pause",
       {{Step::Minimise, 10}, {Step::Minimise, 11}, {Step::Restore, 12}, {Step::Restore, 13}},
       {"home@10", "pause@10", "resume@12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> heard;
    g_heard = &heard;
    engine::World world;
    RecordingApp app;
    // The home callback is separate from the app, and the expected lists require it to be heard
    // before the pause.
    Lifecycle lifecycle(app, world, [&world] { Hear("home", world); });
    for (const Event& e : c.events) {
      if (e.step == Step::Frame) {
        // Both halves of a gap happen inside this one call: the pause while the world still says
        // 100, then the resume once it says 105.
        lifecycle.BeginFrame(e.wall);
        EXPECT_EQ(world.wall_clock(), e.wall) << "the frame reads the clock it was given";
      }
      if (e.step == Step::Minimise) lifecycle.Minimise(e.wall);
      if (e.step == Step::Restore) lifecycle.Restore(e.wall);
    }
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(lifecycle.paused());
    // The list dies with this pass of the loop, so the pointer is cleared rather than left
    // dangling.
    g_heard = nullptr;
  }
}

}  // namespace
}  // namespace desktop
