/*
 * Runs one worker with two bodies, a miner and a pig, each with a state machine of its own. Update
 * steps the miner first and then the pig. Both follow the route in mOnPath but keep separate leg
 * indices, and ChangeHumanState and ChangePigState let one body's progress switch the other. The
 * pig's machine exists only once BuildFamily has found a pig, so code that touches either one
 * tests for null.
 */
#include "workers/collect_worker_pig_cart.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/extension.h"
#include "framework/single.h"
#include "mining/collect_scene_base.h"
#include "workers/collect_path.h"
#include "workers/fsm/pig_cart_states.h"
#include "workers/fsm/worker_machine.h"

namespace CollectLogic {

namespace {
namespace Extension = GameFrameWork::Extension;

// Drops the height, so that a pitched pig is compared with a leg by its heading alone.
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

std::unique_ptr<CollectWorkerPigCart> NewPigCartWorker(engine::Node* pig,
                                                       GameProject::GameDef::MergeItemType type) {
  auto worker = std::make_unique<CollectWorkerPigCart>(pig, type);
  // Has to follow the constructor, which stores the pig that BuildFamily works on.
  worker->Build();
  return worker;
}

CollectWorkerPigCart::CollectWorkerPigCart(engine::Node* pig, MergeItemType type)
    : CollectWorkerBase(type), mPigObj(pig) {}

CollectWorkerPigCart::~CollectWorkerPigCart() = default;

void CollectWorkerPigCart::InitAIMachine() {
  using namespace Fsm;
  mAIMachine = std::make_unique<WorkerMachine>(*this);
  mAIMachine->Register(kReady, std::make_unique<WorkerStatePigCartReady>(*mAIMachine));
  mAIMachine->Register(kForward, std::make_unique<WorkerStatePigCartForward>(*mAIMachine));
  mAIMachine->Register(kMake, std::make_unique<WorkerStatePigCartMake>(*mAIMachine));
  mAIMachine->Register(kBack, std::make_unique<WorkerStatePigCartBack>(*mAIMachine));
}

// Needs mPigAIMachine to exist already. The pig has no state under "make"; only the miner works at
// the mine.
void CollectWorkerPigCart::InitPigMachine() {
  using namespace Fsm;
  mPigAIMachine->Register(kReady, std::make_unique<WorkerStatePigToolReady>(*mPigAIMachine));
  mPigAIMachine->Register(kForward, std::make_unique<WorkerStatePigToolForward>(*mPigAIMachine));
  mPigAIMachine->Register(kBack, std::make_unique<WorkerStatePigToolBack>(*mPigAIMachine));
}

void CollectWorkerPigCart::BuildFamily() {
  // Without a pig the error is logged and the setup stops here, leaving the pig's machine and the
  // ore hook unset.
  if (!mPigObj) {
    engine::LogError("The pig-cart worker " + std::to_string(int(m_Type)) + " has no pig");
    return;
  }
  CollectSceneBase* scene = BridgeScene();
  if (scene && scene->mWorkerRoot) mPigObj->SetParent(scene->mWorkerRoot.get(), true);
  mPigAmt = mPigObj->GetComponentInChildren<engine::Animator>();
  // The ore hook comes from the pig's node, not from the miner's model.
  mStone = mPigObj->GetComponentInChildren<HandCartAttachStone>();
  if (mStone) mStone->Hide();
  // Follows the change of parent, so the configured scale is the last one written.
  Extension::SetLocalScale(*mPigObj, config->HeroModelScaleSize);
  // Only starting values: PigTurnToFragment sets new angles and a new time before each turn.
  mLerpForPigRotate = Timer::clTimerBetweenValue(0.5f, 0.0f, 1.0f, false);
  mPigAIMachine = std::make_unique<Fsm::WorkerMachine>(*this);
  InitPigMachine();
  Hide();
}

void CollectWorkerPigCart::Show() {
  CollectWorkerBase::Show();
  if (mPigObj) mPigObj->SetActive(true);
}

void CollectWorkerPigCart::Hide() {
  CollectWorkerBase::Hide();
  if (mPigObj) mPigObj->SetActive(false);
}

void CollectWorkerPigCart::Update(float SecTime) {
  // One flag holds back both machines, so miner and pig stop and resume together.
  if (!m_IsWork) return;
  if (mAIMachine) mAIMachine->Update(SecTime);
  if (mPigAIMachine) mPigAIMachine->Update(SecTime);
}

void CollectWorkerPigCart::ChangePath(const CollectPath* NewPath) {
  if (NewPath == nullptr || mOnPath == nullptr || NewPath->ID() == mOnPath->ID()) return;
  auto* miner =
      mAIMachine ? dynamic_cast<Fsm::WorkerStatePigCartBack*>(mAIMachine->CurrentState()) : nullptr;
  auto* pig = mPigAIMachine
                  ? dynamic_cast<Fsm::WorkerStatePigToolBack*>(mPigAIMachine->CurrentState())
                  : nullptr;
  // The route changes only while both bodies are on the way home and the pig has not reached its
  // closing leg. In any other case the call does nothing and the old route stays.
  if (miner == nullptr || pig == nullptr || !pig->BeforeClosingLeg()) return;
  mOnPath = NewPath;
  const int m = NewPath->GetBackFragmentCount();
  // The pig's index is set one below the miner's. With 4 back fragments the miner gets 3 and the
  // pig 2, and GetPigBackChangeDirAngle, which reads one past the pig's index, then looks at
  // fragment 3.
  mCurPathFragmentIndex = m - 1;
  mCurPigPathFragmentIndex = m - 2;
  // The miner's interpolation belongs to the old route, so it is reset once the new route and
  // indices are in place.
  miner->ResetLerp();
}

// --- The pig

void CollectWorkerPigCart::PlayPigCrossFade(std::string_view name, float speed, int layerIndex,
                                            float effectionTime) {
  if (!mPigAmt) return;
  mPigAmt->CrossFade(name, effectionTime, 0);
  mPigAmt->speed = speed;
}

void CollectWorkerPigCart::SetPigPostion(engine::Vec3 pos) {
  if (mPigObj) mPigObj->set_position(pos);
}

engine::Vec3 CollectWorkerPigCart::PigPosition() const {
  // With no pig the result is the world origin, which a caller cannot tell from a real position.
  return mPigObj ? mPigObj->position() : engine::Vec3(0);
}

// Turns the pig at once; PigTurnToFragment is the gradual way.
void CollectWorkerPigCart::ChangePigDirectionByFragment(const CollectPathFragment& fragment) {
  if (mPigObj) Extension::TurnDirectionByPoint(*mPigObj, fragment.mEndNode);
}

// Only prepares the turn; PigDirRotateUpdate has to be called with the frame time to carry it out.
void CollectWorkerPigCart::PigTurnToFragment(const CollectPathFragment& fragment) {
  if (!mPigObj) return;
  const float angle =
      Extension::GetIncludedAngleInXZ(Flat(mPigObj->forward()), fragment.GetDirIgnoreY());
  const float yaw = mPigObj->euler_angles().y;
  // The end is the start plus a signed angle, not a wrapped heading. From 350 with an angle of 20
  // it runs to 370, a short turn, where a target of 10 would send the pig the long way round.
  mLerpForPigRotate.resetFloat(yaw, yaw + angle);
  // Time grows with the angle, so the pig turns at a constant rate: twice the angle takes twice as
  // long.
  mLerpForPigRotate.resetTime(std::abs(angle) / PigRotateSpeed);
  mLerpForPigRotate.reset();
  mLerpForPigRotate.mbIsStarted = true;
}

void CollectWorkerPigCart::PigDirRotateUpdate(float SecTime) {
  if (!mLerpForPigRotate.mbIsStarted || !mPigObj) return;
  Extension::SetLocalRotateY(*mPigObj, mLerpForPigRotate.fRun(SecTime));
  // Tested after the angle is written, so the final value still reaches the pig before the turn
  // ends.
  if (mLerpForPigRotate.isFinished()) mLerpForPigRotate.mbIsStarted = false;
}

// Looks one leg ahead of the pig. It needs a route in mOnPath and a fragment at that next index.
float CollectWorkerPigCart::GetPigChangeDirAngle() const {
  return GetPigDirAngleByFragment(mOnPath->GetFragment(mCurPigPathFragmentIndex + 1));
}

// The same look ahead for the way home, read from the back fragments.
float CollectWorkerPigCart::GetPigBackChangeDirAngle() const {
  if (!mPigObj) return 0;
  return Extension::GetIncludedAngleInXZ(
      Flat(mPigObj->forward()),
      mOnPath->GetBackFragment(mCurPigPathFragmentIndex + 1).GetDirIgnoreY());
}

float CollectWorkerPigCart::GetPigDirAngleByFragment(const CollectPathFragment& fragment) const {
  if (!mPigObj) return 0;
  return Extension::GetIncludedAngleInXZ(mPigObj->forward(), fragment.GetDirIgnoreY());
}

// Gives a factor of 1 while the two are closer than pigToHumanStandardDis, and kPigFarSpeed from
// exactly that distance on.
float CollectWorkerPigCart::GetPigAddSpeed() const {
  return glm::length(PigPosition() - Position()) < pigToHumanStandardDis ? 1.0f : kPigFarSpeed;
}

void CollectWorkerPigCart::TurnPigDir(engine::Vec3 vec) {
  if (mPigObj) Extension::TurnDirectionByPoint(*mPigObj, vec);
}

void CollectWorkerPigCart::ChangeHumanState(std::string_view stateName) {
  if (mAIMachine) mAIMachine->ChangeState(stateName);
}

void CollectWorkerPigCart::ChangePigState(std::string_view stateName) {
  if (mPigAIMachine) mPigAIMachine->ChangeState(stateName);
}

// Takes the miner's leg index, not the pig's own, so the pig faces the end of the leg the miner is
// on.
void CollectWorkerPigCart::ChangePigDirection() {
  ChangePigDirectionByFragment(mOnPath->GetFragment(mCurPathFragmentIndex));
}

void CollectWorkerPigCart::ChangePigDirectionByFragmentLimit(const CollectPathFragment& fragment) {
  if (!mPigObj) return;
  // Turning towards a point may change the pitch too, so the X angle is saved and put back: a pig
  // tilted by 10 degrees stays at 10 and only its heading follows the leg.
  const float pitch = mPigObj->local_euler_angles().x;
  ChangePigDirectionByFragment(fragment);
  Extension::SetLocalRotateX(*mPigObj, pitch);
}

void CollectWorkerPigCart::SetPigRoatation(float rotate) {
  if (mPigObj) Extension::SetLocalRotateX(*mPigObj, rotate);
}

}  // namespace CollectLogic
