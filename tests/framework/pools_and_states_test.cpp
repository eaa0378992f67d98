/*
 * Checks the pools that hand objects out again and the state machine that switches states by name.
 * NormalPool works as a queue, ObjectPool as a stack with an optional factory and reset function,
 * and SceneObjectPoolManager keeps pools of nodes under string keys. The pool tests compare
 * addresses or handles to see which object came back. The state machine test has its states write
 * each hook into one shared trace and compares the whole sequence at the end.
 */
#include <deque>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "framework/fsm_machine.h"
#include "framework/object_pool.h"
#include "framework/scene_object_pool_manager.h"
#include "run_fixture.h"

namespace framework_test {
namespace {

using GameFrameWork::FsmParas;

struct Chest {
  int resets = 0;
};

TEST(Pools, NormalPoolHandsOutTheOldestFirst) {
  GameFrameWork::NormalPool<std::unique_ptr<Chest>> pool;
  auto a = std::make_unique<Chest>();
  auto b = std::make_unique<Chest>();
  // The addresses are taken before the moves, which leave a and b null. Each Get below returns an
  // owning temporary, so the Chest is gone after its line and only the address is compared.
  Chest* first = a.get();
  Chest* second = b.get();
  pool.Add(std::move(a));
  pool.Add(std::move(b));
  EXPECT_EQ(pool.Get().get(), first);
  EXPECT_EQ(pool.Get().get(), second);
  EXPECT_EQ(pool.Get(), nullptr);
}

// Stored and taken in any rhythm, across the ring's wrap and its growth, the oldest comes first.
TEST(Pools, NormalPoolKeepsItsOrderAsItWrapsAndGrows) {
  std::vector<int> objects(300);
  GameFrameWork::NormalPool<int*> pool;
  // A plain deque given the same operations serves as the model for order and size.
  std::deque<int*> expected;
  // The fixed seed makes a failure at a given step repeatable.
  std::mt19937 random(3);
  std::size_t next = 0;
  for (int step = 0; step < 2000; ++step) {
    // Adds are drawn three times in five, so the pool tends to grow. While objects remain, an
    // empty pool forces an add; Get on an empty pool therefore comes up only after they have run
    // out, and must then return null.
    const bool add = next < objects.size() && (expected.empty() || random() % 5 < 3);
    if (add) {
      pool.Add(&objects[next]);
      expected.push_back(&objects[next++]);
      // From step 1000 on, next stays at 300 once it gets there, and the remaining steps only
      // take.
      if (next == objects.size() && step < 1000) next = 0;  // the same objects come back
    } else {
      ASSERT_EQ(pool.Get(), expected.empty() ? nullptr : expected.front()) << "step " << step;
      if (!expected.empty()) expected.pop_front();
    }
    ASSERT_EQ(pool.size(), expected.size());
  }
}

TEST(Pools, ObjectPoolResetsWhatItTakesFromTheStackOnly) {
  Chest a, b, made;
  GameFrameWork::ObjectPool<Chest*> bare;
  bare.Store(&a);
  bare.Store(&b);
  // Stored a then b, taken b then a; with no factory, the empty pool gives null.
  EXPECT_EQ(bare.New(), &b);
  EXPECT_EQ(bare.New(), &a);
  EXPECT_EQ(bare.New(), nullptr);

  // The factory is asked only when the stack is empty, and what it makes is not reset: a comes
  // from the stack and counts one, made comes fresh and counts none.
  GameFrameWork::ObjectPool<Chest*> pool([&] { return &made; }, [](Chest*& c) { ++c->resets; });
  pool.Store(&a);
  EXPECT_EQ(pool.New(), &a);
  EXPECT_EQ(pool.New(), &made);
  EXPECT_EQ(a.resets, 1);
  EXPECT_EQ(made.resets, 0);
}

using ScenePools = RunTest;

TEST_F(ScenePools, PoolsByKeyKeepTheirFirstRegistration) {
  engine::World world;
  auto& pools = GameFrameWork::SceneObjectPoolManager::GetInstance();
  pools.NewPool("LV_3");
  engine::Node& item = world.NewNode("item");
  pools.GetPool("LV_3").Store(item);
  // The second registration is ignored together with its factory, so the stored item survives.
  pools.NewPool("LV_3", [&] { return engine::Ref<engine::Node>(world.NewNode("made")); });
  EXPECT_EQ(pools.GetPool("LV_3").New().get(), &item);
  EXPECT_FALSE(pools.GetPool("LV_3").New());  // still the first pool: no factory

  // A node destroyed while pooled comes back as an empty handle.
  engine::Node& gone = world.NewNode("gone");
  pools.GetPool("LV_3").Store(gone);
  world.Destroy(&gone);
  EXPECT_FALSE(pools.GetPool("LV_3").New());

  try {
    // GetPool does not create a pool on demand; NewPool has to come first for each key.
    pools.GetPool("LV_4");
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "GetPool  null");
  }
}

// Records every hook it runs, with the first parameter when there is one.
class TraceState : public GameFrameWork::FsmState {
 public:
  TraceState(std::string name, std::vector<std::string>* trace)
      : name_(std::move(name)), trace_(trace) {}
  void Init(const FsmParas& p) override { Record("init", p); }
  void OnEnter(const FsmParas& p) override { Record("enter", p); }
  void Update(float dt) override {
    // Whole milliseconds keep float formatting out of the trace: 0.25 gives 250.
    trace_->push_back(name_ + " update " + std::to_string(int(dt * 1000)));
  }
  void OnExit(const FsmParas& p) override { Record("exit", p); }

 private:
  void Record(const char* hook, const FsmParas& p) {
    std::string line = name_ + " " + hook;
    // The first parameter must hold a std::string, or any_cast throws std::bad_any_cast.
    if (!p.empty()) line += " " + std::any_cast<std::string>(p[0]);
    trace_->push_back(line);
  }
  std::string name_;
  std::vector<std::string>* trace_;
};

TEST(StateMachine, ChangesByNameWithParametersForBothStates) {
  std::vector<std::string> trace;
  GameFrameWork::FsmMachine machine;
  machine.Update(0.5f);  // no state yet
  machine.Register("Ready", std::make_unique<TraceState>("ready", &trace), {std::string("setup")});
  machine.Register("Work", std::make_unique<TraceState>("work", &trace));
  // The name is taken, so this state is dropped without even an Init: no "second ready" line
  // appears in the trace.
  machine.Register("Ready", std::make_unique<TraceState>("second ready", &trace));
  machine.ChangeState("Ready");
  // An unknown name leaves the current state alone, with no exit call, and the next update still
  // reaches ready.
  machine.ChangeState("Missing", {std::string("x")});
  machine.Update(0.25f);
  machine.ChangeState("Work", {std::string("go")});
  // Changing to the current state is not skipped; it exits and enters again.
  machine.ChangeState("Work", {std::string("again")});
  EXPECT_EQ(trace, (std::vector<std::string>{"ready init setup", "work init", "ready enter",
                                             "ready update 250", "ready exit go", "work enter go",
                                             "work exit again", "work enter again"}));
}

}  // namespace
}  // namespace framework_test
