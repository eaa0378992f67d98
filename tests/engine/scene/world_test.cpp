// The guarantees the game leans on without checking: order within a frame and lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "support/log_guard.h"

namespace engine {
namespace {

// Points at the running test's event list. While it is null, Trace drops what it is given, so a
// hook that runs outside a test's body does no harm.
std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

// Writes each lifecycle hook into the shared trace as label and event, so a test can compare the
// order across components in one list. The described fields let a template fill it in, and the
// described methods let a message reach it by name.
class Probe : public Component {
 public:
  std::string label = "probe";
  Ref<Node> target;
  const SpriteData* sprite = nullptr;
  bool throw_in_update = false;
  static void Describe(TypeBuilder<Probe>& t) {
    t.Field("label", &Probe::label).Field("target", &Probe::target).Field("sprite", &Probe::sprite);
    // Two methods share one name; the message's argument, or its absence, decides which is called.
    t.Method("Ping", &Probe::Ping).Method("Ping", &Probe::PingWith);
  }
  void Ping() { Trace(label + ".ping"); }
  void PingWith(float v) { Trace(label + ".ping " + std::to_string(static_cast<int>(v))); }

 protected:
  // The suffix appears when the target is already set, which shows that references are resolved
  // before Prepare runs.
  void Prepare() override { Trace(label + ".prepare" + (target ? "+target" : "")); }
  void Awake() override { Trace(label + ".awake"); }
  void OnEnable() override { Trace(label + ".enable"); }
  void OnDisable() override { Trace(label + ".disable"); }
  void Start() override { Trace(label + ".start"); }
  void Update(float) override {
    // Traced before the throw, so a failing update still shows its place in the order.
    Trace(label + ".update");
    if (throw_in_update) throw std::runtime_error("boom");
  }
  void OnDestroy() override { Trace(label + ".destroy"); }
};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    g_trace = &trace;
    // Templates refer to the component by this string, so it has to be registered before the first
    // Instantiate.
    world.types().Add<Probe>("Probe");
  }
  // The destructor's body runs before the members are destroyed, so hooks fired while the world is
  // torn down no longer write to the trace.
  ~WorldTest() override { g_trace = nullptr; }
  // Puts the probe on a new child called "holder", not on the given node itself. Tests that need
  // the probe's own node look it up by that name.
  Probe& AddProbe(Node& node, const std::string& label) {
    // Components added in code on an active node wake at once; give the label first.
    Node& holder = world.NewNode("holder");
    holder.SetActive(false);
    Probe& p = holder.AddComponent<Probe>();
    p.label = label;
    holder.SetParent(&node, false);
    holder.SetActive(true);
    return p;
  }
  // Returns the events so far and leaves the trace empty, so the next check sees just what
  // happened since.
  std::vector<std::string> Take() { return std::exchange(trace, {}); }

  testing_support::LogGuard log;
  std::vector<std::string> trace;
  World world;
};

TEST_F(WorldTest, InstantiatePreparesEverythingBeforeAnyAwakeAndWaitsForInactiveNodes) {
  const NodeData data = nlohmann::json::parse(R"({"root": {"name": "form", "components": [
      {"type": "Probe", "label": "a", "target": {"node": "child"}}],
      "children": [
        {"name": "child", "components": [{"type": "Probe", "label": "b"}]},
        {"name": "hidden", "active": false, "components": [{"type": "Probe", "label": "c"}]}]}})");
  Node* form = world.Instantiate(data);
  ASSERT_NE(form, nullptr);
  // Prepare runs through the whole tree, the inactive node included, before the first Awake. After
  // that, Awake and OnEnable come in pairs for each component on an active node.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.prepare+target", "b.prepare", "c.prepare",
                                              "a.awake", "a.enable", "b.awake", "b.enable"}));
  EXPECT_EQ(form->GetComponent<Probe>()->target.get(), form->FindChild("child"));

  world.Step(0.016f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));

  // The covered node starts when it is uncovered, before its first update.
  form->FindChild("hidden")->SetActive(true);
  world.Step(0.016f);
  // c wakes inside SetActive, but its Start waits for the step, where it still comes before all
  // updates.
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.awake", "c.enable", "c.start", "a.update",
                                              "b.update", "c.update"}));
}

