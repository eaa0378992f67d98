#pragma once
// The hand-cart kind's cycle: ready -> forward -> offGo (to the cart's parking point) ->
// offBack (to the mine without it) -> make -> on (back to the cart) -> back (home with it, out
// of sight near the end to hand in the load) -> forward ... Every leg is timed by its length
// over the forward route's; the walks out and home carry the move-speed buff, the side legs not.
#include "workers/fsm/leg_walk.h"
#include "workers/fsm/stroke_loop.h"

namespace CollectLogic {
class CollectWorkerHandCart;
}

namespace CollectLogic::Fsm {

inline constexpr const char* kOffGo = "offGo";
inline constexpr const char* kOffBack = "offBack";
inline constexpr const char* kOn = "on";

class WorkerStateHandCartReady : public WorkerStateBase {
 public:
  // The worker must be of the hand-cart kind.
  explicit WorkerStateHandCartReady(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;
  void OnExit(const FsmParas& pParas) override;

  bool isBorn = false;

 private:
  CollectWorkerHandCart* mHandCart;
};

class WorkerStateHandCartForward : public LegWalkState {
 public:
  explicit WorkerStateHandCartForward(WorkerMachine& machine);
  // With the resume flag it walks on where it stood.
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;
  void OnExit(const FsmParas& pParas) override;

  SlopeTilt tilt;

 private:
  void ResetLerp();
  // The leg to the work spot, turning toward the cart's parking point at its end.
  void ResetLerpForCartOff();
  CollectWorkerHandCart* mHandCart;
};

class WorkerStateHandCartOff : public LegWalkState {
 public:
  explicit WorkerStateHandCartOff(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  bool isCheckCartDownAnimation = false;

 private:
  CollectWorkerHandCart* mHandCart;
};

class WorkerStateHandCartOffBack : public LegWalkState {
 public:
  explicit WorkerStateHandCartOffBack(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

 private:
  CollectWorkerHandCart* mHandCart;
};

// The ground work at the mine, then back to the cart.
class WorkerStateHandCartMake : public CartWorkState {
 public:
  explicit WorkerStateHandCartMake(WorkerMachine& machine)
      : CartWorkState(machine, WorkerState::eHandCartWorkerMake, kOn) {}
};

class WorkerStateHandCartOn : public LegWalkState {
 public:
  explicit WorkerStateHandCartOn(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  bool isCheckCartDownAnimation = false;  // waiting for the cart-up clip

 private:
  CollectWorkerHandCart* mHandCart;
};

class WorkerStateHandCartBack : public LegWalkState {
 public:
  explicit WorkerStateHandCartBack(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;
  void OnExit(const FsmParas& pParas) override;

  SlopeTilt tilt;
  bool isRelaxing = false;
  float relaxTime = 0;
  bool isCheckForLastBack = false;

  static constexpr float kRelaxSeconds = 1;

 private:
  void ResetLerp();
  void ResetLerpForLast();
  void FinishSubmit();
  CollectWorkerHandCart* mHandCart;
};

}  // namespace CollectLogic::Fsm
