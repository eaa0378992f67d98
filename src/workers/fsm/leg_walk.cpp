/*
 * Runs one straight leg of a route on a timer and keeps heading and pitch changes in step with it.
 * BeginLeg sets the leg's time and clears the pre-turn, AimPreTurn then works from that time, and
 * PreTurnDue tells when the turn must start. SlopeTilt runs beside it: Arm raises flags, Check
 * turns a due flag into a pitch timer, and Update plays that timer on the node.
 */
#include "workers/fsm/leg_walk.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/extension.h"
#include "workers/collect_path.h"
#include "workers/collect_worker_base.h"

namespace CollectLogic::Fsm {

float PreTurnRate(float turnTime, float legTime) {
  // A 0.5 s turn on a 2 s leg gives 0.75, so it starts with a quarter of the leg left. A leg that
  // takes no time gives 0 before the division is reached.
  if (legTime <= 0 || turnTime > legTime) return 0;
  return 1 - turnTime / legTime;
}

float FixedRate(float turnTime, float progress, float legTime) {
  const float remaining = (1 - progress) * legTime;
  // A 0.6 s turn with 0.4 s of leg left runs at 1.5; a turn that fits is not slowed down. With
  // nothing left the rate is 1, which avoids dividing by zero.
  return turnTime > remaining && remaining > 0 ? turnTime / remaining : 1;
}

void StartLeg(Timer::clTimerBetweenValue& lerp, engine::Vec3 from, engine::Vec3 to, float time) {
  lerp.resetVector(from, to);
  lerp.resetTime(time);
  lerp.reset();
  lerp.mbIsStarted = true;
}

float NextSlope(const CollectPath& path, int i, bool back) {
  const int count = back ? path.GetBackFragmentCount() : path.GetFragmentCount();
  // An index of -1, as the pig has on its first leg, yields fragment 0.
  if (i + 1 < 0 || i + 1 >= count) return 0;
  return (back ? path.GetBackFragment(i + 1) : path.GetFragment(i + 1)).mAngle;
}

void LegWalkState::BeginLeg(const CollectPathFragment& leg) {
  const CollectPath& path = *mWorker->OnPath();
  mLegTime = path.Distance() > 0 ? leg.mDistance / path.Distance() * mWorker->mMoveTime() : 0;
  StartLeg(mLerp, leg.mBeginNode, leg.mEndNode, mLegTime);
  isPreChangeDir = false;
  DirRotateDistanceRate = 0;
}

void LegWalkState::AimPreTurn(float angle, float turnSpeed) {
  DirRotateDistanceRate = PreTurnRate(std::abs(angle) / turnSpeed, mLegTime);
}

bool LegWalkState::PreTurnDue() {
  if (isPreChangeDir || Progress() < DirRotateDistanceRate) return false;
  isPreChangeDir = true;
  return true;
}

bool LegWalkState::StepLeg(float step, SlopeTilt* tilt, engine::Node* tilted, float nextSlope) {
  return StepLeg(
      step, [this](engine::Vec3 at) { mWorker->SetPostion(at); }, tilt, tilted, nextSlope);
}

bool LegWalkState::Advance(float step, engine::Vec3& at) {
  if (!LegRunning()) return false;
  at = mLerp.vRun(step);
  return true;
}

namespace {

// 350 degrees becomes -10, so levelling out turns 10 degrees instead of sweeping back through 350.
float Wrapped(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

void StartPitch(SlopeTilt& tilt, float legTime, float progress, float from, float to) {
  tilt.mLerpForRotate.resetFloat(from, to);
  // Only the rest of the leg is available: from progress 0.75 of a 2 s leg the pitch takes 0.5 s.
  tilt.mLerpForRotate.resetTime((1 - progress) * legTime);
  tilt.mLerpForRotate.reset();
  tilt.mLerpForRotate.mbIsStarted = true;
}

void LogStart(bool log, const char* what, float from, float to) {
  if (log) {
    engine::LogInfo(std::string(what) + " begin:" + std::to_string(from) +
                    " end:" + std::to_string(to));
  }
}

}  // namespace

void SlopeTilt::Arm(const CollectPathFragment& current, const CollectPathFragment* next) {
  if (current.mType == PathFragmentType::MoveDown) isDowning = true;
  if (current.mType == PathFragmentType::MoveUp) isUping = true;
  if (next == nullptr) return;
  const bool down = next->mType == PathFragmentType::MoveDown;
  const bool up = next->mType == PathFragmentType::MoveUp;
  if (down) isPreDowning = true;
  if (up) isPreUping = true;
  if (down || up) {
    // Both rates stay until another slope comes next, so a slope followed by a flat leg levels out
    // at the resume rate stored one leg earlier.
    preRate = next->mHandCartPreRate;
    resumeRate = next->mHandCartResumeRate;
  }
}

// Each flag is lowered as it fires, so a change starts once. The blocks share one timer: when
// levelling and a pre-tilt fall due together, the later block wins.
void SlopeTilt::Check(float progress, float legTime, const engine::Node& tilted, float nextAngle) {
  const bool log = logStarts;
  const float x = tilted.local_euler_angles().x;
  if (isUping && progress >= resumeRate) {
    isUping = false;
    StartPitch(*this, legTime, progress, Wrapped(x), 0);
    LogStart(log, "isUping:", Wrapped(x), 0);
  }
  if (isDowning && progress >= resumeRate) {
    isDowning = false;
    StartPitch(*this, legTime, progress, x, 0);
    LogStart(log, "isDowning:", x, 0);
  }
  if (isPreUping && progress >= preRate) {
    isPreUping = false;
    StartPitch(*this, legTime, progress, x, nextAngle);
    LogStart(log, "isPreUping:", x, nextAngle);
  }
  if (isPreDowning && progress >= preRate) {
    isPreDowning = false;
    StartPitch(*this, legTime, progress, x, nextAngle);
    LogStart(log, "isPreDowning:", x, nextAngle);
  }
}

void SlopeTilt::Update(float step, engine::Node& tilted) {
  if (!mLerpForRotate.mbIsStarted) return;
  GameFrameWork::Extension::SetLocalRotateX(tilted, mLerpForRotate.fRun(step));
  if (mLerpForRotate.isFinished()) mLerpForRotate.mbIsStarted = false;
}

}  // namespace CollectLogic::Fsm
