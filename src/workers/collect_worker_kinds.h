#pragma once
// The twenty kinds of worker, one per item level. Most are their family as it is; the others
// put a work state of their own under "make" and carry a special work effect.
#include <memory>
#include <string>
#include <vector>

#include "workers/collect_worker_families.h"

namespace CollectLogic {

// A kind that works like the rest of its family.
template <GameProject::GameDef::MergeItemType Kind, class Family>
class PlainWorkerKind final : public Family {
 public:
  PlainWorkerKind() : Family(Kind) {}
};

using GameProject::GameDef::MergeItemType;
using CollectWorker1 = PlainWorkerKind<MergeItemType::LV_1, CollectWorkerNormal>;
using CollectWorker2 = PlainWorkerKind<MergeItemType::LV_2, CollectWorkerNormal>;
using CollectWorker3 = PlainWorkerKind<MergeItemType::LV_3, CollectWorkerNormal>;
using CollectWorker4 = PlainWorkerKind<MergeItemType::LV_4, CollectWorkerNormal>;
using CollectWorker7 = PlainWorkerKind<MergeItemType::LV_7, CollectWorkerWitch>;
using CollectWorker8 = PlainWorkerKind<MergeItemType::LV_8, CollectWorkerNormal>;
using CollectWorker9 = PlainWorkerKind<MergeItemType::LV_9, CollectWorkerNormal>;
using CollectWorker10 = PlainWorkerKind<MergeItemType::LV_10, CollectWorkerNormal>;
using CollectWorker11 = PlainWorkerKind<MergeItemType::LV_11, CollectWorkerNormal>;
using CollectWorker14 = PlainWorkerKind<MergeItemType::LV_14, CollectWorkerBoomer>;
using CollectWorker15 = PlainWorkerKind<MergeItemType::LV_15, CollectWorkerNormal>;
using CollectWorker16 = PlainWorkerKind<MergeItemType::LV_16, CollectWorkerNormal>;
using CollectWorker18 = PlainWorkerKind<MergeItemType::LV_18, CollectWorkerNormal>;

// Bog Goblin: poison in three puffs.
class CollectWorker5 final : public CollectWorkerNormal {
 public:
  CollectWorker5() : CollectWorkerNormal(MergeItemType::LV_5) {}

 protected:
  std::unique_ptr<Fsm::WorkerStateBase> NewMakeState(Fsm::WorkerMachine& machine) override;
  void BuildKind() override { TakeSpecialEffect("duye", 3); }
};

// Pixie: sparks.
class CollectWorker6 final : public CollectWorkerWitch {
 public:
  CollectWorker6() : CollectWorkerWitch(MergeItemType::LV_6) {}

 protected:
  std::unique_ptr<Fsm::WorkerStateBase> NewMakeState(Fsm::WorkerMachine& machine) override;
  void BuildKind() override { TakeSpecialEffect("attackEffect", 3); }
};

// Storm Caller: lightning.
class CollectWorker12 final : public CollectWorkerWitch {
 public:
  CollectWorker12() : CollectWorkerWitch(MergeItemType::LV_12) {}

 protected:
  std::unique_ptr<Fsm::WorkerStateBase> NewMakeState(Fsm::WorkerMachine& machine) override;
  void BuildKind() override { TakeSpecialEffect("sandian", 3); }
};

// Wizard: bolts from the carpet.
class CollectWorker13 final : public CollectWorkerWitch {
 public:
  CollectWorker13() : CollectWorkerWitch(MergeItemType::LV_13) {}

 protected:
  std::unique_ptr<Fsm::WorkerStateBase> NewMakeState(Fsm::WorkerMachine& machine) override;
  void BuildKind() override { TakeSpecialEffect("attackEffect", 3); }
};

// Salamander: fire from the mouth.
class CollectWorker17 final : public CollectWorkerNormal {
 public:
  CollectWorker17() : CollectWorkerNormal(MergeItemType::LV_17) {}
  static constexpr engine::Vec3 kFirePosition{0, 0.44f, 0};

 protected:
  std::unique_ptr<Fsm::WorkerStateBase> NewMakeState(Fsm::WorkerMachine& machine) override;
  void BuildKind() override { TakeFireEffect(kFirePosition); }
};

// Jester: a flourish before the mallet.
class CollectWorker19 final : public CollectWorkerNormal {
 public:
  CollectWorker19() : CollectWorkerNormal(MergeItemType::LV_19) {}

 protected:
  std::unique_ptr<Fsm::WorkerStateBase> NewMakeState(Fsm::WorkerMachine& machine) override;
};

// Gold Dragon: flies and breathes fire.
class CollectWorker20 final : public CollectWorkerWitch {
 public:
  CollectWorker20() : CollectWorkerWitch(MergeItemType::LV_20) {}
  static constexpr engine::Vec3 kFirePosition{0.058f, 0.122f, 0.26f};

 protected:
  std::unique_ptr<Fsm::WorkerStateBase> NewMakeState(Fsm::WorkerMachine& machine) override;
  void BuildKind() override { TakeFireEffect(kFirePosition); }
};

// A new, built worker of kind 1..20; nullptr for any other id.
std::unique_ptr<CollectWorkerBase> NewWorkerOfKind(int workerId);

// What a kind's model must hold: the clips its states play, and the nodes its kind and family
// look up (paths below the model's root).
struct WorkerModelNeeds {
  std::vector<std::string> clips;
  std::vector<std::string> nodes;
};
WorkerModelNeeds ModelNeedsOf(int workerId);
// Logs one error for each part of `model` that kind `workerId` needs and lacks, naming both;
// true when nothing is missing.
bool CheckWorkerModel(int workerId, const engine::Node& model);

}  // namespace CollectLogic
