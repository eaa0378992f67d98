/*
 * Flies the bonus dragon along waypoint routes. BeginPath fetches a route, and ParseNode arms one
 * position timer, straight or curved, for the segment that starts at a waypoint. Update moves the
 * dragon by the armed timer, and when that ends OnFinishPoint arms the next segment, begins the
 * next route or ends the flight. The other states here share the dragon lookup and leave through
 * the machine or by hiding the dragon.
 */
#include "workers/fsm/bonus_dragon_states.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/extension.h"
#include "mining/charactor_auto_rotate.h"
#include "mining/collect_worker_bd_mono.h"
#include "mining/scene_config.h"
#include "workers/collect_worker_bonus.h"

namespace CollectLogic::Fsm {

namespace {

constexpr const char* kMoveClip = "move";
constexpr const char* kFireClip = "work";

// A state built for another kind of worker throws here, at construction, so the states can use the
// returned dragon without testing it.
CollectWorkerBonus* DragonOf(CollectWorkerBase* worker, const char* state) {
  auto* dragon = dynamic_cast<CollectWorkerBonus*>(worker);
  if (dragon == nullptr) {
    throw std::logic_error(std::string("The state ") + state + " is for the bonus dragons");
  }
  return dragon;
}

engine::Vec3 At(const engine::Ref<BonusPoint>& point) { return point->node().position(); }

}  // namespace

WorkerStateBD_Base::WorkerStateBD_Base(WorkerMachine& machine, WorkerState state)
    : WorkerStateBase(machine, state), mDragon(DragonOf(mWorker, "WorkerStateBD")) {}

// --- the flight

WorkerStateBD_Circle::WorkerStateBD_Circle(WorkerMachine& machine)
    : WorkerStateBD_Base(machine, WorkerState::eBonusDragonCircle),
      mAutoRotate(mDragon->mAutoRotate),
      mMono(mDragon->mMono) {}

void WorkerStateBD_Circle::OnEnter(const FsmParas& pParas) {
  mPathIndex = 1;
  mFinishCount = 0;
  BeginPath(1);
  if (mCurPath.size() < 2) return;  // BeginPath ended the flight
  // The timers write a position only from the next Update on, so the dragon is put on the route's
  // first point here, before it is turned toward the second.
  mDragon->SetPostion(At(mCurPath[0]));
  if (mAutoRotate) mAutoRotate->ForceTurnDirImmediately(At(mCurPath[1]));
  GameFrameWork::Extension::SetLocalRotateX(*mDragon->mModelObject(), 0);
  // The flight starts level: this also drops a pitch turn that the first waypoint armed a moment
  // ago through BeginPath.
  mRotateAngleLerp.mbIsStarted = false;
  // The first segment, curved or straight, was started by BeginPath and runs on.
  isNeedPlayMove = true;
  isPlayingFire = false;
}

void WorkerStateBD_Circle::BeginPath(int pathIndex) {
  engine::LogInfo("beginPath:" + std::to_string(pathIndex));
  mPathIndex = pathIndex;
  mCurPath = pathIndex == 3   ? mMono->GetBackPath()
             : pathIndex == 2 ? mMono->GetCirclePath()
                              : mMono->GetBornPath();
  mCurNodeIndex = 0;
  // A segment needs two points, so a shorter route ends the whole flight, whichever of the three
  // it is. Both timers are stopped as well, or Update would go on moving the dragon and call
  // OnFinishPoint.
  if (mCurPath.size() < 2) {
    engine::LogError("A bonus dragon's route " + std::to_string(pathIndex) +
                     " has fewer than two points");
    mPosLerp.mbIsStarted = false;
    mPosBezierLerp.mbIsStarted = false;
    OnFinishWork();
    return;
  }
  ParseNode(0);
}

// Needs a point at index + 1 too, since the segment runs from this waypoint to the next.
// OnFinishPoint keeps to this by ending the route once the last segment is flown.
void WorkerStateBD_Circle::ParseNode(int index) {
  const BonusPoint& p = *mCurPath[index];
  const engine::Vec3 from = At(mCurPath[index]);
  const engine::Vec3 to = At(mCurPath[index + 1]);
  const float s = mMono->CalculateSpeed(p.Speed);
  switch (p.type) {
    case BonusPoint::PointType::StopFire:
      mDragon->PlayAnimation(kMoveClip, s);
      // The move clip has just been started, so a Move waypoint that follows changes its speed and
      // does not start it again.
      isNeedPlayMove = false;
      isPlayingFire = false;
      break;
    case BonusPoint::PointType::OpenFire:
      if (isPlayingFire) {
        mDragon->SetAnimationSpeed(s);
      } else {
        mDragon->PlayAnimation(kFireClip, s);
      }
      isNeedPlayMove = true;
      isPlayingFire = true;
      break;
    case BonusPoint::PointType::Move:
      // A Move waypoint does not end the fire: the fire clip runs on at the new speed until a
      // StopFire waypoint.
      if (isPlayingFire) {
        mDragon->SetAnimationSpeed(s);
      } else {
        if (isNeedPlayMove) {
          mDragon->PlayAnimation(kMoveClip, s);
        } else {
          mDragon->SetAnimationSpeed(s);
        }
        isNeedPlayMove = false;
      }
      break;
    case BonusPoint::PointType::Submit:
      // Clip and speed stay as they are, and the segment after this point is flown like the
      // others. Routes are counted at their ends, in OnFinishPoint, not here.
      break;
  }

  mCurPoint = mCurPath[index];
  // Seconds for the segment, measured on the straight line between the points even if it curves.
  // For example, 30 units at waypoint speed 1.5 take 30 / (1.5 * 10) = 2 s.
  const float time = glm::length(to - from) / (p.Speed * kSpeedUnits);
  if (p.curveType != BonusPoint::CurveType::None) {
    engine::Vec3 d = to - from;
    // With the climb taken out, the curve bends level to the side. For d = (0, 0, 5) a Left curve
    // gives the cross product (-5, 0, 0) and so the side (-1, 0, 0); the opposite up vector gives
    // (1, 0, 0).
    d.y = 0;
    const engine::Vec3 up =
        p.curveType == BonusPoint::CurveType::Left ? engine::Vec3(0, 1, 0) : engine::Vec3(0, -1, 0);
    // A segment straight up or down has no side to curve to.
    const engine::Vec3 across = glm::cross(d, up);
    const float length = glm::length(across);
    const engine::Vec3 side = length > 0 ? across / length : engine::Vec3(0);
    const engine::Vec3 control1 = from + (to - from) * kCurveFirst + side * p.curveIntensity;
    const engine::Vec3 control2 = from + (to - from) * kCurveSecond + side * p.curveIntensity;
    mPosBezierLerp.ResetCurve(from, control1, control2, to);
    mPosBezierLerp.ResetTime(time);
    mPosBezierLerp.mbIsStarted = true;
    // One position timer runs at a time. With both started, Update would write two positions in a
    // frame and finish the segment twice.
    mPosLerp.mbIsStarted = false;
  } else {
    mPosLerp.resetVector(from, to);
    mPosLerp.resetTime(time);
    mPosLerp.reset();
    mPosLerp.mbIsStarted = true;
    mPosBezierLerp.mbIsStarted = false;
  }

  if (p.isChangeRotate) {
    float pitch = mDragon->mModelObject()->local_euler_angles().x;
    // The pitch is brought near zero so that the turn takes the short way: 350 becomes -10, and a
    // turn to 10 then covers 20 degrees instead of 340.
    if (pitch > 180) pitch -= 360;
    if (pitch < -180) pitch += 360;
    mRotateAngleLerp.resetFloat(pitch, p.rotateAngle);
    mRotateAngleLerp.reset();
    mRotateAngleLerp.mbIsStarted = true;
  }
}

void WorkerStateBD_Circle::Update(float pDeltaTime) {
  engine::Node& model = *mDragon->mModelObject();
  if (mRotateAngleLerp.mbIsStarted) {
    GameFrameWork::Extension::SetLocalRotateX(model, mRotateAngleLerp.fRun(pDeltaTime));
    if (mRotateAngleLerp.isFinished()) mRotateAngleLerp.mbIsStarted = false;
  }
  if (mPosBezierLerp.mbIsStarted) {
    mDragon->SetPostion(mPosBezierLerp.run(pDeltaTime));
    if (mPosBezierLerp.isFinished()) {
      // Cleared before OnFinishPoint, which may start this same timer for the next segment; in the
      // other order that segment would be stopped at once.
      mPosBezierLerp.mbIsStarted = false;
      OnFinishPoint();
    }
  }
  // Tested after the curve on purpose of order: a curve that ended above may have armed this
  // timer, and the new straight segment then takes its first step in the same frame.
  if (mPosLerp.mbIsStarted) {
    mDragon->SetPostion(mPosLerp.vRun(pDeltaTime));
    if (mPosLerp.isFinished()) {
      mPosLerp.mbIsStarted = false;
      OnFinishPoint();
    }
  }
}

void WorkerStateBD_Circle::OnFinishPoint() {
  // A route of n points has n - 1 segments, the last starting at index n - 2. With 4 points, index
  // 2 gives 2 + 2 == 4 and the route is done.
  if (mCurNodeIndex + 2 != static_cast<int>(mCurPath.size())) {
    ParseNode(++mCurNodeIndex);
    return;
  }
  switch (mPathIndex) {
    case 1:
      OnSubmitGold();
      BeginPath(2);
      break;
    case 2:
      OnSubmitGold();
      // The count is 1 after the born route, 2 after the first circle and 3 after the second,
      // which hands over to the back route. Each circle asks the spawner for its route anew.
      BeginPath(mFinishCount == 3 ? 3 : 2);
      break;
    default:
      OnFinishWork();
      break;
  }
}

void WorkerStateBD_Circle::OnSubmitGold() {
  engine::LogInfo("OnSubmitGold");
  ++mFinishCount;
}

void WorkerStateBD_Circle::OnFinishWork() {
  engine::LogInfo("OnFinishWork");
  mDragon->Hide();
}

// --- the unregistered states

void WorkerStateBD_Ready::OnEnter(const FsmParas& pParas) {
  mDragon->Show();
  mDragon->PlayAnimation(kMoveClip, 1);
  mMachine->ChangeState("firstForward");
  mDragon->mFinishWorkCount = 0;
}

void WorkerStateBD_FirstForward::OnEnter(const FsmParas& pParas) {
  mPosLerp.reset();
  mPosLerp.mbIsStarted = true;
}

void WorkerStateBD_Forward::OnEnter(const FsmParas& pParas) {
  mPosLerp.reset();
  mPosLerp.mbIsStarted = true;
}

WorkerStateBD_Make::WorkerStateBD_Make(WorkerMachine& machine)
    : WorkerStateWorkBase(machine, WorkerState::eBonusDragonMake) {
  // Called for its check alone; the strokes work through mWorker and need no dragon pointer.
  DragonOf(mWorker, "WorkerStateBD_Make");
}

float WorkerStateBD_Make::WorkTime() const {
  if (mWorker->CurScene() == nullptr) return kWorkSeconds;
  // The work buff shortens the time and the transport buff lengthens it: with 2 and 1.5 the 3 s
  // become 3 / 2 * 1.5 = 2.25 s. Without a scene the plain 3 s hold.
  return kWorkSeconds / SceneConfig::BuffForWorkTime() * SceneConfig::BuffForTransports();
}

void WorkerStateBD_Make::Update(float pDeltaTime) {
  if (!LevelledStrokeUpdate(false)) return;
  ClearAwaits();
  engine::LogInfo("make finish");
  mMachine->ChangeState(kBack);
}

WorkerStateBD_Back::WorkerStateBD_Back(WorkerMachine& machine)
    : WorkerStateBD_Base(machine, WorkerState::eBonusDragonBack), mMono(mDragon->mMono) {}

void WorkerStateBD_FinalBack::OnEnter(const FsmParas& pParas) {
  mBezierCurve.reset();
  mBezierCurve.mbIsStarted = true;
  mDragon->PlayAnimation(kMoveClip, 1);
}

void WorkerStateBD_FinalBack::Update(float pDeltaTime) {
  if (!mBezierCurve.mbIsStarted) return;
  mDragon->SetPostion(mBezierCurve.run(pDeltaTime));
  if (!mBezierCurve.isFinished()) return;
  // Stops the curve so that Hide is called once for each entry, even if Update is called again.
  mBezierCurve.mbIsStarted = false;
  engine::LogInfo("finalBack finish");
  mDragon->Hide();
}

}  // namespace CollectLogic::Fsm