TEST_F(WorldTest, UnknownComponentOrFieldAndMissingReferenceOrAssetAreErrorsThatNameTheTemplate) {
  world.set_strict(true);
  const char* cases[] = {
      R"({"name": "x", "components": [{"type": "Nope"}]})",
      R"({"name": "x", "components": [{"type": "Probe", "colour": 1}]})",
      R"({"name": "x", "components": [{"type": "Probe", "target": {"node": "missing"}}]})",
      R"({"name": "x", "components": [{"type": "Probe", "label": 3}]})",
      R"({"name": "x", "components": [{"type": "Probe", "sprite": "no_such_sprite"}]})",
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    // The third argument names the template in the message. The nodes themselves are called "x",
    // so "popup_frame" can come from nowhere else.
    EXPECT_EQ(world.Instantiate(nlohmann::json::parse(c), nullptr, "popup_frame"), nullptr);
    auto errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("popup_frame"), std::string::npos);
  }
  // A template that fails halfway must not leave the nodes it had already made.
  EXPECT_EQ(world.live_node_count(), 0u);
}

TEST_F(WorldTest, DestroyedNodeLeavesLookupsAtOnceAndIsFreedAtTheEndOfTheFrame) {
  Node& root = world.NewNode("root");
  Node& form = world.NewNode("form", &root);
  Probe& probe = AddProbe(form, "p");
  Ref<Node> form_ref = &form;
  Ref<Probe> probe_ref = &probe;
  world.Step(0.016f);
  Take();

  // The probe sits on a child of the form, so its hooks show that destruction reaches descendants.
  // They run within this call, and the references turn empty at once; freeing the memory waits for
  // the end of the frame.
  world.Destroy(&form);
  EXPECT_FALSE(form_ref);
  EXPECT_FALSE(probe_ref);
  EXPECT_EQ(root.FindDescendant("form"), nullptr);
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.disable", "p.destroy"}));
  EXPECT_EQ(form.name(), "form");  // still readable until the frame ends
  EXPECT_THROW(form_ref->name(), DeadReference);
  world.Destroy(form_ref);  // through an empty reference: nothing
  world.Step(0.016f);
  EXPECT_TRUE(Take().empty());
  // The root is left; the form and the probe's holder are gone.
  EXPECT_EQ(world.live_node_count(), 1u);
}

TEST_F(WorldTest, AHandlerMayDestroyItsOwnNodeAndGoOn) {
  static std::string survived;  // the component itself is freed at the end of the frame
  struct SelfDestroyer : Component {
    void Update(float) override {
      world().Destroy(&node());
      // Legal after the Destroy above because the node's memory stays valid until the frame ends.
      // The name is saved in a static so that it can be checked after the step has freed the
      // component.
      survived = node().name();
    }
  };
  Node& n = world.NewNode("self");
  n.AddComponent<SelfDestroyer>();
  world.Step(0.016f);
  EXPECT_EQ(survived, "self");
  EXPECT_EQ(world.live_node_count(), 0u);
}

TEST_F(WorldTest, ExceptionInAnUpdateIsLoggedAndTheFrameGoesOn) {
  Node& n = world.NewNode("n");
  // The probe is already awake, but its first update comes with the step below, so the flag is set
  // in time.
  AddProbe(n, "a").throw_in_update = true;
  AddProbe(n, "b");
  Take();
  world.Step(0.016f);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  // The throw in a's update costs one logged error and does not keep b from running.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(WorldTest, CloneCopiesAnInactiveNodeWithItsNameAndInnerReferences) {
  const NodeData data = nlohmann::json::parse(R"({"name": "item", "active": false,
      "components": [{"type": "Probe", "label": "a", "target": {"node": "role"}}],
      "children": [{"name": "role"}]})");
  Node* original = world.Instantiate(data);
  Node& parent = world.NewNode("board");
  // The copy's target must lead to its own "role" child; one still pointing into the original
  // would fail the last check.
  Node* copy = world.Clone(*original, &parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "item");
  // The copy stays inactive even under an active parent.
  EXPECT_FALSE(copy->active_self());
  EXPECT_EQ(copy->GetComponent<Probe>()->target.get(), copy->FindChild("role"));
}

