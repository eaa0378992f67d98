/*
 * Plays a role's birth clip frame by frame and watches the log for the line that the clip's call
 * writes. The clips and the controller are built by hand with empty event lists, so the call does
 * not come from the test's own data. The fixture registers the engine's and the game's types
 * before any node is made.
 */
#include "screens/role_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/component_list.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/node.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class RoleStateCheck : public ScreenTest {
 protected:
  RoleStateCheck() {
    engine::RegisterEngineTypes(world().types());
    RegisterGameTypes(world().types());
  }
};

TEST_F(RoleStateCheck, TheBirthClipCallsTestWithNineAtEightTenthsOfASecond) {
  engine::ClipData born{1.5f, false, {}, {}};
  engine::ClipData stand{1, true, {}, {}};
  world().assets().Add<engine::ClipData>("t", "role.mergeborn_1", &born);
  world().assets().Add<engine::ClipData>("t", "role.stand", &stand);
  engine::ControllerData controller;
  controller.default_state = "mergeborn_1";
  controller.states.push_back({.name = "mergeborn_1", .clip = "role.mergeborn_1", .next = ""});
  controller.states.push_back({.name = "stand", .clip = "role.stand", .next = ""});

  std::vector<std::string> lines;
  // This sink replaces the one set by the fixture's log guard, so it has to fail on errors itself.
  engine::SetLogSink([&](engine::LogLevel level, std::string_view text) {
    EXPECT_NE(level, engine::LogLevel::Error) << text;
    if (text.starts_with("test")) lines.emplace_back(text);
  });
  engine::Node& role = world().NewNode("role");
  role.AddComponent<engine::Animator>().SetController(&controller);
  role.AddComponent<GameProject::RoleState>();
  // Seventy-five frames stop short of 0.8 seconds; the ten after them reach 0.85.
  Run(0.75f);
  EXPECT_TRUE(lines.empty());
  Run(0.1f);
  EXPECT_EQ(lines, std::vector<std::string>{"test9"});
  Run(1);
  EXPECT_EQ(lines.size(), 1u);       // the clip does not loop
  EXPECT_TRUE(born.events.empty());  // the shared clip itself is left as it was
}

}  // namespace
}  // namespace screens_test
