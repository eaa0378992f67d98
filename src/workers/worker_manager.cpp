#include "workers/worker_manager.h"

#include "workers/collect_worker_base.h"

namespace CollectLogic {

// The scene's event queue joins here once the scene side is merged.
class NormalEventContainer {};

WorkerManager::WorkerManager() = default;
WorkerManager::~WorkerManager() = default;

bool WorkerManager::Init() {
  mWorkMap.clear();
  for (int slot = 0; slot < maxMinerNumber; ++slot) mWorkMap.emplace(slot, WorkerTeam(*this));
  mWorkMap.emplace(bonusDragonId, WorkerTeam(*this));
  mWorkPool.clear();
  normalEventContainer = std::make_unique<NormalEventContainer>();
  return BaseManager::Init();
}

const CollectPath* WorkerManager::RandomPath() const { return nullptr; }
void WorkerManager::AddWorker(int workerId, int pos) {}
void WorkerManager::CancelWorker(int pos) {}
void WorkerManager::AddFirstLoadWorkerEvent(
    const std::vector<GameProject::GameDef::MergeItemType>& typeList,
    const std::vector<int>& indexList) {}
void WorkerManager::Update(float SecTime) {}
void WorkerManager::ChangeRunEffect(int level) {}
std::unique_ptr<CollectWorkerBase> WorkerManager::CreateWoreker(int workerId) { return nullptr; }
CollectWorkerBase* WorkerManager::GetWorker(int workerId) { return nullptr; }

void WorkerManager::WorkerTeam::AddWorker() {}
void WorkerManager::WorkerTeam::Update(float SecTime) {}
void WorkerManager::WorkerTeam::ChangeRunEffect(int level) {}

}  // namespace CollectLogic
