/*
 * Flies a butterfly from point to point of a ring, with hops, flapping speed and rests drawn at
 * random. Awake places it and prepares the first flight; Update then moves it, and on each arrival
 * FindNextPoint prepares the next flight before CheckPause decides whether to rest first. `lerp`
 * holds the current flight from curIndex to aimIndex. The pause steps share isPausing, which stops
 * the flight, and isCouldPause, which allows a rest at the next point.
 */
#include "mining/butter_fly_logic.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/extension.h"
#include "framework/shared_random.h"

namespace CollectLogic {
namespace {
constexpr std::string_view kFlyState = "move";
constexpr std::string_view kRestState = "idle";
// Flap-speed periods are drawn this far either side of their mean, and never shorter than the
// floor.
constexpr float kCoolTimeSpread = 2;
constexpr float kShortestCoolTime = 0.1f;

engine::Random& Draw() { return GameFrameWork::SharedRandom(); }
}  // namespace

// ---- The ring -----------------------------------------------------------------------------

void ButterFlyPath::Describe(engine::TypeBuilder<ButterFlyPath>& t) {
  t.Field("PathList", &ButterFlyPath::PathList);
}

// An index outside the ring or a point whose node is gone gives the world origin.
engine::Vec3 ButterFlyPath::GetPos(int index) const {
  if (index < 0 || index >= Count()) return engine::Vec3(0);
  const engine::Node* point = PathList[index].get();
  return point ? point->position() : engine::Vec3(0);
}

bool ButterFlyPath::CheckIsFixedPausePoint(int index) const {
  if (index < 0 || index >= Count()) return false;
  const engine::Node* point = PathList[index].get();
  return point && point->GetComponent<ButterFlyPausePoint>() != nullptr;
}

// ---- One butterfly ------------------------------------------------------------------------

void ButterFlyLogic::Describe(engine::TypeBuilder<ButterFlyLogic>& t) {
  t.Field("mPath", &ButterFlyLogic::mPath)
      .Field("awardIndex", &ButterFlyLogic::awardIndex)
      .Field("moveSpeed", &ButterFlyLogic::moveSpeed)
      .Field("floatRange", &ButterFlyLogic::floatRange)
      .Field("animationSpeed", &ButterFlyLogic::animationSpeed)
      .Field("animationSpeedRange", &ButterFlyLogic::animationSpeedRange)
      .Field("animationSpeedCoolTime", &ButterFlyLogic::animationSpeedCoolTime)
      .Field("isPause", &ButterFlyLogic::isPause)
      .Field("pauseMinTime", &ButterFlyLogic::pauseMinTime)
      .Field("pauseMaxTime", &ButterFlyLogic::pauseMaxTime)
      .Field("pauseCoolMinTime", &ButterFlyLogic::pauseCoolMinTime)
      .Field("pauseCoolMaxTime", &ButterFlyLogic::pauseCoolMaxTime);
}

// A ring without points counts as no ring: there is nowhere to fly.
bool ButterFlyLogic::HasPath() const {
  const ButterFlyPath* path = mPath.get();
  return path && path->Count() > 0;
}

void ButterFlyLogic::Awake() {
  mButterFlyObj = &node();
  mAmt = node().GetComponent<engine::Animator>();
  if (engine::Animator* animator = mAmt.get()) animator->speed = animationSpeed;
  lerp = Timer::clTimerBetweenValue(0.5f, engine::Vec3(0), engine::Vec3(0), false);
  // FindNextPoint draws hops from 1 up to floatRange, so a range below 1 would leave nothing to
  // draw from.
  if (floatRange <= 0) floatRange = 1;
  RandomBorn();
  if (engine::Animator* animator = mAmt.get()) animator->CrossFade(kFlyState, 0);
  if (isPause) StartPuaseTimer();
}

void ButterFlyLogic::RandomBorn() {
  if (!HasPath()) return;
  pathLength = mPath->Count();
  // An awardIndex of 0 or more fixes the starting point, cut to the last point of the ring; a
  // negative one draws it.
  curIndex = awardIndex >= 0 ? std::min(awardIndex, pathLength - 1) : Draw().Int(0, pathLength);
  mButterFlyObj->set_position(mPath->GetPos(curIndex));
  // The order matters: the flight starts from the position set above, and the turn needs the
  // aimIndex chosen here.
  FindNextPoint();
  TurnToNextPos();
  ResetCoolTime();
}

void ButterFlyLogic::FindNextPoint() {
  const int hop = Draw().Int(1, floatRange + 1);
  const bool forward = Draw().Int(0, 2) == 0;
  const int step = forward ? hop : -hop;
  // Wraps both ways round the ring: with 10 points, a step of -3 from point 1 gives -2, then 8.
  aimIndex = ((curIndex + step) % pathLength + pathLength) % pathLength;
  const engine::Vec3 from = mButterFlyObj->position();
  const engine::Vec3 to = mPath->GetPos(aimIndex);
  lerp.resetVector(from, to);
  // The time comes from the distance, so long and short hops fly equally fast. Update scales it by
  // the flapping rate: 6 units at moveSpeed 2 take 3 seconds, or 2 seconds at rate 1.5.
  lerp.resetTime(glm::length(to - from) / moveSpeed);
  lerp.reset();
  lerp.mbIsStarted = true;
}

void ButterFlyLogic::TurnToNextPos() {
  engine::Node& self = *mButterFlyObj;
  GameFrameWork::Extension::TurnDirectionByDir(self, mPath->GetPos(aimIndex) - self.position());
}

void ButterFlyLogic::ResetCoolTime() {
  // With a mean of 1 second the draw can fall between -1 and 3; the floor keeps the period
  // positive.
  curCoolTime = std::max(Draw().Float(animationSpeedCoolTime - kCoolTimeSpread,
                                      animationSpeedCoolTime + kCoolTimeSpread),
                         kShortestCoolTime);
  curAnimationSpeedRate =
      Draw().Float(animationSpeed - animationSpeedRange, animationSpeed + animationSpeedRange);
  if (engine::Animator* animator = mAmt.get()) animator->speed = curAnimationSpeedRate;
}

void ButterFlyLogic::CoolTimeUpdate(float dt) {
  curCoolTime -= dt;
  if (curCoolTime <= 0) ResetCoolTime();
}

void ButterFlyLogic::Update(float dt) {
  if (!HasPath()) return;
  // Runs before the isPausing test, so a butterfly whose rest ends in this update flies on at
  // once.
  if (isPause) PuaseUpdate(dt);
  if (isPausing) return;
  if (lerp.mbIsStarted) {
    mButterFlyObj->set_position(lerp.vRun(dt * curAnimationSpeedRate));
    if (lerp.isFinished()) {
      curIndex = aimIndex;
      FindNextPoint();
      // While it rests, the butterfly keeps facing the way it came; the turn to the next point
      // then waits for PuaseUpdate.
      if (!CheckPause()) TurnToNextPos();
    }
  }
  // Not reached during a rest, so the flapping period stands still until the flight resumes.
  CoolTimeUpdate(dt);
}

bool ButterFlyLogic::CheckPause() {
  if (!isPause) return false;
  // A fixed pause point causes a rest on every arrival, whatever the countdown says. Update has
  // already set curIndex to the point just reached.
  if (mPath->CheckIsFixedPausePoint(curIndex)) {
    BeginPause();
    return true;
  }
  if (isCouldPause) {
    BeginPause();
    isCouldPause = false;
    return true;
  }
  return false;
}

// The next flight is already prepared in `lerp` and stays untouched until isPausing is cleared.
void ButterFlyLogic::BeginPause() {
  if (engine::Animator* animator = mAmt.get()) animator->CrossFade(kRestState, 0);
  isPausing = true;
  curNeedPuaseTime = Draw().Float(pauseMinTime, pauseMaxTime);
}

// Counts down the rest while pausing, and otherwise the wait before a rest is allowed. When that
// wait runs out in mid-flight nothing stops yet: isCouldPause stays set until CheckPause sees it
// at the next point.
void ButterFlyLogic::PuaseUpdate(float Sectime) {
  if (isPausing) {
    curNeedPuaseTime -= Sectime;
    if (curNeedPuaseTime <= 0) {
      TurnToNextPos();
      EndPause();
    }
  } else if (!isCouldPause) {
    curPauseTimer -= Sectime;
    if (curPauseTimer <= 0) isCouldPause = true;
  }
}

void ButterFlyLogic::EndPause() {
  isPausing = false;
  if (engine::Animator* animator = mAmt.get()) animator->CrossFade(kFlyState, 0);
  // The wait for the next rest counts from the end of this one, and a permission left over from
  // before a fixed pause point is dropped.
  StartPuaseTimer();
}

void ButterFlyLogic::StartPuaseTimer() {
  curPauseTimer = Draw().Float(pauseCoolMinTime, pauseCoolMaxTime);
  isPausing = false;
  isCouldPause = false;
}

}  // namespace CollectLogic
