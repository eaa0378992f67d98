#pragma once
// The frame's timer service: timed tasks grouped by an integer track. Nothing in the game adds a
// task, so it stays idle; the scene start-up initialises it and the main loop updates it.
#include <functional>
#include <map>
#include <vector>

#include "framework/single.h"

namespace Timer {

// One timed task: once after its interval, once per cool-down, or every interval.
struct TimeTask {
  enum class Kind { Once, CoolDown, Repeat };
  Kind kind = Kind::Once;
  float interval = 0;  // seconds
  std::function<void()> action;
};

class TimeTaskManager : public GameFrameWork::BaseManager<TimeTaskManager> {
 public:
  // An empty track map; the service does not run.
  bool Init() override;
  // Returns at once while the service does not run, which is always.
  void Update(float SecTime) override;

  bool mIsNormalRun = false;

 private:
  std::map<int, std::vector<TimeTask>> mTrackList;
};

}  // namespace Timer
