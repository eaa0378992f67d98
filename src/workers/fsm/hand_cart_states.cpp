/*
 * Walks the hand-cart miner out with the cart, on foot from the parked cart to the mine and back,
 * and home with the load. A walking state begins a leg, may aim a turn ahead of its end, and in
 * Update starts that turn when it is due and steps along until StepLeg reports the end. The states
 * share the worker's route and its mCurPathFragmentIndex, which counts forward fragments on the
 * way out and back fragments on the way home. The cart is left standing between CarDown in offGo
 * and CarUp in the state that returns to it.
 */
#include "workers/fsm/hand_cart_states.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/single.h"
#include "mining/collect_scene_base.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"
#include "workers/collect_path.h"
#include "workers/collect_worker_hand_cart.h"

namespace CollectLogic::Fsm {

namespace {

constexpr float kCrossFade = 0.2f;
constexpr const char* kBornClip = "born";
constexpr const char* kMoveClip = "move";
constexpr const char* kRoleMoveClip = "roleMove";
constexpr const char* kCarDownClip = "carDown";
constexpr const char* kCarUpClip = "carUp";

CollectWorkerHandCart* HandCartOf(CollectWorkerBase* worker, const char* state) {
  return WorkerOfKind<CollectWorkerHandCart>(worker, state, "hand-cart");
}

std::string Text(engine::Vec3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

// --- ready

WorkerStateHandCartReady::WorkerStateHandCartReady(WorkerMachine& machine)
    : WorkerStateBase(machine, WorkerState::eHandCartWorkerReady),
      mHandCart(HandCartOf(mWorker, "WorkerStateHandCartReady")) {}

void WorkerStateHandCartReady::OnEnter(const FsmParas& pParas) {
  mHandCart->VirtualShow();
  mHandCart->StopRunEffect();
  isBorn = false;
  engine::LogInfo("ready enter");
  // The worker must have its route before this state is entered, since its place and heading come
  // from the first point and fragment.
  const CollectPath& path = *mHandCart->OnPath();
  mHandCart->SetPostion(path.FirstPoint());
  mHandCart->ChangeDirectionByCollectFragment(path.GetFirstFragment());
  mHandCart->PlayBornEffect();
  engine::LogInfo(Text(mHandCart->mModelObject()->forward()));
}

void WorkerStateHandCartReady::Update(float pDeltaTime) {
  // Miner and cart start their born clips together in the first Update after entry, once for each
  // entry; the miner's clip then decides when the walk begins.
  if (!isBorn) {
    isBorn = true;
    mHandCart->PlayCrossFade(kBornClip, 1, 0, kCrossFade);
    mHandCart->PlayCarCrossFade(kBornClip, 1, 0, kCrossFade);
  }
  if (mHandCart->CheckCurAnimationIsFinish()) mMachine->ChangeState(kForward, Resume(false));
}

void WorkerStateHandCartReady::OnExit(const FsmParas& pParas) { mHandCart->StopBornEffect(); }

// --- forward

WorkerStateHandCartForward::WorkerStateHandCartForward(WorkerMachine& machine)
    : LegWalkState(machine, WorkerState::eHandCartWorkerFoward),
      mHandCart(HandCartOf(mWorker, "WorkerStateHandCartForward")) {}

void WorkerStateHandCartForward::OnEnter(const FsmParas& pParas) {
  // OnExit stopped the run effect, so it is started before the resume test. A resumed walk keeps
  // its fragment index, leg and clips.
  mHandCart->PlayRunEffect();
  tilt.Clear();
  if (ResumeFlag(pParas)) return;
  mHandCart->mCurPathFragmentIndex = 0;
  ResetLerp();  // on a route of two fragments this is already the leg to the work spot
  mHandCart->ChangeDirection();
  mHandCart->PlayCrossFade(kMoveClip, mHandCart->GetMoveSpeed(), 0, kCrossFade);
  mHandCart->PlayCarCrossFade(kMoveClip, mHandCart->GetMoveSpeed(), 0, kCrossFade);
}

void WorkerStateHandCartForward::OnExit(const FsmParas& pParas) { mHandCart->StopRunEffect(); }

void WorkerStateHandCartForward::ResetLerp() {
  const CollectPath& path = *mHandCart->OnPath();
  const int i = mHandCart->mCurPathFragmentIndex;
  const int n = path.GetFragmentCount();
  BeginLeg(path.GetFragment(i));
  // The tilt looks ahead to the next slope just while another cart leg of the route follows. With
  // n = 4, fragments 0 and 1 look ahead; fragment 2 does not, as the leg to the parking point
  // comes after it.
  tilt.Arm(path.GetFragment(i), i < n - 2 ? &path.GetFragment(i + 1) : nullptr);
  AimPreTurn(mHandCart->GetChangeDirAngle(), CollectWorkerBase::DirRotateSpeed);
}

// Arms fragment n - 2, the last before parking. The turn at its end leads onto HandCartGoFragment
// and not onto fragment n - 1, so the angle is taken to the former.
void WorkerStateHandCartForward::ResetLerpForCartOff() {
  const CollectPath& path = *mHandCart->OnPath();
  BeginLeg(path.GetFragment(path.GetFragmentCount() - 2));
  AimPreTurn(mHandCart->GetDirAngleByFragment(path.HandCartGoFragment),
             CollectWorkerBase::DirRotateSpeed);
}

void WorkerStateHandCartForward::Update(float pDeltaTime) {
  const CollectPath& path = *mHandCart->OnPath();
  const int n = path.GetFragmentCount();
  const int i = mHandCart->mCurPathFragmentIndex;
  // The buff stretches the time step, and leg and turn both use it, so they stay in proportion.
  // The three legs around the parked cart use the plain frame time.
  const float step = pDeltaTime * SceneConfig::BuffForMoveSpeed();
  if (PreTurnDue()) {
    if (i == n - 2) {
      mHandCart->TurnToFragment(path.HandCartGoFragment);
    } else {
      mHandCart->BeginMoveRoate();
    }
    FitTurn(mHandCart->TurnDuration());
  }
  mHandCart->DirRotateUpdate(step * workerRotateFixedRate);
  if (!StepLeg(step, &tilt, mHandCart->mHandCartObj.get(), NextSlope(path, i, false))) {
    return;
  }
  // With n = 4, legs 0 to 2 are walked in this state. The end of leg 1 arms leg 2 with the parking
  // turn, and the end of leg 2 sets the index to 3 and goes on to offGo.
  if (i == n - 2) {
    mHandCart->mCurPathFragmentIndex = n - 1;
    mMachine->ChangeState(kOffGo);
    return;
  }
  ++mHandCart->mCurPathFragmentIndex;
  if (mHandCart->mCurPathFragmentIndex == n - 2) {
    ResetLerpForCartOff();
  } else {
    ResetLerp();
  }
}

// --- offGo: to the parking point

WorkerStateHandCartOff::WorkerStateHandCartOff(WorkerMachine& machine)
    : LegWalkState(machine, WorkerState::eHandCartWorkerOff),
      mHandCart(HandCartOf(mWorker, "WorkerStateHandCartOff")) {}

void WorkerStateHandCartOff::OnEnter(const FsmParas& pParas) {
  mHandCart->PlayCrossFade(kRoleMoveClip, 1, 0, kCrossFade);
  BeginLeg(mHandCart->OnPath()->HandCartGoFragment);
  // No pre-turn is wanted on this leg: the turn onto it was begun on the last forward leg, and
  // Update just runs it out.
  isPreChangeDir = true;
  isCheckCartDownAnimation = false;
}

void WorkerStateHandCartOff::Update(float pDeltaTime) {
  // The state is left when the miner's "carDown" clip has ended, not on arrival. The flag holds
  // this test back until the cart is being set down.
  if (isCheckCartDownAnimation && mHandCart->CheckCurAnimationIsFinishByStateName(kCarDownClip)) {
    mMachine->ChangeState(kOffBack);
    return;
  }
  mHandCart->DirRotateUpdate(pDeltaTime * workerRotateFixedRate);
  if (!StepLeg(pDeltaTime)) return;
  engine::LogInfo("off 到达");
  mHandCart->CarDown();
  isCheckCartDownAnimation = true;
}

// --- offBack: from the cart to the mine

WorkerStateHandCartOffBack::WorkerStateHandCartOffBack(WorkerMachine& machine)
    : LegWalkState(machine, WorkerState::eHandCartWorkerOffBack),
      mHandCart(HandCartOf(mWorker, "WorkerStateHandCartOffBack")) {}

void WorkerStateHandCartOffBack::OnEnter(const FsmParas& pParas) {
  const CollectPath& path = *mHandCart->OnPath();
  BeginLeg(path.HandCartBackFragment);
  // The heading is set before the angle is asked for, because GetDirAngleByFragment is given the
  // target alone and the turn has to start from this leg's direction.
  mHandCart->ChangeDirectionByCollectFragment(path.HandCartBackFragment);
  AimPreTurn(mHandCart->GetDirAngleByFragment(path.GetLastFragment()),
             CollectWorkerBase::DirRotateSpeed);
}

void WorkerStateHandCartOffBack::Update(float pDeltaTime) {
  if (PreTurnDue()) {
    // The miner turns into the line of the last forward fragment, so that it faces that way when
    // the work begins.
    mHandCart->TurnToFragment(mHandCart->OnPath()->GetLastFragment());
    FitTurn(mHandCart->TurnDuration());
  }
  mHandCart->DirRotateUpdate(pDeltaTime * workerRotateFixedRate);
  if (!StepLeg(pDeltaTime)) return;
  engine::LogInfo("开始挖矿");
  mMachine->ChangeState(kMake);
}

// --- on: back to the cart

WorkerStateHandCartOn::WorkerStateHandCartOn(WorkerMachine& machine)
    : LegWalkState(machine, WorkerState::eHandCartWorkerOn),
      mHandCart(HandCartOf(mWorker, "WorkerStateHandCartOn")) {}

void WorkerStateHandCartOn::OnEnter(const FsmParas& pParas) {
  const CollectPathFragment& leg = mHandCart->OnPath()->HandCartGoFragment;
  BeginLeg(leg);
  // The turn is toward this very leg, not the one after it. Entry does not set the heading, so the
  // miner keeps the one it had at the mine until the turn falls due.
  AimPreTurn(mHandCart->GetDirAngleByFragment(leg), CollectWorkerBase::DirRotateSpeed);
  isCheckCartDownAnimation = false;
}

void WorkerStateHandCartOn::Update(float pDeltaTime) {
  if (PreTurnDue()) {
    mHandCart->TurnToFragment(mHandCart->OnPath()->HandCartGoFragment);
    FitTurn(mHandCart->TurnDuration());
    engine::LogInfo("state CartOff rotateRate:" + std::to_string(DirRotateDistanceRate));
  }
  // Despite its name the flag waits for "carUp" here: it is set when the miner reaches the cart,
  // and the way home begins once the clip has ended.
  if (isCheckCartDownAnimation && mHandCart->CheckCurAnimationIsFinishByStateName(kCarUpClip)) {
    engine::LogInfo("推车抬起动作完成");
    mMachine->ChangeState(kBack);
    return;
  }
  mHandCart->DirRotateUpdate(pDeltaTime * workerRotateFixedRate);
  if (!StepLeg(pDeltaTime)) return;
  mHandCart->CarUp();
  isCheckCartDownAnimation = true;
}

// --- back: home with the cart

WorkerStateHandCartBack::WorkerStateHandCartBack(WorkerMachine& machine)
    : LegWalkState(machine, WorkerState::eHandCartWorkerBack),
      mHandCart(HandCartOf(mWorker, "WorkerStateHandCartBack")) {
  tilt.logStarts = true;
}

void WorkerStateHandCartBack::OnEnter(const FsmParas& pParas) {
  mHandCart->PlayRunEffect();
  isRelaxing = false;
  tilt.Clear();
  mHandCart->mCurPathFragmentIndex = 0;
  mHandCart->ChangeDirectionByCollectFragment(mHandCart->OnPath()->GetBackFragment(0));
  ResetLerp();
  mHandCart->PlayCrossFade(kMoveClip, mHandCart->GetMoveSpeed(), 0, kCrossFade);
  mHandCart->PlayCarCrossFade(kMoveClip, mHandCart->GetMoveSpeed(), 0, kCrossFade);
  isCheckForLastBack = false;
}

void WorkerStateHandCartBack::OnExit(const FsmParas& pParas) { mHandCart->StopRunEffect(); }

void WorkerStateHandCartBack::ResetLerp() {
  const CollectPath& path = *mHandCart->OnPath();
  const int i = mHandCart->mCurPathFragmentIndex;
  const int m = path.GetBackFragmentCount();
  BeginLeg(path.GetBackFragment(i));
  // The tilt does not look past leg m - 2, because the closing leg may belong to another route by
  // the time it is walked.
  tilt.Arm(path.GetBackFragment(i), i < m - 2 ? &path.GetBackFragment(i + 1) : nullptr);
  if (i == m - 2) {
    isPreChangeDir = true;  // no pre-turn before a possible change of route
  } else {
    AimPreTurn(mHandCart->GetBackChangeDirAngle(), CollectWorkerBase::DirRotateSpeed);
  }
}

// Arms the closing leg from the route as it is after ChangePath, so it must be called after that
// and after the index has moved on. The heading is set outright, as the leg before made no
// pre-turn, and the next turn is aimed at the first forward fragment, where the new trip starts.
void WorkerStateHandCartBack::ResetLerpForLast() {
  const CollectPath& path = *mHandCart->OnPath();
  const CollectPathFragment& leg = path.GetBackFragment(mHandCart->mCurPathFragmentIndex);
  BeginLeg(leg);
  mHandCart->ChangeDirectionByCollectFragment(leg);
  AimPreTurn(mHandCart->GetDirAngleByFragment(path.GetFirstFragment()),
             CollectWorkerBase::DirRotateSpeed);
}

void WorkerStateHandCartBack::Update(float pDeltaTime) {
  // The worker stands still during the pause after the hand-in. The frame that ends the pause only
  // clears the flag; walking goes on in the next.
  if (isRelaxing) {
    relaxTime -= pDeltaTime;
    if (relaxTime <= 0) isRelaxing = false;
    return;
  }
  // The flag is set at the end of leg m - 3, so the progress measured is that of leg m - 2. The
  // worker is hidden near that leg's end, before a change of route can move it elsewhere, and
  // shown again on the closing leg.
  if (isCheckForLastBack && Progress() >= SceneConfig::AI_HandCart_Back_LastHide_Rate) {
    isCheckForLastBack = false;
    mHandCart->VirtualHide();
  }
  const CollectPath& path = *mHandCart->OnPath();
  const int m = path.GetBackFragmentCount();
  const int i = mHandCart->mCurPathFragmentIndex;
  const float step = pDeltaTime * SceneConfig::BuffForMoveSpeed();
  if (PreTurnDue()) {
    // On the closing leg the turn ahead leads into the next trip; on the earlier ones it leads
    // onto the next back fragment.
    if (i == m - 1) {
      mHandCart->TurnToBegin();
    } else {
      mHandCart->BeginBackMoveRoate();
    }
    FitTurn(mHandCart->TurnDuration());
  }
  mHandCart->DirRotateUpdate(step * workerRotateFixedRate);
  if (!StepLeg(step, &tilt, mHandCart->mHandCartObj.get(), NextSlope(path, i, true))) {
    return;
  }
  // With m = 4, legs 0 and 1 end in the last branch, leg 1 also arming the hiding test. Leg 2 ends
  // with the hand-in, and leg 3 with a new forward walk from fragment 0.
  if (i == m - 1) {
    mHandCart->PlayRushSound();
    mMachine->ChangeState(kForward, Resume(false));
    engine::LogInfo("-------------------finish------------");
  } else if (i == m - 2) {
    // The order matters: the route is changed first, then the index moves to the closing leg, the
    // load is handed in, the leg is armed from the new route, and the worker is shown last. The
    // locals path, m and i still describe the old route and must not be used after this.
    if (CollectSceneBase* scene = BridgeScene()) mHandCart->ChangePath(scene->RandomPath());
    ++mHandCart->mCurPathFragmentIndex;
    FinishSubmit();
    ResetLerpForLast();
    mHandCart->VirtualShow();
  } else {
    if (i == m - 3) isCheckForLastBack = true;
    ++mHandCart->mCurPathFragmentIndex;
    ResetLerp();
  }
}

// Starts the pause that Update counts down and hands in the load. Without a scene nothing is
// submitted, yet the pause and the way home go on as usual.
void WorkerStateHandCartBack::FinishSubmit() {
  isRelaxing = true;
  relaxTime = kRelaxSeconds;
  if (mHandCart->mStone) mHandCart->mStone->Hide();
  if (CollectSceneBase* scene = BridgeScene()) scene->SubmitCoin(mHandCart->mBasePro());
}

}  // namespace CollectLogic::Fsm
