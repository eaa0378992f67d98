/*
 * Checks that Single hands out one instance per type and that ResetForNewRun destroys the
 * instances, last made first, with a shared list filled by the managers' destructors as the record
 * of that order.
 */
#include "framework/single.h"

#include <string>
#include <vector>

#include "run_fixture.h"

namespace framework_test {
namespace {

std::vector<std::string> g_destroyed;

class CountingManager : public GameFrameWork::BaseManager<CountingManager> {
 public:
  ~CountingManager() override { g_destroyed.push_back("counting"); }
  bool Init() override {
    ++inits;
    return true;
  }
  int inits = 0;
};

class OtherManager : public GameFrameWork::BaseManager<OtherManager> {
 public:
  ~OtherManager() override { g_destroyed.push_back("other"); }
};

using Single = RunTest;

TEST_F(Single, OneInstancePerTypeMadeWithoutInit) {
  CountingManager& first = GameFrameWork::Single<CountingManager>::m_Instance();
  EXPECT_EQ(&first, &GameFrameWork::Single<CountingManager>::m_Instance());
  EXPECT_NE(static_cast<void*>(&first),
            static_cast<void*>(&GameFrameWork::Single<OtherManager>::m_Instance()));
  EXPECT_EQ(first.inits, 0);
  EXPECT_TRUE(first.Exit());
}

TEST_F(Single, EndOfRunDestroysInReverseOrderAndTheNextRunStartsFresh) {
  // The list outlives a test, so names pushed by managers destroyed earlier would break the exact
  // comparison below.
  g_destroyed.clear();
  GameFrameWork::Single<CountingManager>::m_Instance().Init();
  GameFrameWork::Single<OtherManager>::m_Instance();
  GameFrameWork::ResetForNewRun();
  EXPECT_EQ(g_destroyed, (std::vector<std::string>{"other", "counting"}));
  // Has to come before the next m_Instance call, which makes a new instance and would end the null
  // answer.
  EXPECT_EQ(GameFrameWork::FindRunInstance<CountingManager>(), nullptr);
  EXPECT_EQ(GameFrameWork::Single<CountingManager>::m_Instance().inits, 0);
}

}  // namespace
}  // namespace framework_test
