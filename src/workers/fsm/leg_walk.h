#pragma once
// What every walk along a route shares: one straight leg on a timer, and the pre-turn that
// starts a heading turn so that it ends with the leg. The ground travel states use the pieces;
// the cart kinds' states stand on LegWalkState and tilt their cart or pig with SlopeTilt.
#include "engine/core/math.h"
#include "framework/cl_timer_between_value.h"
#include "workers/fsm/worker_machine.h"

namespace engine {
class Node;
}

namespace CollectLogic {
class CollectPathFragment;
}

namespace CollectLogic::Fsm {

// Leg progress at which a turn of `turnTime` seconds must start to end with the leg: 0 when the
// turn is longer than the leg.
float PreTurnRate(float turnTime, float legTime);
// How much faster than its own pace a turn must run to end with the leg.
float FixedRate(float turnTime, float progress, float legTime);
void StartLeg(Timer::clTimerBetweenValue& lerp, engine::Vec3 from, engine::Vec3 to, float time);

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
  // fragment's slope. With `log`, each start is written to the information log.
  void Check(float progress, float legTime, const engine::Node& tilted, float nextAngle, bool log);
  // Runs the pitch timer by `step` on `tilted`.
  void Update(float step, engine::Node& tilted);
};

}  // namespace CollectLogic::Fsm
