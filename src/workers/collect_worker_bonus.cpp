/*
 * Wraps a node that already stands in the scene as a worker. Create does the whole setup itself,
 * without the Build call the other factories make, and hands back a worker that is hidden and not
 * working.
 */
#include "workers/collect_worker_bonus.h"

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "mining/charactor_auto_rotate.h"
#include "workers/fsm/bonus_dragon_states.h"
#include "workers/fsm/worker_machine.h"

namespace CollectLogic {

std::unique_ptr<CollectWorkerBonus> CollectWorkerBonus::Create(engine::Node& obj,
                                                               CollectWorkerBDMono& owner,
                                                               MergeItemType type) {
  auto dragon = std::make_unique<CollectWorkerBonus>(obj, owner, type);
  // Runs after construction because the machine and its state are made from the finished object.
  dragon->InitAIMachine();
  dragon->Hide();
  return dragon;
}

CollectWorkerBonus::CollectWorkerBonus(engine::Node& obj, CollectWorkerBDMono& owner,
                                       MergeItemType type)
    : CollectWorkerBase(type), mMono(&owner) {
  m_ModelObject = &obj;
  // The rotator must sit on the node itself, while the animator may be lower down.
  mAutoRotate = obj.GetComponent<CharactorAutoRotate>();
  mAnimator = obj.GetComponentInChildren<engine::Animator>();
}

void CollectWorkerBonus::InitAIMachine() {
  mAIMachine = std::make_unique<Fsm::WorkerMachine>(*this);
  mAIMachine->Register(Fsm::kReady, std::make_unique<Fsm::WorkerStateBD_Circle>(*mAIMachine));
}

void CollectWorkerBonus::Hide() {
  if (m_ModelObject) m_ModelObject->SetActive(false);
  m_IsWork = false;
}

}  // namespace CollectLogic
