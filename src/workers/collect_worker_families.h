#pragma once
// The three families of live workers. A family decides the ready, forward and back states; a
// kind within it decides the state under "make" (NewMakeState) and its special work effect.
#include <memory>

#include "workers/collect_worker_base.h"

namespace CollectLogic {

namespace Fsm {
class WorkerStateBase;
}

// Walks the routes on foot.
class CollectWorkerNormal : public CollectWorkerBase {
 public:
  void ChangePath(const CollectPath* NewPath) override { TakeRouteHome(NewPath); }

 protected:
  explicit CollectWorkerNormal(MergeItemType type) : CollectWorkerBase(type) {}
  void InitAIMachine() override;
  void BuildFamily() override;
  // The plain work state by default.
  virtual std::unique_ptr<Fsm::WorkerStateBase> NewMakeState(Fsm::WorkerMachine& machine);
};

// Flies above the routes.
class CollectWorkerWitch : public CollectWorkerBase {
 public:
  void ChangePath(const CollectPath* NewPath) override { TakeRouteHome(NewPath); }

 protected:
  explicit CollectWorkerWitch(MergeItemType type) : CollectWorkerBase(type) {}
  void InitAIMachine() override;
  void BuildFamily() override;
  // The broom's work by default.
  virtual std::unique_ptr<Fsm::WorkerStateBase> NewMakeState(Fsm::WorkerMachine& machine);
};

// Walks like the ground family and blows up a bomb in every stroke at the mine.
class CollectWorkerBoomer : public CollectWorkerBase {
 public:
  void ChangePath(const CollectPath* NewPath) override { TakeRouteHome(NewPath); }
  // An explosion where the hand prop is, and the bomb in hand is gone.
  void CreateBoom();
  // The bomb is in hand again.
  void ResetBoom();

  engine::Ref<engine::Node> mBoomObject;
  engine::Ref<engine::Node> mBoomModel;

  static constexpr const char* kPropPath = "Bip001/Bip001 Prop1";
  static constexpr const char* kBombPath = "boom";

 protected:
  explicit CollectWorkerBoomer(MergeItemType type) : CollectWorkerBase(type) {}
  void InitAIMachine() override;
  void BuildFamily() override;
};

}  // namespace CollectLogic
