/*
 * Moves a worker along its route by timed legs, out to the work spot and home again. Each leg gets
 * its share of the trip's move time; Walk advances it, places the worker at the route point plus
 * Lift, and starts the turn for the next corner before the leg ends. The leg index lives in the
 * worker, while the timers live in the state, so a resumed state can go on in the middle of a leg.
 * The flying states update their height first and then call the same Walk.
 */
#include "workers/fsm/travel_states.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/node.h"
#include "mining/collect_scene_base.h"
#include "mining/scene_config.h"
#include "workers/collect_path.h"
#include "workers/collect_worker_families.h"
#include "workers/fsm/leg_walk.h"
#include "workers/worker_config.h"

namespace CollectLogic::Fsm {

namespace {

constexpr float kCrossFade = 0.2f;
constexpr const char* kBornClip = "born";
constexpr const char* kMoveClip = "move";
constexpr const char* kRestClip = "rest";

engine::Vec3 Up(float height) { return {0, height, 0}; }

// Throws std::logic_error when the worker is not of Family, which includes a null worker, so a
// wrong pairing shows when the state is built. The constructors can call it in their bodies
// because the delegated constructor has already run and set mWorker.
template <class Family>
void RequireFamily(const CollectWorkerBase* worker, const char* state) {
  if (dynamic_cast<const Family*>(worker) == nullptr) {
    throw std::logic_error(std::string("The state ") + state + " is for another family of workers");
  }
}

}  // namespace

// --- ready

void WorkerStateReady::OnEnter(const FsmParas& pParas) {
  isBorn = false;
  const CollectPath& path = *mWorker->OnPath();
  mWorker->SetPostion(path.FirstPoint());
  mWorker->ChangeDirectionByCollectFragment(path.GetFirstFragment());
  mWorker->StopRunEffect();
  mWorker->PlayBornEffect();
}

void WorkerStateReady::Update(float pDeltaTime) {
  if (!isBorn) {
    isBorn = true;
    mWorker->PlayCrossFade(kBornClip, 1, 0, kCrossFade);
  }
  if (mWorker->CheckCurAnimationIsFinish()) mMachine->ChangeState(kForward, Resume(false));
}

void WorkerStateReady::OnExit(const FsmParas& pParas) { mWorker->StopBornEffect(); }

void WorkerStateWitchReady::OnEnter(const FsmParas& pParas) {
  WorkerStateReady::OnEnter(pParas);
  // Comes after the base entry and switches the effect's node itself off; a worker may have none.
  if (engine::Node* effect = mWorker->CurRunEffect()) effect->SetActive(false);
}

// --- forward

void WorkerStateForward::OnEnter(const FsmParas& pParas) {
  mWorker->PlayRunEffect();
  // A resumed trip keeps its leg index, timer and pre-turn flag, so the worker walks on from where
  // it was. The run effect comes before this test because OnExit stopped it.
  if (ResumeFlag(pParas)) return;
  StartTrip();
  mWorker->PlayCrossFade(kMoveClip, mWorker->GetMoveSpeed(), 0, kCrossFade);
}

void WorkerStateForward::OnExit(const FsmParas& pParas) { mWorker->StopRunEffect(); }

void WorkerStateForward::StartTrip() {
  mWorker->mCurPathFragmentIndex = 0;
  ResetLerp();
}

void WorkerStateForward::ResetLerp() {
  const CollectPath& path = *mWorker->OnPath();
  const int i = mWorker->mCurPathFragmentIndex;
  const int n = path.GetFragmentCount();
  const CollectPathFragment& fragment = path.GetFragment(i);
  engine::Vec3 end = fragment.mEndNode;
  float length = fragment.mDistance;
  if (i == n - 2) {
    // The last leg cuts straight to the work spot on the last fragment.
    end = path.GetFragment(n - 1).GetLerpPos(mWorker->config->WorkPosRate());
    length = glm::length(end - fragment.mBeginNode);
  }
  // A leg takes its share of the whole trip: 5 units of a 20 unit route with a move time of 8 s
  // take 2 s. The move-speed buff is left out here, as Walk applies it to the step.
  mLegTime = length / path.Distance() * mWorker->mMoveTime();
  StartLeg(mLerp, fragment.mBeginNode, end, mLegTime);

  isPreChangeDir = false;
  const float turnTime = std::abs(mWorker->GetChangeDirAngle()) / CollectWorkerBase::DirRotateSpeed;
  DirRotateDistanceRate = PreTurnRate(turnTime, mLegTime);
}

void WorkerStateForward::Walk(float dt) {
  const float step = dt * SceneConfig::BuffForMoveSpeed();
  if (!isPreChangeDir && mLerp.getRate() >= DirRotateDistanceRate) {
    isPreChangeDir = true;
    mWorker->BeginMoveRoate();
    workerRotateFixedRate = FixedRate(mWorker->TurnDuration(), mLerp.getRate(), mLegTime);
  }
  mWorker->DirRotateUpdate(step * workerRotateFixedRate);
  // Past this point the leg moves; the turn above still goes on when the leg is over or not
  // started.
  if (!mLerp.mbIsStarted || mLerp.isFinished()) return;
  mWorker->SetPostion(mLerp.vRun(step) + Up(Lift()));
  if (!mLerp.isFinished()) return;
  const int finished = mWorker->mCurPathFragmentIndex++;
  // With five fragments the trip ends after leg 3, the one cut short to the work spot. A route
  // therefore needs at least two forward fragments, or this end is never met.
  if (finished != mWorker->OnPath()->GetFragmentCount() - 2) {
    ResetLerp();
  } else {
    mMachine->ChangeState(kMake);
  }
}

// --- back

WorkerStateBack::WorkerStateBack(WorkerMachine& machine)
    : WorkerStateBack(machine, WorkerState::eWorkerBack) {
  RequireFamily<CollectWorkerNormal>(mWorker, "WorkerStateBack");
}

WorkerStatBoomerBack::WorkerStatBoomerBack(WorkerMachine& machine)
    : WorkerStateBack(machine, WorkerState::eBoomerBack) {
  RequireFamily<CollectWorkerBoomer>(mWorker, "WorkerStatBoomerBack");
}

void WorkerStateBack::OnEnter(const FsmParas& pParas) {
  mWorker->PlayCoinIcon();
  mWorker->PlayRunEffect();
  mWorker->PlayCrossFade(kMoveClip, mWorker->GetMoveSpeed(), 0, kCrossFade);
  mStanding = false;
  if (ResumeFlag(pParas)) {
    // Interrupted in its rest, the worker goes back to standing for the time left. This follows
    // the walk clip above so that the standing clip is the one that stays.
    if (isRelaxing && relaxTime > 0) StandForRest();
    return;
  }
  StartTrip(mWorker->Position());
}

void WorkerStateBack::OnExit(const FsmParas& pParas) { mWorker->StopRunEffect(); }

void WorkerStateBack::StartTrip(engine::Vec3 from) {
  const CollectPath& path = *mWorker->OnPath();
  mWorker->mCurPathFragmentIndex = 0;
  const engine::Vec3 to = path.NormalBackFirstFragment.mEndNode;
  // The leg starts where the worker stands, so its length is measured and not taken from the
  // fragment.
  mLegTime = glm::length(to - from) / path.BackDistance() * mWorker->mMoveTime();
  StartLeg(mLerp, from, to, mLegTime);
  mRoutePoint = from;
  isPreChangeDir = false;
  mWorker->ChangeDirectionByPoint(to);
  const float turnTime =
      std::abs(mWorker->GetBackChangeDirAngle()) / CollectWorkerBase::DirRotateSpeed;
  DirRotateDistanceRate = PreTurnRate(turnTime, mLegTime);
}

void WorkerStateBack::ResetLerp() {
  const CollectPath& path = *mWorker->OnPath();
  const int i = mWorker->mCurPathFragmentIndex;
  const int m = path.GetBackFragmentCount();
  const CollectPathFragment& fragment = path.GetBackFragment(i);
  mLegTime = fragment.mDistance / path.BackDistance() * mWorker->mMoveTime();
  StartLeg(mLerp, fragment.mBeginNode, fragment.mEndNode, mLegTime);
  // The closing leg is faced at once, since the leg before it made no pre-turn.
  if (i == m - 1) mWorker->ChangeDirectionByCollectFragment(fragment);

  isPreChangeDir = false;
  float turnTime = 0;
  if (i == m - 1) {
    // The closing leg leads to the route's start, so its turn aims at the first forward fragment.
    turnTime = std::abs(mWorker->GetDirAngleByFragment(path.GetFirstFragment()));
    isRelaxing = true;
  } else if (i == m - 2) {
    isPreChangeDir = true;  // no pre-turn before a possible change of route
  } else {
    turnTime = std::abs(mWorker->GetBackChangeDirAngle());
  }
  turnTime /= CollectWorkerBase::DirRotateSpeed;
  DirRotateDistanceRate = PreTurnRate(turnTime, mLegTime);
  OnLegStarted();
}

void WorkerStateBack::Walk(float dt) {
  if (isRelaxing) {
    // Uses dt and not the buffed step, so the move-speed buff does not shorten the rest. At 0.4 s
    // a frame, 1 s runs 0.6, 0.2, -0.2: the rest ends on the third frame and walking begins on the
    // fourth.
    relaxTime -= dt;
    if (relaxTime <= 0) EndRest();
    // It stands; a flyer still comes down meanwhile.
    mWorker->SetPostion(mRoutePoint + Up(Lift()));
    return;
  }
  const float step = dt * SceneConfig::BuffForMoveSpeed();
  mWorker->DirRotateUpdate(step * workerRotateFixedRate);
  if (mLerp.mbIsStarted && !mLerp.isFinished()) {
    mRoutePoint = mLerp.vRun(step);
    mWorker->SetPostion(mRoutePoint + Up(Lift()));
    if (mLerp.isFinished()) {
      const int m = mWorker->OnPath()->GetBackFragmentCount();
      const int i = mWorker->mCurPathFragmentIndex;
      if (i == m - 1) {
        mWorker->PlayRushSound();
        mMachine->ChangeState(kForward, Resume(false));
        return;
      }
      if (i == m - 2) {
        // At the last back node: perhaps another route home, then the gold.
        if (CollectSceneBase* scene = BridgeScene()) {
          // The route changes before ResetLerp below, so the closing leg is already taken from the
          // new one.
          mWorker->ChangePath(scene->RandomPath());
        }
        ++mWorker->mCurPathFragmentIndex;
        FinishSubmit();
      } else {
        ++mWorker->mCurPathFragmentIndex;
      }
      ResetLerp();
    }
  }
  if (!isPreChangeDir && mLerp.getRate() >= DirRotateDistanceRate) {
    isPreChangeDir = true;
    // Fetched afresh, as the worker may have changed route earlier in this call.
    const CollectPath& path = *mWorker->OnPath();
    if (mWorker->mCurPathFragmentIndex == path.GetBackFragmentCount() - 1) {
      mWorker->TurnToFragment(path.GetFirstFragment());
    } else {
      mWorker->BeginBackMoveRoate();
    }
    workerRotateFixedRate = FixedRate(mWorker->TurnDuration(), mLerp.getRate(), mLegTime);
  }
}

// Starts the rest and hands in the gold. ResetLerp follows and sets up the closing leg, whose
// timer stands still until Walk sees the rest over. Without a scene the gold is not submitted, but
// the rest still runs.
void WorkerStateBack::FinishSubmit() {
  isRelaxing = true;
  relaxTime = kRelaxSeconds;
  StandForRest();
  if (mWorker->mStone) mWorker->mStone->Hide();
  mWorker->StopCoinIcon();
  if (CollectSceneBase* scene = BridgeScene()) {
    scene->SubmitCoin(mWorker->mBasePro());
  }
}

void WorkerStateBack::StandForRest() {
  if (mWorker->GetAnimationLength(kRestClip) <= 0) return;
  mWorker->PlayCrossFade(kRestClip, 1, 0, kCrossFade);
  mStanding = true;
}

void WorkerStateBack::EndRest() {
  isRelaxing = false;
  // A worker without a standing clip never left its walk clip, so it is not started again.
  if (!mStanding) return;
  mStanding = false;
  mWorker->PlayCrossFade(kMoveClip, mWorker->GetMoveSpeed(), 0, kCrossFade);
}

// --- flying

WorkerStateWitchForward::WorkerStateWitchForward(WorkerMachine& machine)
    : WorkerStateForward(machine, WorkerState::eWitchForward) {
  RequireFamily<CollectWorkerWitch>(mWorker, "WorkerStateWitchForward");
}

void WorkerStateWitchForward::OnEnter(const FsmParas& pParas) {
  // Drawn before resetFloat below, which takes the height as the end of the climb.
  mWorker->RandomFlyHeight();
  if (ResumeFlag(pParas)) return;
  mWorker->mCurPathFragmentIndex = 0;
  mCurHeight = 0;
  mHeightLerp.resetFloat(0, mWorker->mCurAimFlyHeight);
  mHeightLerp.reset();
  mHeightLerp.mbIsStarted = true;
  ResetLerp();
  mWorker->PlayCrossFade(kMoveClip, mWorker->GetMoveSpeed(), 0, kCrossFade);
}

void WorkerStateWitchForward::Update(float pDeltaTime) {
  if (mHeightLerp.mbIsStarted) {
    // The height moves before Walk, which reads it through Lift in the same frame. It runs on the
    // plain time step, so the move-speed buff does not hasten the climb.
    mCurHeight = mHeightLerp.fRun(pDeltaTime);
    if (mHeightLerp.isFinished()) {
      mHeightLerp.mbIsStarted = false;
      mWorker->OpenTrail();
    }
  }
  Walk(pDeltaTime);
}

WorkerStateWitchBack::WorkerStateWitchBack(WorkerMachine& machine)
    : WorkerStateBack(machine, WorkerState::eWitchBack) {
  RequireFamily<CollectWorkerWitch>(mWorker, "WorkerStateWitchBack");
}

void WorkerStateWitchBack::Init(const FsmParas& pParas) {
  mHeightLerp = Timer::clTimerBetweenValue(1.0f, 0.0f, 1.0f, false);
}

void WorkerStateWitchBack::OnEnter(const FsmParas& pParas) {
  mWorker->PlayCoinIcon();
  mWorker->PlayCrossFade(kMoveClip, mWorker->GetMoveSpeed(), 0, kCrossFade);
  mWorker->OpenTrail();
  if (ResumeFlag(pParas)) return;
  mCurHeight = mWorker->mCurAimFlyHeight;
  mHeightLerp.resetFloat(mCurHeight, 0);
  // Only made ready here: the worker flies level until OnLegStarted starts the descent.
  mHeightLerp.reset();
  // The position includes the flying height, and Walk adds Lift again. At a height of 3 the worker
  // would be shown 6 above the route if it were not taken off first.
  StartTrip(mWorker->Position() - Up(mCurHeight));
}

void WorkerStateWitchBack::OnLegStarted() {
  // With six back fragments the descent starts on leg 3. StartTrip does not call this hook for leg
  // 0, so a route needs at least four back fragments for the worker to come down.
  if (mWorker->mCurPathFragmentIndex != mWorker->OnPath()->GetBackFragmentCount() - 3) return;
  mHeightLerp.reset();
  mHeightLerp.mbIsStarted = true;
  mWorker->CloseTrail();
}

void WorkerStateWitchBack::Update(float pDeltaTime) {
  if (mHeightLerp.mbIsStarted) {
    // Runs during the rest too, so a descent not yet finished goes on while the worker waits.
    mCurHeight = mHeightLerp.fRun(pDeltaTime);
    if (mHeightLerp.isFinished()) mHeightLerp.mbIsStarted = false;
  }
  Walk(pDeltaTime);
}

}  // namespace CollectLogic::Fsm
