#pragma once
// A dragon of the scene as a worker of kind 10000: no table row, no copy of a model (the dragon's
// own node is its model), no effects and no coin icon. Its machine holds one state under
// "ready", the scripted flight, so the common birth starts the whole flight; at its end the
// dragon hides. Made and stepped by its spawner, and lives as long as it.
#include <memory>

#include "workers/collect_worker_base.h"

namespace CollectLogic {

class CharactorAutoRotate;
class CollectWorkerBDMono;

class CollectWorkerBonus : public CollectWorkerBase {
 public:
  // The dragon `obj` of `owner`, hidden, its machine built.
  static std::unique_ptr<CollectWorkerBonus> Create(engine::Node& obj, CollectWorkerBDMono& owner,
                                                    MergeItemType type);
  CollectWorkerBonus(engine::Node& obj, CollectWorkerBDMono& owner, MergeItemType type);

  // The dragon's node goes and the flight stops.
  void Hide() override;

  // The scene rate of its scene when it has one, else 1.
  float mWorkerTimeSpeedRate() const { return SceneRate(); }

  CollectWorkerBDMono* mMono;
  engine::Ref<CharactorAutoRotate> mAutoRotate;
  int mFinishWorkCount = 0;
  float mTotalDistance = 0;
  float mSpeed = 0;

 protected:
  void InitAIMachine() override;
};

}  // namespace CollectLogic
