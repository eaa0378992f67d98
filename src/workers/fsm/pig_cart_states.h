#pragma once
// The pig-cart kind's two machines. The miner: ready -> forward (stands at the mine until the
// pig is parked) -> make -> back (waits at the last back node for the pig) -> forward ... The
// pig: ready -> forward (from its birth point the first time, from the route's first point after
// that) -> parked at the pause point -> back (waits at the last back node for the miner) ->
// forward ... Each hands the other on only while the other stands in the state it waits in, so
// a recall, a rebirth or a change of route at any moment leaves neither waiting for ever.
#include "workers/fsm/leg_walk.h"
#include "workers/fsm/stroke_loop.h"

namespace CollectLogic {
class CollectWorkerPigCart;
}

namespace CollectLogic::Fsm {

class WorkerStatePigCartReady : public WorkerStateBase {
 public:
  // The worker must be of the pig-cart kind.
  explicit WorkerStatePigCartReady(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;
  void OnExit(const FsmParas& pParas) override;

  bool isBorn = false;

 private:
  CollectWorkerPigCart* mPigCart;
};

class WorkerStatePigCartForward : public LegWalkState {
 public:
  explicit WorkerStatePigCartForward(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;
  void OnExit(const FsmParas& pParas) override;

  // The miner has walked its last leg out and stands at the mine.
  bool IsStanding() const;

 private:
  void ResetLerp();
  CollectWorkerPigCart* mPigCart;
};

class WorkerStatePigCartMake : public CartWorkState {
 public:
  explicit WorkerStatePigCartMake(WorkerMachine& machine)
      : CartWorkState(machine, WorkerState::ePigCartHumanMake, kBack) {}
};

class WorkerStatePigCartBack : public LegWalkState {
 public:
  explicit WorkerStatePigCartBack(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;
  void OnExit(const FsmParas& pParas) override;
  // The leg of back fragment mCurPathFragmentIndex; on the closing one the miner waits.
  void ResetLerp();

  bool isRelaxing = false;

 private:
  CollectWorkerPigCart* mPigCart;
};

class WorkerStatePigToolReady : public WorkerStateBase {
 public:
  explicit WorkerStatePigToolReady(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  bool isBorn = false;

 private:
  CollectWorkerPigCart* mPigCart;
};

// Takes one bool: true for the first trip, from the pig's birth point.
class WorkerStatePigToolForward : public LegWalkState {
 public:
  explicit WorkerStatePigToolForward(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  SlopeTilt tilt;
  bool isLast = false;
  // At the pause point while the miner was still on its way: the miner starts work on arrival.
  bool isParked = false;

 private:
  void FirstResetLerp();
  void SecondResetLerp();
  void ResetLerp();
  void PauseResetLerp();
  CollectWorkerPigCart* mPigCart;
};

class WorkerStatePigToolBack : public LegWalkState {
 public:
  explicit WorkerStatePigToolBack(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  // Whether the pig has not yet set off on its closing leg: until then the pair may change route.
  bool BeforeClosingLeg() const;

  SlopeTilt tilt;
  bool isRelaxing = false;

 private:
  void ResetLerp();
  CollectWorkerPigCart* mPigCart;
};

}  // namespace CollectLogic::Fsm
