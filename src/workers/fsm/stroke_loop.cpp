/*
 * Turns the work time of a stop into a run of "work1" and "work2" strokes and plays it through. A
 * Begin plan sets the clip speed and raises the await flag for "work1"; the update loops then wait
 * for that clip's end, start the other one and swap the flags, so that one clip at a time is
 * awaited. The plan has to come first, since the loops count against the limits and play at the
 * speed it leaves.
 */
#include "workers/fsm/stroke_loop.h"

#include <cmath>

#include "mining/collect_scene_base.h"
#include "mining/scene_config.h"
#include "workers/collect_worker_base.h"

namespace CollectLogic::Fsm {

namespace {
constexpr int kOreLevels = 3;
}

float WorkerStateWorkBase::WorkTime() const {
  return mWorker->mProductTime() / SceneConfig::BuffForWorkTime() *
         SceneConfig::BuffForTransports();
}

float WorkerStateWorkBase::ClipSceneRate() const { return mWorker->SceneRate(); }

float WorkerStateWorkBase::StrokeSpeed() const { return speedRate * ClipSceneRate(); }

void WorkerStateWorkBase::FitSpeed(float strokeLength) {
  // Nine strokes of 2 s in 20 s give 2 * 9 / 20 = 0.9. A zero length or a zero work time falls
  // back to 1.
  speedRate = strokeLength * static_cast<float>(theoryPlayCountInt) / ProductTime;
  // A missing clip is reported when the models load; here it only must not stall the worker.
  if (!std::isfinite(speedRate) || speedRate <= 0) speedRate = 1;
}

void WorkerStateWorkBase::BeginThreeLevelPlan() {
  ProductTime = WorkTime();
  const float stroke = mWorker->GetAnimationLength(kWork1) + mWorker->GetAnimationLength(kWork2);
  // The 0.5 rounds to the nearest count per level: 20 s of 2 s strokes give 20 / 2 / 3 + 0.5 =
  // 3.83, so 3 per level, N = 9 and limits 3, 6, 9.
  const float strokes = ProductTime / stroke / kOreLevels + 0.5f;
  // Tested before the cast, because casting an infinite or huge float to int is undefined.
  const int a = std::isfinite(strokes) && strokes < 1e6f ? static_cast<int>(strokes) : 0;
  theoryPlayCountInt = a == 0 ? kOreLevels : kOreLevels * a;
  curIndex = 0;
  curLevel = 0;
  const int third = theoryPlayCountInt / kOreLevels;
  limitList = {third, 2 * third, 3 * third};
  AwaitWork1();
  FitSpeed(stroke);
  mWorker->PlayCrossFade(kWork1, StrokeSpeed(), 0, kCrossFade);
}

// The state must have set theoryPlayCountInt to at least 1: FitSpeed reads it here, and the loop
// ends only when curIndex equals it.
void WorkerStateWorkBase::BeginFixedCountPlan() {
  ProductTime = WorkTime();
  FitSpeed(mWorker->GetAnimationLength(kWork1) + mWorker->GetAnimationLength(kWork2));
  AwaitWork1();
  mWorker->PlayCrossFade(kWork1, StrokeSpeed(), 0, kCrossFade);
  curIndex = 0;
  DrawChest();
}

void WorkerStateWorkBase::DrawChest() {
  const int chest = mWorker->CurScene() ? mWorker->CurScene()->RandomMakeChestBox() : 0;
  isCreateChestBox = chest > 0;
  // With no chest drawn the old type stays, so only isCreateChestBox tells whether there is one.
  ChestBoxType = isCreateChestBox ? chest : ChestBoxType;
}

void WorkerStateWorkBase::ChangeToBack() {
  mMachine->ChangeState(kBack, Resume(false));
  ClearAwaits();
}

void WorkerStateWorkBase::LeaveToBack() {
  ChangeToBack();
  if (isCreateChestBox && mWorker->CurScene())
    mWorker->CurScene()->CreateNormalChestBox(ChestBoxType);
}

bool WorkerStateWorkBase::LevelledStrokeUpdate(bool chestAtLevelTwo) {
  if (isCheckWork1 && mWorker->CheckCurAnimationIsFinishByStateName(kWork1)) {
    ++curIndex;
    if (HearsStrokes()) mWorker->PlayMakeSound();
    // The bound on curLevel comes first, as limitList has no entry for level 3.
    if (curLevel < kOreLevels && curIndex == limitList[curLevel]) {
      ++curLevel;
      if (mWorker->mStone) mWorker->mStone->Show(curLevel);
      mWorker->PlayAnimation(kWork2, StrokeSpeed());
      AwaitWork2();
      if (chestAtLevelTwo && curLevel == 2 && isCreateChestBox && mWorker->CurScene()) {
        mWorker->CurScene()->CreateNormalChestBox(ChestBoxType);
      }
    } else {
      mWorker->PlayAnimation(kWork2, StrokeSpeed());
      AwaitWork2();
    }
    return false;
  }
  if (isCheckWork2 && mWorker->CheckCurAnimationIsFinishByStateName(kWork2)) {
    if (curLevel == kOreLevels) return true;
    mWorker->PlayAnimation(kWork1, StrokeSpeed());
    AwaitWork1();
    OnWork1Restarted();
  }
  return false;
}

bool WorkerStateWorkBase::CountedStrokeUpdate() {
  if (isCheckWork1 && mWorker->CheckCurAnimationIsFinishByStateName(kWork1)) {
    ++curIndex;
    if (HearsStrokes()) mWorker->PlayMakeSound();
    OnWork1Ended();
    if (curIndex == theoryPlayCountInt && mWorker->mStone) mWorker->mStone->Show(curLevel);
    mWorker->PlayAnimation(kWork2, StrokeSpeed() * Work2SpeedFactor());
    AwaitWork2();
    return false;
  }
  if (isCheckWork2 && mWorker->CheckCurAnimationIsFinishByStateName(kWork2)) {
    if (curIndex == theoryPlayCountInt) return true;
    mWorker->PlayAnimation(kWork1, StrokeSpeed());
    AwaitWork1();
    OnWork1Restarted();
  }
  return false;
}

void CartWorkState::OnEnter(const FsmParas& pParas) {
  BeginThreeLevelPlan();
  DrawChest();
}

void CartWorkState::Update(float pDeltaTime) {
  if (!LevelledStrokeUpdate(true)) return;
  // With both flags down the loop returns false, so the change of state is asked for once.
  ClearAwaits();
  mMachine->ChangeState(mNext);
}

}  // namespace CollectLogic::Fsm
