#pragma once
// The states that carry a worker between its route's start and its work spot: "ready" (born at
// the first point), "forward" (the walk out) and "back" (the walk home with the gold). The walk
// and its pre-turns are written once here; the boomer family uses them as they are, the flying
// family lifts the worker above the route line and climbs and descends on the way.
#include "engine/core/math.h"
#include "framework/cl_timer_between_value.h"
#include "workers/fsm/worker_machine.h"

namespace CollectLogic::Fsm {

class WorkerStateReady : public WorkerStateBase {
 public:
  explicit WorkerStateReady(WorkerMachine& machine)
      : WorkerStateReady(machine, WorkerState::eWorkerReady) {}
  void OnEnter(const FsmParas& pParas) override;
  // Starts the birth clip once, then waits until the current clip has played through.
  void Update(float pDeltaTime) override;
  void OnExit(const FsmParas& pParas) override;

  bool isBorn = false;

 protected:
  WorkerStateReady(WorkerMachine& machine, WorkerState state) : WorkerStateBase(machine, state) {}
};

// Walks the forward fragments 0 to n - 3 and then cuts straight from the begin of fragment
// n - 2 to the work spot on the last fragment, turning ahead of every corner so that the turn
// ends with the leg. The rest of a frame's step beyond a leg's end is not carried on.
class WorkerStateForward : public WorkerStateBase {
 public:
  explicit WorkerStateForward(WorkerMachine& machine)
      : WorkerStateForward(machine, WorkerState::eWorkerFoward) {}
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override { Walk(pDeltaTime); }
  void OnExit(const FsmParas& pParas) override;

  Timer::clTimerBetweenValue mLerp{0.5f, engine::Vec3(0), engine::Vec3(1), false};
  float DirRotateDistanceRate = 0;
  bool isPreChangeDir = false;
  float workerRotateFixedRate = 1;

 protected:
  WorkerStateForward(WorkerMachine& machine, WorkerState state) : WorkerStateBase(machine, state) {}
  // Leg 0 of a fresh trip.
  void StartTrip();
  void ResetLerp();
  // Pre-turn, turning and the leg; at the work spot the change to "make".
  void Walk(float dt);
  // World units above the route line at which the worker is shown.
  virtual float Lift() const { return 0; }

  float mLegTime = 0;
};

// Walks from the work spot to back node 1, then the back fragments home. At the last back node
// it may take another route, delivers its gold and rests a second; the closing leg then runs
// to the first point, where the next trip out starts.
class WorkerStateBack : public WorkerStateBase {
 public:
  // The worker must be of the ground family.
  explicit WorkerStateBack(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override { Walk(pDeltaTime); }
  void OnExit(const FsmParas& pParas) override;

  Timer::clTimerBetweenValue mLerp{0.5f, engine::Vec3(0), engine::Vec3(1), false};
  float DirRotateDistanceRate = 0;
  bool isPreChangeDir = false;
  float workerRotateFixedRate = 1;
  bool isRelaxing = false;
  float relaxTime = 0;

  static constexpr float kRelaxSeconds = 1;

 protected:
  // No check of the family: the boomer and flying back states make their own.
  WorkerStateBack(WorkerMachine& machine, WorkerState state) : WorkerStateBase(machine, state) {}
  // Leg 0 of a fresh trip, from `from` (on the route line) to the end of the first back leg.
  void StartTrip(engine::Vec3 from);
  void ResetLerp();
  void Walk(float dt);
  void FinishSubmit();
  // Through the rest the worker stands in its kind's own standing clip, where it has one (a
  // flyer has none and keeps flying), and walks on in its walk clip after it.
  void StandForRest();
  void EndRest();
  virtual float Lift() const { return 0; }
  // Runs after each leg from index 1 on has been set up.
  virtual void OnLegStarted() {}

  float mLegTime = 0;
  engine::Vec3 mRoutePoint{0};  // where on the route line it was last placed
  bool mStanding = false;       // in the standing clip for the rest
};

// The boomer family's travel states: the ground ones under their own ids.
class WorkerStatBoomerReady : public WorkerStateReady {
 public:
  explicit WorkerStatBoomerReady(WorkerMachine& machine)
      : WorkerStateReady(machine, WorkerState::eBoomerReady) {}
};

class WorkerStatBoomerForward : public WorkerStateForward {
 public:
  explicit WorkerStatBoomerForward(WorkerMachine& machine)
      : WorkerStateForward(machine, WorkerState::eBoomerForward) {}
};

class WorkerStatBoomerBack : public WorkerStateBack {
 public:
  // The worker must be of the boomer family.
  explicit WorkerStatBoomerBack(WorkerMachine& machine);
};

// The flying family: no run effect; a height drawn for every trip, climbed to in the first
// second out and left near the end of the way home; a glowing trail while it flies.
class WorkerStateWitchReady : public WorkerStateReady {
 public:
  explicit WorkerStateWitchReady(WorkerMachine& machine)
      : WorkerStateReady(machine, WorkerState::eWitchReady) {}
  void OnEnter(const FsmParas& pParas) override;
};

class WorkerStateWitchForward : public WorkerStateForward {
 public:
  // The worker must be of the flying family.
  explicit WorkerStateWitchForward(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  Timer::clTimerBetweenValue mHeightLerp{1.0f, 0.0f, 1.0f, false};
  float mCurHeight = 0;

 protected:
  float Lift() const override { return mCurHeight; }
};

class WorkerStateWitchBack : public WorkerStateBack {
 public:
  // The worker must be of the flying family.
  explicit WorkerStateWitchBack(WorkerMachine& machine);
  void Init(const FsmParas& pParas) override;
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  Timer::clTimerBetweenValue mHeightLerp{1.0f, 0.0f, 1.0f, false};
  float mCurHeight = 0;

 protected:
  float Lift() const override { return mCurHeight; }
  // From the third-last back leg on it comes down and the trail goes out.
  void OnLegStarted() override;
};

}  // namespace CollectLogic::Fsm