TEST_F(WorldTest, SendMessageCallsTheMethodByNameWithOrWithoutArgument) {
  Node& n = world.NewNode("dragon");
  AddProbe(n, "d");
  Node* holder = n.FindChild("holder");
  Take();
  EXPECT_TRUE(holder->SendMessage("Ping"));
  // The whole number 3 arrives at the method that takes a float.
  EXPECT_TRUE(holder->SendMessage("Ping", 3));
  // An unknown name is reported by the return value.
  EXPECT_FALSE(holder->SendMessage("Nothing"));
  EXPECT_EQ(Take(), (std::vector<std::string>{"d.ping", "d.ping 3"}));
}

class Sequencer : public Component {
 public:
  std::vector<std::string> log;
  Routine Steps() {
    log.push_back("begin");
    co_await Seconds(0.1f);
    log.push_back("after 0.1");
    // Waiting on a routine runs it to its end before this one goes on.
    co_await Child();
    log.push_back("after child");
  }
  Routine Child() {
    log.push_back("child");
    co_await NextFrame();
    log.push_back("child next frame");
  }
};

TEST_F(WorldTest, RoutinesRunToTheirFirstWaitAndEndWithTheirComponent) {
  Node& n = world.NewNode("seq");
  Sequencer& s = n.AddComponent<Sequencer>();
  s.StartRoutine(s.Steps());
  // Starting a routine runs it at once, up to its first wait, without a frame in between.
  EXPECT_EQ(s.log, (std::vector<std::string>{"begin"}));
  for (int i = 0; i < 4; ++i) world.Step(0.02f);
  EXPECT_EQ(s.log.size(), 1u);  // 0.1 s not yet passed
  // Four steps make 0.08 s; this one brings 0.101 s and passes the wait. The child begins in the
  // same step and stops at its own first wait.
  world.Step(0.021f);
  EXPECT_EQ(s.log, (std::vector<std::string>{"begin", "after 0.1", "child"}));
  n.SetActive(false);  // routines go on while inactive
  world.Step(0.02f);
  // The child's end and the parent's next line fall into the same frame.
  EXPECT_EQ(s.log.back(), "after child");

  s.StartRoutine(s.Steps());
  // The second run is still in its first wait, and destroying the node removes it instead of
  // letting it resume on a dead component.
  world.Destroy(&n);
  world.Step(0.5f);
  EXPECT_EQ(world.live_routine_count(), 0u);
}

TEST_F(WorldTest, DelayedCallsAndTheTimeStepCap) {
  Node& n = world.NewNode("n");
  Sequencer& s = n.AddComponent<Sequencer>();
  int calls = 0;
  s.Invoke(0.5f, [&] { ++calls; });
  world.Step(10.0f);  // capped to 0.25
  EXPECT_FLOAT_EQ(world.delta_time(), World::kMaxStep);
  EXPECT_EQ(calls, 0);
  // Two capped steps make exactly 0.5 s, and a call is due when its time is reached, not a frame
  // later.
  world.Step(0.25f);
  EXPECT_EQ(calls, 1);
}

TEST_F(WorldTest, MovingIntoAnActiveTreeActivatesAndKeepsPlacementAsAsked) {
  Node& a = world.NewNode("a");
  a.set_local_position({10, 0, 0});
  a.set_local_scale({2, 2, 2});
  Node& b = world.NewNode("b");
  b.set_local_position({1, 1, 0});
  b.SetParent(&a, true);
  EXPECT_NEAR(b.position().x, 1, 1e-5);
  // Keeping the world position means undoing the parent: (1 - 10) / 2 = -4.5.
  EXPECT_NEAR(b.local_position().x, -4.5f, 1e-5);
  Node& c = world.NewNode("c");
  c.set_local_position({1, 0, 0});
  c.SetParent(&a, false);
  // Keeping the local position instead lets the parent move the node: 10 + 2 * 1 = 12.
  EXPECT_NEAR(c.position().x, 12, 1e-5);

  a.SetActive(false);
  Node& holder = world.NewNode("outer");
  AddProbe(holder, "p");
  Take();
  holder.SetParent(&a, false);
  // Moving under an inactive node disables the component without destroying it. When the tree is
  // active again it is enabled, with no second Awake.
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.disable"}));
  a.SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.enable"}));
}

}  // namespace
}  // namespace engine
