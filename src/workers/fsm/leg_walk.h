#pragma once
// What every walk along a route shares: one straight leg on a timer, and the pre-turn that
// starts a heading turn so that it ends with the leg. The ground travel states use the pieces;
// the cart kinds' states stand on LegWalkState and tilt their cart or pig with SlopeTilt.
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "framework/cl_timer_between_value.h"
#include "workers/fsm/worker_machine.h"

namespace engine {
class Node;
}

namespace CollectLogic {
class CollectPath;
class CollectPathFragment;
class CollectWorkerBase;
}  // namespace CollectLogic

namespace CollectLogic::Fsm {

// Leg progress at which a turn of `turnTime` seconds must start to end with the leg: 0 when the
// turn is longer than the leg.
float PreTurnRate(float turnTime, float legTime);
// How much faster than its own pace a turn must run to end with the leg.
float FixedRate(float turnTime, float progress, float legTime);
void StartLeg(Timer::clTimerBetweenValue& lerp, engine::Vec3 from, engine::Vec3 to, float time);
// The slope of the fragment after `i` on the way out, or home with `back`; 0 outside the route.
float NextSlope(const CollectPath& path, int i, bool back);

// `worker` as the kind a state is written for; a worker of another kind is a logic error.
template <class Kind>
Kind* WorkerOfKind(CollectWorkerBase* worker, const char* state, const char* kind) {
  auto* of = dynamic_cast<Kind*>(worker);
  if (of == nullptr) {
    throw std::logic_error(std::string("The state ") + state + " is for the " + kind + " kind");
  }
  return of;
}

struct SlopeTilt;

class LegWalkState : public WorkerStateBase {
 public:
  Timer::clTimerBetweenValue mLerp{0.5f, engine::Vec3(0), engine::Vec3(1), false};
  float DirRotateDistanceRate = 0;
  bool isPreChangeDir = false;
  float workerRotateFixedRate = 1;

  // Progress of the current leg, 0 to 1.
  float Progress() const { return mLerp.getRate(); }
  float LegTime() const { return mLegTime; }

 protected:
  LegWalkState(WorkerMachine& machine, WorkerState state) : WorkerStateBase(machine, state) {}

  // The leg along `leg`, timed as the cart kinds time every leg: its length over the forward
  // route's length of the move time. A pre-turn is armed again, at rate 0 until aimed.
  void BeginLeg(const CollectPathFragment& leg);
  // The pre-turn of this leg, for a turn of `angle` degrees at `turnSpeed` degrees a second.
  void AimPreTurn(float angle, float turnSpeed);
  // True once per leg, on the frame its progress reaches the pre-turn rate.
  bool PreTurnDue();
  // After the turn began: how fast it must run to end with the leg.
  void FitTurn(float turnDuration) {
    workerRotateFixedRate = FixedRate(turnDuration, Progress(), mLegTime);
  }
  // Advances the leg by `step`; false when it had already ended. `at` is the point reached.
  bool Advance(float step, engine::Vec3& at);
  bool LegRunning() const { return mLerp.mbIsStarted && !mLerp.isFinished(); }
  // One frame of the leg: `place(point)` puts the body where the leg has reached. A body that
  // tilts runs its pitch and, unless `checkTilt` is off, starts the pitch change its progress
  // has reached toward `nextSlope`. True on the frame the leg ends.
  template <class Place>
  bool StepLeg(float step, Place place, SlopeTilt* tilt = nullptr, engine::Node* tilted = nullptr,
               float nextSlope = 0, bool checkTilt = true);
  // The same for the worker's own body.
  bool StepLeg(float step, SlopeTilt* tilt = nullptr, engine::Node* tilted = nullptr,
               float nextSlope = 0);

  float mLegTime = 0;
};

// The pitch of a cart or a pig on the slopes of its route: armed when a leg begins, started by
// the leg's progress, and run by the pitch timer on the tilted node's local X angle.
struct SlopeTilt {
  Timer::clTimerBetweenValue mLerpForRotate{0.5f, 0.0f, 1.0f, false};
  bool isUping = false;
  bool isDowning = false;
  bool isPreUping = false;
  bool isPreDowning = false;
  float preRate = 0;
  float resumeRate = 0;

  void Clear() { isUping = isDowning = isPreUping = isPreDowning = false; }
  // The current leg's slope, and the next one's when there is a next leg to tilt into.
  void Arm(const CollectPathFragment& current, const CollectPathFragment* next);
  // Starts the pitch change that the leg's progress has reached; `nextAngle` is the next
  // fragment's slope.
  void Check(float progress, float legTime, const engine::Node& tilted, float nextAngle);
  // Runs the pitch timer by `step` on `tilted`.
  void Update(float step, engine::Node& tilted);

  bool logStarts = false;  // each pitch change started goes to the information log
};

template <class Place>
bool LegWalkState::StepLeg(float step, Place place, SlopeTilt* tilt, engine::Node* tilted,
                           float nextSlope, bool checkTilt) {
  if (tilt && tilted) tilt->Update(step, *tilted);
  engine::Vec3 at;
  if (!Advance(step, at)) return false;
  place(at);
  if (tilt && tilted && checkTilt) tilt->Check(Progress(), mLegTime, *tilted, nextSlope);
  return mLerp.isFinished();
}

}  // namespace CollectLogic::Fsm
