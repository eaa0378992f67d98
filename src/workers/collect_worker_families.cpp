/*
 * Builds the state machines and looks up the model parts for three families of workers. Each
 * family names its ready, forward and back states as template arguments and passes a maker for the
 * work state. The ground and flying families route that maker through the virtual NewMakeState, so
 * a kind can swap this one state and keep the rest.
 */
#include "workers/collect_worker_families.h"

#include "engine/scene/node.h"
#include "framework/cl_timer_between_value.h"
#include "framework/single.h"
#include "workers/collect_model_manager.h"
#include "workers/fsm/flying_work_states.h"
#include "workers/fsm/ground_work_states.h"
#include "workers/fsm/travel_states.h"

namespace CollectLogic {

namespace {

// Calls newMake once, before returning, so a lambda that captures the worker is not kept beyond
// this call.
template <class Ready, class Forward, class Back>
std::unique_ptr<Fsm::WorkerMachine> BuildMachine(
    CollectWorkerBase& worker,
    const std::function<std::unique_ptr<Fsm::WorkerStateBase>(Fsm::WorkerMachine&)>& newMake) {
  auto machine = std::make_unique<Fsm::WorkerMachine>(worker);
  machine->Register(Fsm::kReady, std::make_unique<Ready>(*machine));
  machine->Register(Fsm::kForward, std::make_unique<Forward>(*machine));
  machine->Register(Fsm::kMake, newMake(*machine));
  machine->Register(Fsm::kBack, std::make_unique<Back>(*machine));
  return machine;
}

// Looks below the model for the ore hook and hides it, so a new worker shows no load. Returns null
// when the model or the hook is absent.
HandCartAttachStone* HiddenStone(engine::Node* model) {
  HandCartAttachStone* stone =
      model ? model->GetComponentInChildren<HandCartAttachStone>() : nullptr;
  if (stone) stone->Hide();
  return stone;
}

}  // namespace

// --- ground

void CollectWorkerNormal::InitAIMachine() {
  mAIMachine = BuildMachine<Fsm::WorkerStateReady, Fsm::WorkerStateForward, Fsm::WorkerStateBack>(
      *this, [this](Fsm::WorkerMachine& machine) { return NewMakeState(machine); });
}

std::unique_ptr<Fsm::WorkerStateBase> CollectWorkerNormal::NewMakeState(
    Fsm::WorkerMachine& machine) {
  return std::make_unique<Fsm::WorkerStateMake>(machine);
}

void CollectWorkerNormal::BuildFamily() { mStone = HiddenStone(mModelObject()); }

// --- flying

void CollectWorkerWitch::InitAIMachine() {
  mAIMachine = BuildMachine<Fsm::WorkerStateWitchReady, Fsm::WorkerStateWitchForward,
                            Fsm::WorkerStateWitchBack>(
      *this, [this](Fsm::WorkerMachine& machine) { return NewMakeState(machine); });
}

std::unique_ptr<Fsm::WorkerStateBase> CollectWorkerWitch::NewMakeState(
    Fsm::WorkerMachine& machine) {
  return std::make_unique<Fsm::WorkerStateWitchMake>(machine);
}

void CollectWorkerWitch::BuildFamily() {
  mStone = HiddenStone(mModelObject());
  // Must come before CloseTrail, which is called even when there is no model to search.
  if (mModelObject()) mFlyTrail = mModelObject()->Find("fly_trail/glow");
  CloseTrail();
}

// --- boomer

void CollectWorkerBoomer::InitAIMachine() {
  mAIMachine = BuildMachine<Fsm::WorkerStatBoomerReady, Fsm::WorkerStatBoomerForward,
                            Fsm::WorkerStatBoomerBack>(*this, [](Fsm::WorkerMachine& machine) {
    // The work state is fixed here: unlike the other two families, this one offers no NewMakeState
    // to override.
    return std::make_unique<Fsm::WorkerStatBoomerMake>(machine);
  });
}

void CollectWorkerBoomer::BuildFamily() {
  mStone = HiddenStone(mModelObject());
  mBoomObject = ModelPart(kPropPath);
  mBoomModel = ModelPart(kBombPath);
}

void CollectWorkerBoomer::CreateBoom() {
  engine::Node* boom =
      GameFrameWork::Single<CollectModelManager>::m_Instance().CreateWorkBoomEffect();
  // Only the position is copied; the explosion is not attached to the hand here.
  if (boom && mBoomObject) boom->set_position(mBoomObject->position());
  // The bomb leaves the hand even when no effect could be made. ResetBoom has to follow before the
  // next stroke, or the hand stays empty.
  if (mBoomModel) mBoomModel->SetActive(false);
}

void CollectWorkerBoomer::ResetBoom() {
  if (mBoomModel) mBoomModel->SetActive(true);
}

}  // namespace CollectLogic
