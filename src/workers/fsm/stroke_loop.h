#pragma once
// What every work state at the mine shares: the work plans, the chest draw, the leaving step and
// the two stroke loops. A stroke is one play of "work1" followed by one of "work2"; the loop
// follows them by the clips' progress, not by the time step, so the move-speed buff does not
// shorten the work and the scene rate does (through the clip speed).
#include <array>

#include "workers/fsm/worker_machine.h"

namespace CollectLogic::Fsm {

class WorkerStateWorkBase : public WorkerStateBase {
 public:
  std::array<int, 3> limitList{};  // finished "work1" plays at which ore levels 1, 2, 3 come
  int curIndex = 0;
  int curLevel = 0;
  float ProductTime = 0;
  int theoryPlayCountInt = 0;  // N, the strokes of this stop
  float speedRate = 1;
  bool isCheckWork1 = false;
  bool isCheckWork2 = false;
  float curTime = 0;
  bool isCreateChestBox = false;
  int ChestBoxType = 0;

  static constexpr const char* kWork1 = "work1";
  static constexpr const char* kWork2 = "work2";
  static constexpr float kCrossFade = 0.2f;

 protected:
  WorkerStateWorkBase(WorkerMachine& machine, WorkerState state)
      : WorkerStateBase(machine, state) {}

  // N is the multiple of 3 nearest to the work time over one stroke, at least 3; the clips are
  // sped so that the N strokes take the work time at scene rate 1. Cross-fades to "work1".
  void BeginThreeLevelPlan();
  // N as the state holds it; no ore levels. Cross-fades to "work1", then draws the chest.
  void BeginFixedCountPlan();
  // The chest of this stop, 0 for none.
  void DrawChest();
  // To "back", then the drawn chest, placed once the worker has turned to leave.
  void LeaveToBack();
  // To "back" without placing a chest.
  void ChangeToBack();

  // The three-level loop: ore levels at limitList, the drawn chest at level 2 when
  // `chestAtLevelTwo`. True on the frame the "work2" after level 3 has ended.
  bool LevelledStrokeUpdate(bool chestAtLevelTwo);
  // The fixed-count loop of N strokes. True on the frame the last "work2" has ended.
  bool CountedStrokeUpdate();

  // Hooks of the loops.
  virtual void OnWork1Ended() {}      // fixed count: after the stroke is counted and heard
  virtual void OnWork1Restarted() {}  // both: "work1" has started again
  virtual float Work2SpeedFactor() const { return 1; }
  // The scene rate in the clip speeds; the cart kinds play their strokes at speedRate alone.
  virtual float ClipSceneRate() const;
  // Seconds of the whole stop: the kind's production time under the work-time and transport
  // buffs.
  virtual float WorkTime() const;
  // Whether each stroke is heard.
  virtual bool HearsStrokes() const { return true; }

  float StrokeSpeed() const;
  void AwaitWork1() {
    isCheckWork1 = true;
    isCheckWork2 = false;
  }
  void AwaitWork2() {
    isCheckWork1 = false;
    isCheckWork2 = true;
  }
  void ClearAwaits() { isCheckWork1 = isCheckWork2 = false; }

 private:
  void FitSpeed(float strokeLength);
};

// The cart kinds' work at the mine: the three-level loop with the chest at level two, its strokes
// at their own speed whatever the scene rate, and then on to `next`.
class CartWorkState : public WorkerStateWorkBase {
 public:
  void OnEnter(const FsmParas& pParas) override;
  void Update(float pDeltaTime) override;

 protected:
  CartWorkState(WorkerMachine& machine, WorkerState state, const char* next)
      : WorkerStateWorkBase(machine, state), mNext(next) {}
  float ClipSceneRate() const override { return 1; }

 private:
  const char* mNext;
};

}  // namespace CollectLogic::Fsm
