/*
 * Runs the walking kinds' stop at the mine: a stroke plan is started, polled in Update and, when
 * done, followed by the way back. The argument of LevelledStrokeUpdate and the way of leaving
 * belong together: true goes with ChangeToBack, false with LeaveToBack, since the chest is placed
 * either during the strokes or on leaving. Changing one of the two alone would upset that.
 */
#include "workers/fsm/ground_work_states.h"

#include <stdexcept>

#include "workers/collect_worker_families.h"

namespace CollectLogic::Fsm {

void WorkerStateMake::OnEnter(const FsmParas& pParas) {
  BeginThreeLevelPlan();
  DrawChest();
}

void WorkerStateMake::Update(float pDeltaTime) {
  if (LevelledStrokeUpdate(true)) ChangeToBack();
}

void WorkerStateFireMake::OnEnter(const FsmParas& pParas) {
  BeginThreeLevelPlan();
  DrawChest();
  mWorker->PlaySpeWorkEffect();
}

void WorkerStateFireMake::Update(float pDeltaTime) {
  if (!LevelledStrokeUpdate(false)) return;
  mWorker->StopSpeWorkEffect();
  LeaveToBack();
}

void WorkerStateClownMake::OnEnter(const FsmParas& pParas) {
  mWorker->PlayCrossFade(kEnterClip, mWorker->SceneRate(), 0, kCrossFade);
  ClearAwaits();
  isBeginEnter = true;
}

// True while the flourish has the turn, including the frame in which it ends, so the strokes are
// first updated one call later.
bool WorkerStateClownMake::EnterExitUpdate() {
  if (!isBeginEnter) return false;
  if (mWorker->CheckCurAnimationIsFinishByStateName(kEnterClip)) {
    isBeginEnter = false;
    BeginThreeLevelPlan();
    DrawChest();
  }
  return true;
}

void WorkerStateClownMake::Update(float pDeltaTime) {
  if (EnterExitUpdate()) return;
  if (LevelledStrokeUpdate(false)) LeaveToBack();
}

void WorkerStateGreenMake::Update(float pDeltaTime) {
  if (!CountedStrokeUpdate()) return;
  LeaveToBack();
  mWorker->StopSpeWorkEffect();
}

void WorkerStateGreenMake::OnWork1Ended() { mWorker->PlaySpeWorkEffect(); }

WorkerStatBoomerMake::WorkerStatBoomerMake(WorkerMachine& machine)
    : WorkerStateWorkBase(machine, WorkerState::eBoomerMake),
      mNormal(dynamic_cast<CollectWorkerBoomer*>(mWorker)) {
  if (mNormal == nullptr) throw std::logic_error("WorkerStatBoomerMake is for the boomer family");
}

void WorkerStatBoomerMake::OnEnter(const FsmParas& pParas) {
  BeginThreeLevelPlan();
  isCreateBoomEffect = false;
  mNormal->ResetBoom();
  DrawChest();
}

void WorkerStatBoomerMake::Update(float pDeltaTime) {
  // The flag keeps the blast to one a stroke, as the frames from 0.98 to the clip's end could all
  // pass the rate test. This comes before the stroke update, which may restart "work1" and clear
  // the flag.
  if (isCheckWork1 && !isCreateBoomEffect &&
      mWorker->CheckCurAnimaionIsFinishByStateNameWithRate(kWork1, kBoomRate)) {
    isCreateBoomEffect = true;
    mNormal->CreateBoom();
  }
  if (LevelledStrokeUpdate(true)) ChangeToBack();
}

void WorkerStatBoomerMake::OnWork1Restarted() {
  // Without this, just the first stroke of a stop would have its blast.
  isCreateBoomEffect = false;
  mNormal->ResetBoom();
}

}  // namespace CollectLogic::Fsm
