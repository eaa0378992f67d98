#pragma once
// The work states of the walking kinds at the mine. The plain one reaches three ore levels and
// places its drawn chest at the second; the fire, clown and poison kinds place it as they leave,
// and the boomer blows up its bomb once in every stroke.
#include "workers/fsm/stroke_loop.h"

namespace CollectLogic {
class CollectWorkerBoomer;
}

namespace CollectLogic::Fsm {

class WorkerStateMake : public WorkerStateWorkBase {
 public:
  explicit WorkerStateMake(WorkerMachine& machine)
      : WorkerStateWorkBase(machine, WorkerState::eWorkerMake) {}
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;
};

// Kind 17: its fire burns through the whole stop.
class WorkerStateFireMake : public WorkerStateWorkBase {
 public:
  explicit WorkerStateFireMake(WorkerMachine& machine)
      : WorkerStateWorkBase(machine, WorkerState::eWorkerMake) {}
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;
};

// Kind 19: a flourish ("work") before the strokes; the chest is drawn only after it.
class WorkerStateClownMake : public WorkerStateWorkBase {
 public:
  explicit WorkerStateClownMake(WorkerMachine& machine)
      : WorkerStateWorkBase(machine, WorkerState::eClownMake) {}
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  bool isBeginEnter = false;
  static constexpr const char* kEnterClip = "work";

 private:
  bool EnterExitUpdate();
};

// Kind 5: three strokes whatever the clips, a puff of poison at the end of each "work1".
class WorkerStateGreenMake : public WorkerStateWorkBase {
 public:
  explicit WorkerStateGreenMake(WorkerMachine& machine)
      : WorkerStateWorkBase(machine, WorkerState::eGreenMake) {
    theoryPlayCountInt = 3;
  }
  void OnEnter(const FsmParas& pParas) override { BeginFixedCountPlan(); }
  void Update(float pDeltaTime) override;

 protected:
  void OnWork1Ended() override;
};

// Kind 14: the bomb is in hand at the start of every "work1" and goes off at 0.98 of it.
class WorkerStatBoomerMake : public WorkerStateWorkBase {
 public:
  // The worker must be of the boomer family.
  explicit WorkerStatBoomerMake(WorkerMachine& machine);
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

  bool isCreateBoomEffect = false;
  static constexpr float kBoomRate = 0.98f;

 protected:
  void OnWork1Restarted() override;

 private:
  CollectWorkerBoomer* mNormal;
};

}  // namespace CollectLogic::Fsm
