/*
 * Picks the class for a worker id, and checks whether a model holds the parts that kind needs. The
 * NewMakeState overrides supply the work states that differ from the family's; the family's
 * InitAIMachine registers what they return. NewWorkerOfKind constructs and then builds a worker,
 * while ModelNeedsOf and CheckWorkerModel need only an id and a model, so a model can be tested
 * before any worker is made from it.
 */
#include "workers/collect_worker_kinds.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/extension.h"
#include "workers/effect_unit.h"
#include "workers/fsm/flying_work_states.h"
#include "workers/fsm/ground_work_states.h"
#include "workers/worker_config.h"

namespace CollectLogic {

// Replaces only the state under "make"; ready, forward and back remain those of the ground family.
std::unique_ptr<Fsm::WorkerStateBase> CollectWorker5::NewMakeState(Fsm::WorkerMachine& machine) {
  return std::make_unique<Fsm::WorkerStateGreenMake>(machine);
}
std::unique_ptr<Fsm::WorkerStateBase> CollectWorker6::NewMakeState(Fsm::WorkerMachine& machine) {
  return std::make_unique<Fsm::WorkerStateWitchMake2>(machine);
}
// Shares its work state with kind 6. The two differ in the node they pass to TakeSpecialEffect:
// "attackEffect" there, "sandian" here.
std::unique_ptr<Fsm::WorkerStateBase> CollectWorker12::NewMakeState(Fsm::WorkerMachine& machine) {
  return std::make_unique<Fsm::WorkerStateWitchMake2>(machine);
}
std::unique_ptr<Fsm::WorkerStateBase> CollectWorker13::NewMakeState(Fsm::WorkerMachine& machine) {
  return std::make_unique<Fsm::WorkerStateWitchManMake>(machine);
}
std::unique_ptr<Fsm::WorkerStateBase> CollectWorker17::NewMakeState(Fsm::WorkerMachine& machine) {
  return std::make_unique<Fsm::WorkerStateFireMake>(machine);
}
std::unique_ptr<Fsm::WorkerStateBase> CollectWorker19::NewMakeState(Fsm::WorkerMachine& machine) {
  return std::make_unique<Fsm::WorkerStateClownMake>(machine);
}
std::unique_ptr<Fsm::WorkerStateBase> CollectWorker20::NewMakeState(Fsm::WorkerMachine& machine) {
  return std::make_unique<Fsm::WorkerStateDragonFlyMake>(machine);
}

namespace {

// Constructs without building, so the result is not ready for use until NewWorkerOfKind has called
// Build.
std::unique_ptr<CollectWorkerBase> Make(int workerId) {
  switch (workerId) {
    case 1:
      return std::make_unique<CollectWorker1>();
    case 2:
      return std::make_unique<CollectWorker2>();
    case 3:
      return std::make_unique<CollectWorker3>();
    case 4:
      return std::make_unique<CollectWorker4>();
    case 5:
      return std::make_unique<CollectWorker5>();
    case 6:
      return std::make_unique<CollectWorker6>();
    case 7:
      return std::make_unique<CollectWorker7>();
    case 8:
      return std::make_unique<CollectWorker8>();
    case 9:
      return std::make_unique<CollectWorker9>();
    case 10:
      return std::make_unique<CollectWorker10>();
    case 11:
      return std::make_unique<CollectWorker11>();
    case 12:
      return std::make_unique<CollectWorker12>();
    case 13:
      return std::make_unique<CollectWorker13>();
    case 14:
      return std::make_unique<CollectWorker14>();
    case 15:
      return std::make_unique<CollectWorker15>();
    case 16:
      return std::make_unique<CollectWorker16>();
    case 17:
      return std::make_unique<CollectWorker17>();
    case 18:
      return std::make_unique<CollectWorker18>();
    case 19:
      return std::make_unique<CollectWorker19>();
    case 20:
      return std::make_unique<CollectWorker20>();
    default:
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<CollectWorkerBase> NewWorkerOfKind(int workerId) {
  std::unique_ptr<CollectWorkerBase> worker = Make(workerId);
  // Build is a separate step after construction because virtual calls made inside a base
  // constructor would not reach the overrides of the kind. An id such as 0 or 21 has no class, so
  // null is passed on and nothing is built.
  if (worker) worker->Build();
  return worker;
}

WorkerModelNeeds ModelNeedsOf(int workerId) {
  // The four clips are common to all ids, even unknown ones; the switch only adds to them. Kind 7
  // ends up with six clips and no nodes, kind 5 with four clips and one node.
  WorkerModelNeeds needs{{"born", "move", "work1", "work2"}, {}};
  switch (workerId) {
    case 5:
      // Must match the name that CollectWorker5::BuildKind passes to TakeSpecialEffect. The names
      // for kinds 6, 12 and 13 are repeated here in the same way, so change both places together.
      needs.nodes.push_back("duye");
      break;
    case 6:
    case 13:
      needs.nodes.push_back("attackEffect");
      break;
    case 7:
      needs.clips.push_back("workEnter");
      needs.clips.push_back("workExit");
      break;
    case 12:
      needs.nodes.push_back("sandian");
      break;
    case 14:
      // Uses the same constants as CollectWorkerBoomer::BuildFamily, so the check and the lookup
      // cannot drift apart.
      needs.nodes.push_back(CollectWorkerBoomer::kPropPath);
      needs.nodes.push_back(CollectWorkerBoomer::kBombPath);
      break;
    case 19:
    case 20:
      needs.clips.push_back("work");
      break;
    default:
      // Kind 17 ends here although it has an effect: its BuildKind passes a position, not a node
      // name.
      break;
  }
  return needs;
}

bool CheckWorkerModel(int workerId, const engine::Node& model) {
  const std::string who = "The model of worker " + std::to_string(workerId);
  bool ok = true;
  // Records the failure and lets the checks go on, so one call reports several missing parts.
  const auto missing = [&](const std::string& what) {
    engine::LogError(who + " has no " + what);
    ok = false;
  };
  // The config is looked for on the root only, while the hook and the animator may sit lower down.
  if (model.GetComponent<WorkerConfig>() == nullptr) missing("WorkerConfig");
  if (model.GetComponentInChildren<HandCartAttachStone>() == nullptr)
    missing("HandCartAttachStone");
  const auto* animator = model.GetComponentInChildren<engine::Animator>();
  if (animator == nullptr) missing("Animator");
  for (const std::string& clip : ModelNeedsOf(workerId).clips) {
    // Skipped when there is no animator, or that one lack would be logged again for each clip. A
    // length of zero or less counts as a missing clip.
    if (animator && ClipLengthOfState(animator, clip) <= 0) {
      missing("clip \"" + clip + "\"");
    }
  }
  for (const std::string& path : ModelNeedsOf(workerId).nodes) {
    const engine::Node* node = model.Find(path);
    // A bare name such as "duye" may sit at any depth, so it gets a second, deeper search. A path
    // with a slash, such as "Bip001/Bip001 Prop1", has to match from the root.
    if (node == nullptr && path.find('/') == std::string::npos) node = model.FindDescendant(path);
    if (node == nullptr) {
      missing("node \"" + path + "\"");
    } else if (path != CollectWorkerBoomer::kPropPath && path != CollectWorkerBoomer::kBombPath &&
               node->GetComponent<EffectUnit>() == nullptr) {
      // The boomer's two nodes are exempt: one only gives a position and the other is only
      // switched on and off, so neither needs an effect component.
      missing("EffectUnit on \"" + path + "\"");
    }
  }
  return ok;
}

}  // namespace CollectLogic
