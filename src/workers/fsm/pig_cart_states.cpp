/*
 * Drives a miner and a pig as two state machines on one worker, each with its own fragment index,
 * along a shared route. They meet twice, through flags each reads or sets on the other's current
 * state. At the mine, whichever arrives second starts the miner's work. On the way home the
 * miner's first finished leg sends the pig after it, and the pig's closing leg hands in the load.
 * Before that last leg each can hold with isRelaxing, so that the miner sets out again first and
 * the pig follows.
 */
#include "workers/fsm/pig_cart_states.h"

#include <stdexcept>
#include <string>

#include "engine/scene/node.h"
#include "framework/single.h"
#include "mining/collect_scene_base.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"
#include "workers/collect_path.h"
#include "workers/collect_worker_pig_cart.h"

namespace CollectLogic::Fsm {

namespace {

constexpr float kCrossFade = 0.2f;
constexpr const char* kBornClip = "born";
constexpr const char* kMoveClip = "move";
constexpr const char* kIdleClip = "idle";
constexpr const char* kMinerIdleClip = "idle_1";

CollectWorkerPigCart* PigCartOf(CollectWorkerBase* worker, const char* state) {
  return WorkerOfKind<CollectWorkerPigCart>(worker, state, "pig-cart");
}

// The other body's current state when it is of class State, else nullptr.
template <class State>
State* Current(WorkerMachine* machine) {
  return machine ? dynamic_cast<State*>(machine->CurrentState()) : nullptr;
}

}  // namespace

// --- miner: ready

WorkerStatePigCartReady::WorkerStatePigCartReady(WorkerMachine& machine)
    : WorkerStateBase(machine, WorkerState::ePigCartHumanReady),
      mPigCart(PigCartOf(mWorker, "WorkerStatePigCartReady")) {}

void WorkerStatePigCartReady::OnEnter(const FsmParas& pParas) {
  mPigCart->StopRunEffect();
  isBorn = false;
  const CollectPath& path = *mPigCart->OnPath();
  mPigCart->SetPostion(path.FirstPoint());
  mPigCart->ChangeDirectionByCollectFragment(path.GetFirstFragment());
  // The miner leads: its ready state puts the pig in ready too, and the pig's ready state has no
  // transition of its own.
  if (WorkerMachine* pig = mPigCart->PigMachine()) pig->ChangeState(kReady);
  mPigCart->PlayBornEffect();
}

void WorkerStatePigCartReady::Update(float pDeltaTime) {
  if (!isBorn) {
    isBorn = true;
    mPigCart->PlayCrossFade(kBornClip, 1, 0, kCrossFade);
  }
  if (!mPigCart->CheckCurAnimationIsFinish()) return;
  mMachine->ChangeState(kForward);
  // The pig starts from its own spot, so the resume flag makes it walk its own first fragment
  // before fragment 0.
  if (WorkerMachine* pig = mPigCart->PigMachine()) pig->ChangeState(kForward, Resume(true));
}

void WorkerStatePigCartReady::OnExit(const FsmParas& pParas) { mPigCart->StopBornEffect(); }

// --- miner: forward

WorkerStatePigCartForward::WorkerStatePigCartForward(WorkerMachine& machine)
    : LegWalkState(machine, WorkerState::ePigCartHumanForward),
      mPigCart(PigCartOf(mWorker, "WorkerStatePigCartForward")) {}

void WorkerStatePigCartForward::OnEnter(const FsmParas& pParas) {
  mPigCart->PlayRunEffect();
  mPigCart->mCurPathFragmentIndex = 0;
  ResetLerp();
  mPigCart->PlayCrossFade(kMoveClip, mPigCart->GetMoveSpeed(), 0, kCrossFade);
}

void WorkerStatePigCartForward::OnExit(const FsmParas& pParas) { mPigCart->StopRunEffect(); }

void WorkerStatePigCartForward::ResetLerp() {
  BeginLeg(mPigCart->OnPath()->GetFragment(mPigCart->mCurPathFragmentIndex));
  // Must follow BeginLeg, which sets the leg time used here and resets the rate to 0.
  AimPreTurn(mPigCart->GetChangeDirAngle(), CollectWorkerBase::DirRotateSpeed);
}

bool WorkerStatePigCartForward::IsStanding() const {
  // With 5 fragments the miner walks 0 to 3 and stands at index 4; the last fragment is not walked
  // on the way out.
  return mPigCart->mCurPathFragmentIndex >= mPigCart->OnPath()->GetFragmentCount() - 1;
}

void WorkerStatePigCartForward::Update(float pDeltaTime) {
  // Leg and turn advance by the same buffed step, so a fit worked out in unbuffed seconds still
  // holds.
  const float step = pDeltaTime * SceneConfig::BuffForMoveSpeed();
  if (PreTurnDue()) {
    mPigCart->BeginMoveRoate();
    FitTurn(mPigCart->TurnDuration());
  }
  mPigCart->DirRotateUpdate(step * workerRotateFixedRate);
  // Once the miner stands, the finished leg gives false here each frame, so the arrival code below
  // runs once per trip.
  if (!StepLeg(step)) return;
  const int finished = mPigCart->mCurPathFragmentIndex++;
  if (finished != mPigCart->OnPath()->GetFragmentCount() - 2) {
    ResetLerp();
    return;
  }
  // At the mine: it waits for the pig, unless the pig is parked already.
  mPigCart->PlayCrossFade(kMinerIdleClip, 1, 0, kCrossFade);
  const auto* pig = Current<WorkerStatePigToolForward>(mPigCart->PigMachine());
  // If the pig is not parked yet, the pig makes this change itself when it stops.
  if (pig && pig->isParked) mMachine->ChangeState(kMake);
}

// --- miner: back

WorkerStatePigCartBack::WorkerStatePigCartBack(WorkerMachine& machine)
    : LegWalkState(machine, WorkerState::ePigCartHumanBack),
      mPigCart(PigCartOf(mWorker, "WorkerStatePigCartBack")) {}

void WorkerStatePigCartBack::OnEnter(const FsmParas& pParas) {
  mPigCart->PlayRunEffect();
  isRelaxing = false;
  mPigCart->DirRotateStop();
  mPigCart->mCurPathFragmentIndex = 0;
  mPigCart->PlayCrossFade(kMoveClip, mPigCart->GetMoveSpeed(), 0, kCrossFade);
  const CollectPath& path = *mPigCart->OnPath();
  // This fragment stands in for back fragment 0, so the pre-turn looks ahead to fragment 1, and
  // the route home is taken to have at least two fragments.
  BeginLeg(path.NormalBackFirstFragment);
  mPigCart->ChangeDirectionByCollectFragment(path.NormalBackFirstFragment);
  AimPreTurn(mPigCart->GetDirAngleByFragment(path.GetBackFragment(1)),
             CollectWorkerBase::DirRotateSpeed);
}

void WorkerStatePigCartBack::OnExit(const FsmParas& pParas) { mPigCart->StopRunEffect(); }

void WorkerStatePigCartBack::ResetLerp() {
  const CollectPath& path = *mPigCart->OnPath();
  const int i = mPigCart->mCurPathFragmentIndex;
  mPigCart->PlayCrossFade(kMoveClip, 1, 0, kCrossFade);
  BeginLeg(path.GetBackFragment(i));
  if (i == path.GetBackFragmentCount() - 1) {
    AimPreTurn(mPigCart->GetDirAngleByFragment(path.GetFirstFragment()),
               CollectWorkerBase::DirRotateSpeed);
    // It waits for a pig still on its way to this node; the pig's closing leg releases it.
    const auto* pig = Current<WorkerStatePigToolBack>(mPigCart->PigMachine());
    isRelaxing = pig != nullptr && pig->BeforeClosingLeg();
  } else {
    AimPreTurn(mPigCart->GetBackChangeDirAngle(), CollectWorkerBase::DirRotateSpeed);
  }
}

void WorkerStatePigCartBack::Update(float pDeltaTime) {
  // Waiting freezes both the leg and the turn; the pig's ResetLerp clears the flag when it sets up
  // its closing leg.
  if (isRelaxing) return;
  const CollectPath& path = *mPigCart->OnPath();
  const int m = path.GetBackFragmentCount();
  const int i = mPigCart->mCurPathFragmentIndex;
  const float step = pDeltaTime * SceneConfig::BuffForMoveSpeed();
  if (PreTurnDue()) {
    if (i == m - 1) {
      mPigCart->TurnToBegin();
    } else {
      mPigCart->BeginBackMoveRoate();
    }
    FitTurn(mPigCart->TurnDuration());
  }
  mPigCart->DirRotateUpdate(step * workerRotateFixedRate);
  if (!StepLeg(step)) return;
  if (i == 0) {
    // The pig is sent off before ResetLerp below, which on a route home of two fragments already
    // looks for the pig's back state.
    if (WorkerMachine* pig = mPigCart->PigMachine()) pig->ChangeState(kBack);
  }
  if (i == m - 1) {
    if (auto* pig = Current<WorkerStatePigToolBack>(mPigCart->PigMachine())) {
      pig->isRelaxing = false;
    }
    mPigCart->PlayRushSound();
    mMachine->ChangeState(kForward);
    return;
  }
  ++mPigCart->mCurPathFragmentIndex;
  ResetLerp();
}

// --- pig: ready

WorkerStatePigToolReady::WorkerStatePigToolReady(WorkerMachine& machine)
    : WorkerStateBase(machine, WorkerState::ePigCartToolReady),
      mPigCart(PigCartOf(mWorker, "WorkerStatePigToolReady")) {}

void WorkerStatePigToolReady::OnEnter(const FsmParas& pParas) {
  const CollectPath& path = *mPigCart->OnPath();
  mPigCart->SetPigPostion(path.mPigFirstFragment.mBeginNode);
  mPigCart->TurnPigDir(path.FirstPoint());
  isBorn = false;
}

void WorkerStatePigToolReady::Update(float pDeltaTime) {
  if (isBorn) return;
  isBorn = true;
  mPigCart->PlayPigCrossFade(kIdleClip, 1, 0, kCrossFade);
}

// --- pig: forward

WorkerStatePigToolForward::WorkerStatePigToolForward(WorkerMachine& machine)
    : LegWalkState(machine, WorkerState::ePigCartToolForward),
      mPigCart(PigCartOf(mWorker, "WorkerStatePigToolForward")) {}

void WorkerStatePigToolForward::OnEnter(const FsmParas& pParas) {
  tilt.Clear();
  isParked = false;
  if (ResumeFlag(pParas)) {
    // With -1 this leg counts as the one before fragment 0: the look-ahead to p + 1 and the
    // increment at its end both land on 0.
    mPigCart->mCurPigPathFragmentIndex = -1;
    FirstResetLerp();
  } else {
    mPigCart->mCurPigPathFragmentIndex = 0;
    // A pig coming from home starts on fragment 0 directly. The tilt is first armed by ResetLerp,
    // so neither kind of entry leg starts a pitch change.
    SecondResetLerp();
  }
  mPigCart->PlayPigCrossFade(kMoveClip, mPigCart->GetMoveSpeed(), 0, kCrossFade);
  isLast = false;
}

void WorkerStatePigToolForward::FirstResetLerp() {
  const CollectPath& path = *mPigCart->OnPath();
  BeginLeg(path.mPigFirstFragment);
  AimPreTurn(mPigCart->GetPigDirAngleByFragment(path.GetFragment(0)),
             CollectWorkerPigCart::PigRotateSpeed);
}

void WorkerStatePigToolForward::SecondResetLerp() {
  const CollectPath& path = *mPigCart->OnPath();
  BeginLeg(path.GetFragment(0));
  AimPreTurn(mPigCart->GetPigDirAngleByFragment(path.GetFragment(1)),
             CollectWorkerPigCart::PigRotateSpeed);
}

void WorkerStatePigToolForward::ResetLerp() {
  const CollectPath& path = *mPigCart->OnPath();
  const int p = mPigCart->mCurPigPathFragmentIndex;
  const int n = path.GetFragmentCount();
  BeginLeg(path.GetFragment(p));
  // With 5 fragments, legs 0 to 2 look ahead to the next slope. Leg 3 passes none, because the pig
  // then leaves for its pause fragment, which the pre-turn aims at as well.
  tilt.Arm(path.GetFragment(p), p < n - 2 ? &path.GetFragment(p + 1) : nullptr);
  const float angle = p == n - 2 ? mPigCart->GetPigDirAngleByFragment(path.mPigPauseFragment)
                                 : mPigCart->GetPigChangeDirAngle();
  AimPreTurn(angle, CollectWorkerPigCart::PigRotateSpeed);
}

void WorkerStatePigToolForward::PauseResetLerp() {
  isLast = true;
  BeginLeg(mPigCart->OnPath()->mPigPauseFragment);
  // Marks the pre-turn as done, so none starts on the way to the parking spot. It has to come
  // after BeginLeg, which clears the flag. The index stays at n - 2.
  isPreChangeDir = true;
}

void WorkerStatePigToolForward::Update(float pDeltaTime) {
  const CollectPath& path = *mPigCart->OnPath();
  const int n = path.GetFragmentCount();
  const int p = mPigCart->mCurPigPathFragmentIndex;
  const float step = pDeltaTime * SceneConfig::BuffForMoveSpeed() * mPigCart->GetPigAddSpeed();
  if (PreTurnDue()) {
    mPigCart->PigTurnToFragment(p == n - 2 ? path.mPigPauseFragment : path.GetFragment(p + 1));
    FitTurn(mPigCart->PigTurnDuration());
  }
  mPigCart->PigDirRotateUpdate(step * workerRotateFixedRate);
  // On the pause leg the tilt check is off: a pitch change already running plays on, but no new
  // one starts.
  if (!StepLeg(
          step, [this](engine::Vec3 at) { mPigCart->SetPigPostion(at); }, &tilt, mPigCart->mPig(),
          NextSlope(path, p, false), !isLast)) {
    return;
  }
  if (isLast) {
    mPigCart->PlayPigCrossFade(kIdleClip, 1, 0, kCrossFade);
    // The miner starts work now if it stands at the mine; else as soon as it gets there.
    auto* miner = Current<WorkerStatePigCartForward>(mPigCart->AIMachine());
    if (miner && miner->IsStanding()) {
      mPigCart->AIMachine()->ChangeState(kMake);
    } else {
      // The miner reads this on arrival. The pig idles in this state until the miner sends it
      // back.
      isParked = true;
    }
  } else if (p == n - 2) {
    PauseResetLerp();
  } else {
    ++mPigCart->mCurPigPathFragmentIndex;
    ResetLerp();
  }
}

// --- pig: back

WorkerStatePigToolBack::WorkerStatePigToolBack(WorkerMachine& machine)
    : LegWalkState(machine, WorkerState::ePigCartToolBack),
      mPigCart(PigCartOf(mWorker, "WorkerStatePigToolBack")) {}

void WorkerStatePigToolBack::OnEnter(const FsmParas& pParas) {
  tilt.Clear();
  isRelaxing = false;
  mPigCart->DirRotateStop();
  mPigCart->mCurPigPathFragmentIndex = 0;
  mPigCart->PlayPigCrossFade(kMoveClip, mPigCart->GetMoveSpeed(), 0, kCrossFade);
  const CollectPath& path = *mPigCart->OnPath();
  // Leads away from the parking spot in place of back fragment 0. The heading is set at once, not
  // turned.
  const CollectPathFragment& leg = path.mPigPauseBackBeginFragment;
  BeginLeg(leg);
  mPigCart->ChangePigDirectionByFragment(leg);
  tilt.Arm(leg, &path.GetBackFragment(1));
  AimPreTurn(mPigCart->GetPigDirAngleByFragment(path.GetBackFragment(1)),
             CollectWorkerPigCart::PigRotateSpeed);
}

// With 4 fragments home, indexes 0 to 2 count as before the closing leg. A pig at 3 no longer
// holds up the miner, even while it waits there itself.
bool WorkerStatePigToolBack::BeforeClosingLeg() const {
  return !isRelaxing &&
         mPigCart->mCurPigPathFragmentIndex <= mPigCart->OnPath()->GetBackFragmentCount() - 2;
}

void WorkerStatePigToolBack::ResetLerp() {
  const CollectPath& path = *mPigCart->OnPath();
  const int p = mPigCart->mCurPigPathFragmentIndex;
  const int m = path.GetBackFragmentCount();
  const CollectPathFragment& leg = path.GetBackFragment(p);
  BeginLeg(leg);
  tilt.Arm(leg, p < m - 2 ? &path.GetBackFragment(p + 1) : nullptr);
  if (p != m - 1) {
    AimPreTurn(mPigCart->GetPigBackChangeDirAngle(), CollectWorkerPigCart::PigRotateSpeed);
    // The closing leg sets its heading outright, so the leg before it starts no pre-turn and,
    // above, gets no next slope. With 4 fragments that is leg 2.
    if (p == m - 2) isPreChangeDir = true;
    return;
  }
  // The closing leg: the load is handed in and the miner, waiting at this node, goes on.
  mPigCart->ChangePigDirectionByFragment(leg);
  AimPreTurn(mPigCart->GetPigDirAngleByFragment(path.GetFirstFragment()),
             CollectWorkerPigCart::PigRotateSpeed);
  // It waits for a miner still on its way home; the end of the miner's closing leg releases it.
  auto* miner = Current<WorkerStatePigCartBack>(mPigCart->AIMachine());
  // The pig waits whenever the miner is in its back state, whether or not it has reached this
  // node. A miner already heading out would not release it, so then the pig goes straight on.
  isRelaxing = miner != nullptr;
  if (miner) miner->isRelaxing = false;
  if (mPigCart->mStone) mPigCart->mStone->Hide();
  // Handed in once per trip, at the start of the closing leg, so the wait set above does not delay
  // it.
  if (CollectSceneBase* scene = BridgeScene()) scene->SubmitCoin(mPigCart->mBasePro());
}

void WorkerStatePigToolBack::Update(float pDeltaTime) {
  if (isRelaxing) return;
  const CollectPath& path = *mPigCart->OnPath();
  const int m = path.GetBackFragmentCount();
  const int p = mPigCart->mCurPigPathFragmentIndex;
  const float step = pDeltaTime * SceneConfig::BuffForMoveSpeed() * mPigCart->GetPigAddSpeed();
  if (PreTurnDue()) {
    mPigCart->PigTurnToFragment(p == m - 1 ? path.GetFirstFragment() : path.GetBackFragment(p + 1));
    FitTurn(mPigCart->PigTurnDuration());
  }
  mPigCart->PigDirRotateUpdate(step * workerRotateFixedRate);
  if (!StepLeg(
          step, [this](engine::Vec3 at) { mPigCart->SetPigPostion(at); }, &tilt, mPigCart->mPig(),
          NextSlope(path, p, true)))
    return;
  if (p == m - 1) {
    mMachine->ChangeState(kForward, Resume(false));
    return;
  }
  if (p == m - 2) {
    // The route is changed between legs, before the closing one. ResetLerp fetches the path and
    // its count anew; the local `path` and `m` should not be used past this call.
    if (CollectSceneBase* scene = BridgeScene()) mPigCart->ChangePath(scene->RandomPath());
  }
  ++mPigCart->mCurPigPathFragmentIndex;
  ResetLerp();
}

}  // namespace CollectLogic::Fsm
