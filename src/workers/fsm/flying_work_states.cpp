/*
 * Runs the flying kinds' stop at the work spot on top of the stroke plans of WorkerStateWorkBase.
 * Update is a poll: flags decide whether an entry clip, the strokes or an exit clip has the turn,
 * and the strokes' update reports when the plan is done. Special effects hang on moments of the
 * clips: a point within "work1", its end, or the end of the entry clip. The states that use such
 * effects stop them as they leave.
 */
#include "workers/fsm/flying_work_states.h"

#include "workers/collect_worker_base.h"

namespace CollectLogic::Fsm {

namespace {
constexpr float kListenRate = 0.4f;  // of "work1", where the sparks and bolts fly
constexpr int kPixie = 6;
constexpr int kStormCaller = 12;
}  // namespace

// --- kind 7

WorkerStateWitchMake::WorkerStateWitchMake(WorkerMachine& machine)
    : WorkerStateWorkBase(machine, WorkerState::eWitchMake) {}

void WorkerStateWitchMake::OnEnter(const FsmParas& pParas) {
  isBeginEnter = false;
  isBeginExit = false;
  mWorker->CloseTrail();
  mWorker->PlayCrossFade(kEnterClip, mWorker->SceneRate(), 0, kCrossFade);
  isBeginEnter = true;
}

// True while an entry or exit clip has the turn, which keeps Update away from the strokes. The
// frame in which a clip ends still returns true, so the first stroke update comes one call later.
bool WorkerStateWitchMake::EnterExitUpdate() {
  if (isBeginEnter) {
    if (mWorker->CheckCurAnimationIsFinishByStateName(kEnterClip)) {
      isBeginEnter = false;
      BeginThreeLevelPlan();
      DrawChest();
    }
    return true;
  }
  if (isBeginExit) {
    if (mWorker->CheckCurAnimationIsFinishByStateName(kExitClip)) {
      isBeginExit = false;
      LeaveToBack();
    }
    return true;
  }
  return false;
}

void WorkerStateWitchMake::BeginExit() {
  mWorker->PlayCrossFade(kExitClip, mWorker->SceneRate(), 0, kCrossFade);
  isBeginExit = true;
}

void WorkerStateWitchMake::Update(float pDeltaTime) {
  if (EnterExitUpdate()) return;
  if (LevelledStrokeUpdate(false)) {
    // From here isBeginExit holds the strokes off, and LeaveToBack waits in EnterExitUpdate for
    // the end of the exit clip.
    BeginExit();
    ClearAwaits();
  }
}

// --- kinds 6 and 12

WorkerStateWitchMake2::WorkerStateWitchMake2(WorkerMachine& machine)
    : WorkerStateWorkBase(machine, WorkerState::eWitchMake2) {
  theoryPlayCountInt = 3;
}

void WorkerStateWitchMake2::OnEnter(const FsmParas& pParas) {
  mWorker->SpeEffectListenReset();
  mWorker->CloseTrail();
  BeginFixedCountPlan();
  PlaySpeEffect();
}

// Armed on entry and again through OnWork1Restarted, so that each stroke has its own sparks. For
// kind 12 this does nothing; its effect comes from OnWork1Ended.
void WorkerStateWitchMake2::PlaySpeEffect() {
  if (mWorker->CheckType(kPixie)) mWorker->SpeEffectListenBegin(kWork1, kListenRate);
}

void WorkerStateWitchMake2::OnWork1Ended() {
  if (mWorker->CheckType(kStormCaller)) mWorker->PlaySpeWorkEffect();
}

void WorkerStateWitchMake2::Update(float pDeltaTime) {
  // Comes before the early return, so the listening also advances in the frames in which the
  // strokes are not yet done.
  mWorker->SpeEffectListenUpdate(pDeltaTime);
  if (!CountedStrokeUpdate()) return;
  LeaveToBack();
  mWorker->StopSpeWorkEffect();
}

// --- kind 13

WorkerStateWitchManMake::WorkerStateWitchManMake(WorkerMachine& machine)
    : WorkerStateWorkBase(machine, WorkerState::eWitchManMake) {
  theoryPlayCountInt = 3;
}

void WorkerStateWitchManMake::OnEnter(const FsmParas& pParas) {
  mWorker->SpeEffectListenReset();
  BeginFixedCountPlan();
  BeginTimerForEffect();
}

// Shared by the entry and each restart of "work1". Unlike the state of kinds 6 and 12 it tests no
// kind.
void WorkerStateWitchManMake::BeginTimerForEffect() {
  mWorker->SpeEffectListenBegin(kWork1, kListenRate);
}

void WorkerStateWitchManMake::Update(float pDeltaTime) {
  mWorker->SpeEffectListenUpdate(pDeltaTime);
  if (!CountedStrokeUpdate()) return;
  LeaveToBack();
  mWorker->StopSpeWorkEffect();
}

// --- kind 20

WorkerStateDragonFlyMake::WorkerStateDragonFlyMake(WorkerMachine& machine)
    : WorkerStateWorkBase(machine, WorkerState::eDragonFlyMake) {
  theoryPlayCountInt = 1;
}

void WorkerStateDragonFlyMake::OnEnter(const FsmParas& pParas) {
  mWorker->PlayCrossFade(kEnterClip, mWorker->SceneRate(), 0, kCrossFade);
  isBeginEnter = true;
}

// There is no exit clip here, so once the entry clip is over this returns false at once and the
// strokes run to the end of the stop.
bool WorkerStateDragonFlyMake::EnterExitUpdate() {
  if (!isBeginEnter) return false;
  if (mWorker->CheckCurAnimationIsFinishByStateName(kEnterClip)) {
    isBeginEnter = false;
    // Started once, as the entry clip ends; no stroke hook starts it again, and Update stops it
    // after the counted stroke.
    mWorker->PlaySpeWorkEffect();
    BeginFixedCountPlan();
  }
  return true;
}

void WorkerStateDragonFlyMake::Update(float pDeltaTime) {
  if (EnterExitUpdate()) return;
  if (!CountedStrokeUpdate()) return;
  LeaveToBack();
  mWorker->StopSpeWorkEffect();
}

}  // namespace CollectLogic::Fsm
