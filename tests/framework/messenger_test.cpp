/*
 * Drives the message table through its public calls: listeners are added under a name, a broadcast
 * runs them, and what they wrote into a local log or counter is compared with the expected result.
 * Typed Message constants and plain strings both serve as keys. The table outlives a single test,
 * so each test relies on the fixture's destructor calling ResetForNewRun to leave it empty for the
 * next. Listeners point at test locals, so nothing may be broadcast once a test body has returned.
 */
#include "framework/messenger.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "run_fixture.h"

namespace framework_test {
namespace {

using GameFrameWork::Message;
using GameFrameWork::MsgCallback;
namespace Messenger = GameFrameWork::Messenger;

// The type arguments tell the compiler which listener type belongs to the name, so a braced {&a,
// &Ear::OnScore} is enough in the calls below. Calls that use a bare string have to spell out
// MsgCallback.
constexpr Message<int> MSG_SCORE{"MSG_SCORE"};
constexpr Message<> MSG_PING{"MSG_PING"};
constexpr Message<int, int, std::string> MSG_MOVE{"MSG_MOVE"};

// A listener that writes what it heard into a shared log.
struct Ear {
  std::string name;
  // Not owned, and must outlive any broadcast that can reach this Ear. Several Ears share one
  // vector, so the order of its entries shows the order of the calls.
  std::vector<std::string>* heard;
  void OnScore(int value) { heard->push_back(name + ":" + std::to_string(value)); }
  void OnPing() { heard->push_back(name); }
};

using MessageBus = RunTest;

TEST_F(MessageBus, DeliversToEveryListenerInTheOrderAdded) {
  std::vector<std::string> heard;
  Ear a{"a", &heard}, b{"b", &heard};
  Messenger::AddListener(MSG_SCORE, {&a, &Ear::OnScore});
  Messenger::AddListener(MSG_SCORE, {&b, &Ear::OnScore});
  Messenger::Broadcast(MSG_SCORE, 7);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:7", "b:7"}));

  std::string moved;
  Messenger::AddListener(MSG_MOVE,
                         MsgCallback<int, int, std::string>([&](int x, int y, std::string who) {
                           moved = who + "@" + std::to_string(x) + "," + std::to_string(y);
                         }));
  Messenger::Broadcast(MSG_MOVE, 3, 4, std::string("miner"));
  EXPECT_EQ(moved, "miner@3,4");
}

TEST_F(MessageBus, MessagesWithoutListenersAreDropped) {
  EXPECT_NO_THROW(Messenger::Broadcast(MSG_PING));
  std::vector<std::string> heard;
  Ear a{"a", &heard};
  Messenger::AddListener(MSG_PING, {&a, &Ear::OnPing});
  // This callback is a new object, not the one that was added; the removal finds its match by
  // object and method.
  Messenger::RemoveListener(MSG_PING, {&a, &Ear::OnPing});
  EXPECT_NO_THROW(Messenger::Broadcast(MSG_PING));
  EXPECT_TRUE(heard.empty());
}

TEST_F(MessageBus, ListenersAreEqualBySameObjectAndMethod) {
  std::vector<std::string> heard;
  Ear a{"a", &heard}, b{"b", &heard};
  Messenger::AddListener(MSG_SCORE, {&a, &Ear::OnScore});
  Messenger::AddListener(MSG_SCORE, {&b, &Ear::OnScore});
  // The list is now a, b, a. Removing the last a leaves a, b; taking the first instead would log
  // b:1 before a:1, and taking both would log b:1 alone.
  Messenger::AddListener(MSG_SCORE, {&a, &Ear::OnScore});
  // Another object's listener is a different one; only the last-added equal one goes.
  Messenger::RemoveListener(MSG_SCORE, {&a, &Ear::OnScore});
  Messenger::Broadcast(MSG_SCORE, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:1"}));

  // A lambda is equal only to copies of itself.
  int lambda_calls = 0;
  MsgCallback<int> counter([&](int) { ++lambda_calls; });
  Messenger::AddListener(MSG_SCORE, counter);
  // Same source text but another closure, so nothing is removed and counter still hears the 2. The
  // later removal passes counter itself, so the 3 is not counted and the total stays at one.
  Messenger::RemoveListener(MSG_SCORE, MsgCallback<int>([&](int) { ++lambda_calls; }));
  Messenger::Broadcast(MSG_SCORE, 2);
  Messenger::RemoveListener(MSG_SCORE, counter);
  Messenger::Broadcast(MSG_SCORE, 3);
  EXPECT_EQ(lambda_calls, 1);
}

TEST_F(MessageBus, ListFixedWhenABroadcastBegins) {
  std::vector<std::string> heard;
  Ear second{"second", &heard};
  // Needs a name of its own because the first listener captures it by reference and removes it in
  // the middle of a broadcast.
  const MsgCallback<> second_listener(&second, &Ear::OnPing);
  Messenger::AddListener(MSG_PING, MsgCallback<>([&] {
                           heard.push_back("first");
                           Messenger::RemoveListener(MSG_PING, second_listener);
                         }));
  Messenger::AddListener(MSG_PING, second_listener);
  // The first round logs "first" and "second", although second was removed while it ran; the next
  // round finds only the first listener.
  Messenger::Broadcast(MSG_PING);
  Messenger::Broadcast(MSG_PING);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(MessageBus, AnExceptionFromAListenerEndsTheDelivery) {
  bool later_called = false;
  // Added before the other listener, because delivery follows the order of adding and only a later
  // listener can show that the round was cut short.
  Messenger::AddListener(MSG_PING, MsgCallback<>([] { throw std::runtime_error("boom"); }));
  Messenger::AddListener(MSG_PING, MsgCallback<>([&] { later_called = true; }));
  EXPECT_THROW(Messenger::Broadcast(MSG_PING), std::runtime_error);
  EXPECT_FALSE(later_called);
}

// Turns a missing exception into a plain text, so a call that wrongly succeeds shows up as a
// string mismatch. Exceptions of other types pass through to the caller.
std::string ListenerError(const std::function<void()>& action) {
  try {
    action();
  } catch (const Messenger::ListenerException& e) {
    return e.what();
  }
  return "no exception";
}

TEST_F(MessageBus, OneSignaturePerNameCheckedWhenRun) {
  std::vector<std::string> heard;
  Ear a{"a", &heard};
  // A string key carries no types, so the first listener sets the signature for the name, here one
  // int.
  Messenger::AddListener("MSG_PLAIN", MsgCallback<int>(&a, &Ear::OnScore));

  // Neither refused call may alter the list: the broadcast of 5 further down must still reach the
  // int listener exactly once.
  EXPECT_EQ(
      ListenerError([&] { Messenger::AddListener("MSG_PLAIN", MsgCallback<>(&a, &Ear::OnPing)); }),
      "Attempting to add listener with inconsistent signature for event type MSG_PLAIN. "
      "Current listeners have type MsgCallback<int> and listener being added has type "
      "MsgCallback");
  EXPECT_EQ(ListenerError(
                [&] { Messenger::RemoveListener("MSG_PLAIN", MsgCallback<>(&a, &Ear::OnPing)); }),
            "Attempting to remove listener with inconsistent signature for event type MSG_PLAIN. "
            "Current listeners have type MsgCallback<int> and listener being removed has type "
            "MsgCallback");
  try {
    // 2.5 makes this a double broadcast; the types must match exactly, and no conversion to int is
    // attempted.
    Messenger::Broadcast("MSG_PLAIN", 2.5);
    ADD_FAILURE() << "a double broadcast to int listeners went through";
  } catch (const Messenger::BroadcastException& e) {
    EXPECT_STREQ(e.what(),
                 "Broadcasting message \"MSG_PLAIN\" but listeners have a different signature "
                 "than the broadcaster.");
  }
  Messenger::Broadcast("MSG_PLAIN", 5);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:5"}));

  // Once its last listener is gone the name is free for another signature.
  Messenger::RemoveListener("MSG_PLAIN", MsgCallback<int>(&a, &Ear::OnScore));
  // The signature is right, but the name left the table with its last listener, so a second
  // removal is an error.
  EXPECT_EQ(ListenerError([&] {
              Messenger::RemoveListener("MSG_PLAIN", MsgCallback<int>(&a, &Ear::OnScore));
            }),
            "Attempting to remove listener for type \"MSG_PLAIN\" but Messenger doesn't know "
            "about this event type.");
  Messenger::AddListener("MSG_PLAIN", MsgCallback<>(&a, &Ear::OnPing));
  Messenger::Broadcast("MSG_PLAIN");
  EXPECT_EQ(heard.back(), "a");
}

TEST_F(MessageBus, RemovingAllDropsTheNameWithoutChecks) {
  int calls = 0;
  Messenger::AddListener(MSG_SCORE, MsgCallback<int>([&](int) { ++calls; }));
  Messenger::OnListenerRemovedAll(MSG_SCORE);
  // An unknown name is accepted silently here, whereas RemoveListener throws for one.
  Messenger::OnListenerRemovedAll("MSG_NEVER_ADDED");
  Messenger::Broadcast(MSG_SCORE, 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(MessageBus, KeepsAHelperNodeAcrossScenesUntilTheRunEnds) {
  engine::World world;
  int calls = 0;
  Messenger::AddListener(MSG_PING, MsgCallback<>([&] { ++calls; }));
  engine::Node* helper = world.FindByPath("MessengerHelper");
  ASSERT_NE(helper, nullptr);
  world.DestroySceneRoots();
  // Stepping the world gives a deferred destruction time to happen, so a helper that was only
  // marked for destruction would not pass the next check.
  world.Step(0.1f);
  EXPECT_NE(world.FindByPath("MessengerHelper"), nullptr);

  // A new run starts with an empty table.
  GameFrameWork::ResetForNewRun();
  world.Step(0.1f);
  EXPECT_EQ(world.FindByPath("MessengerHelper"), nullptr);
  Messenger::Broadcast(MSG_PING);
  // Nothing was broadcast before the reset, so zero shows that the listener went with the old
  // table.
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace framework_test
