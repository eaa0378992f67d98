/*
 * Runs a worker whose cart is a child of the model and can be detached from it. CarDown moves the
 * cart under the scene's temporary root and CarUp brings it back, while worker and cart play clips
 * of the same name on separate animators. The parking and fetching need seven states where the
 * walking families have four.
 */
#include "workers/collect_worker_hand_cart.h"

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/extension.h"
#include "mining/collect_scene_base.h"
#include "workers/fsm/hand_cart_states.h"
#include "workers/fsm/worker_machine.h"

namespace CollectLogic {

namespace {
constexpr float kCartFade = 0.2f;
constexpr const char* kCarDown = "carDown";
constexpr const char* kCarUp = "carUp";
}  // namespace

std::unique_ptr<CollectWorkerHandCart> NewHandCartWorker(GameProject::GameDef::MergeItemType type) {
  auto worker = std::make_unique<CollectWorkerHandCart>(type);
  worker->Build();
  return worker;
}

void CollectWorkerHandCart::InitAIMachine() {
  using namespace Fsm;
  mAIMachine = std::make_unique<WorkerMachine>(*this);
  mAIMachine->Register(kReady, std::make_unique<WorkerStateHandCartReady>(*mAIMachine));
  mAIMachine->Register(kForward, std::make_unique<WorkerStateHandCartForward>(*mAIMachine));
  mAIMachine->Register(kOffGo, std::make_unique<WorkerStateHandCartOff>(*mAIMachine));
  mAIMachine->Register(kOffBack, std::make_unique<WorkerStateHandCartOffBack>(*mAIMachine));
  mAIMachine->Register(kMake, std::make_unique<WorkerStateHandCartMake>(*mAIMachine));
  mAIMachine->Register(kOn, std::make_unique<WorkerStateHandCartOn>(*mAIMachine));
  mAIMachine->Register(kBack, std::make_unique<WorkerStateHandCartBack>(*mAIMachine));
}

void CollectWorkerHandCart::BuildFamily() {
  // A model without a cart still gives a built worker: the cart fields stay unset, and the cart
  // methods test them before use.
  if (!m_ModelObject) return;
  mHandCartObj = GameFrameWork::Extension::ExtFindChild(*m_ModelObject, kCartPath);
  if (!mHandCartObj) return;
  mHandCartAmt = mHandCartObj->GetComponent<engine::Animator>();
  mStone = mHandCartObj->GetComponent<HandCartAttachStone>();
  if (mStone) mStone->Hide();
}

void CollectWorkerHandCart::Cancel() {
  // Comes first, so that the cart is under the model again before the base ends the work;
  // otherwise a parked cart would be left in the temporary root.
  CarUp();
  CollectWorkerBase::Cancel();
}

void CollectWorkerHandCart::PlayCarCrossFade(std::string_view name, float speed, int layerIndex,
                                             float effectionTime) {
  if (!mHandCartAmt) return;
  mHandCartAmt->CrossFade(name, effectionTime, 0);
  mHandCartAmt->speed = speed;
}

void CollectWorkerHandCart::CarDown() {
  PlayAnimation(kCarDown, 1);
  PlayCarCrossFade(kCarDown, 1, 0, kCartFade);
  if (mHandCartObj && mCurScene && mCurScene->mTempRoot) {
    // The true keeps the world transform, so the cart does not jump when its parent changes. With
    // no scene or temporary root it stays on the worker and moves along with it.
    mHandCartObj->SetParent(mCurScene->mTempRoot.get(), true);
  }
}

void CollectWorkerHandCart::CarUp() {
  PlayAnimation(kCarUp, 1);
  PlayCarCrossFade(kCarUp, 1, 0, kCartFade);
  if (mHandCartObj && m_ModelObject) {
    // The false keeps the local values, which were relative to the temporary root, so they are
    // zeroed next. A cart parked at local (5, 0, 3) would otherwise ride 5 and 3 units off the
    // worker. This also clears any tilt set by SetCarRoatation.
    mHandCartObj->SetParent(m_ModelObject.get(), false);
    mHandCartObj->set_local_position(engine::Vec3(0));
    mHandCartObj->set_local_euler_angles(engine::Vec3(0));
  }
}

// Switches the model's node alone and leaves m_IsWork as it is. A cart that is parked at that time
// is no child of the model and stays visible.
void CollectWorkerHandCart::VirtualHide() {
  if (m_ModelObject) m_ModelObject->SetActive(false);
}

void CollectWorkerHandCart::VirtualShow() {
  if (m_ModelObject) m_ModelObject->SetActive(true);
  PlayAnimation("move", 1);
}

void CollectWorkerHandCart::SetCarRoatation(float rotate) {
  if (mHandCartObj) GameFrameWork::Extension::SetLocalRotateX(*mHandCartObj, rotate);
}

}  // namespace CollectLogic
