/*
 * Runs the worker teams of the board slots: a start marks the slot's team as working and makes its
 * first member, and the frame updates then add the others one at a time. Teams hold plain pointers
 * to workers that mAllWorkers owns; a recall moves them from the team to the pool of their kind,
 * where a later start of that kind finds them. Init has to come before a start or the queueing of
 * start-up items, since it makes the teams and the event queue.
 */
#include "workers/worker_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "mining/collect_scene_base.h"
#include "mining/normal_event.h"
#include "mining/normal_event_first_load_worker.h"
#include "mining/scene_config.h"
#include "workers/collect_path.h"
#include "workers/collect_worker_base.h"
#include "workers/collect_worker_kinds.h"

namespace CollectLogic {

WorkerManager::WorkerManager() = default;
// Defined here because the header only declares the event container and the worker class, and
// unique_ptr needs the full type to delete its object.
WorkerManager::~WorkerManager() = default;

bool WorkerManager::Init() {
  mWorkMap.clear();
  for (int slot = 0; slot < maxMinerNumber; ++slot) mWorkMap.emplace(slot, WorkerTeam(*this));
  mWorkMap.emplace(bonusDragonId, WorkerTeam(*this));
  mWorkPool.clear();
  mCurWorker = 0;
  normalEventContainer = std::make_unique<NormalEventContainer>();
  return BaseManager::Init();
}

const CollectPath* WorkerManager::RandomPath() const {
  return mScene ? mScene->RandomPath() : nullptr;
}

void WorkerManager::AddWorker(int workerId, int pos) {
  const auto team = mWorkMap.find(pos);
  if (team == mWorkMap.end()) {
    engine::LogError("No worker team for board slot " + std::to_string(pos));
    return;
  }
  // A working slot keeps its kind and its members: a second start ends before mWorkerId changes
  // and is not counted.
  if (team->second.mIsWorking) return;
  team->second.mIsWorking = true;
  team->second.mWorkerId = workerId;
  team->second.AddWorker();
  ++mCurWorker;
}

void WorkerManager::CancelWorker(int pos) {
  firstLoadMap.erase(pos);
  const auto team = mWorkMap.find(pos);
  if (team == mWorkMap.end() || !team->second.mIsWorking) return;
  team->second.mIsWorking = false;
  team->second.mIsCreating = false;
  for (CollectWorkerBase* worker : team->second.mWorkerList) {
    worker->Cancel();
    mWorkPool[worker->mType()].Add(worker);
  }
  // The pools have these workers now; left in the list, they could be advanced by this team and by
  // the one that reuses them.
  team->second.mWorkerList.clear();
}

void WorkerManager::AddFirstLoadWorkerEvent(
    const std::vector<GameProject::GameDef::MergeItemType>& typeList,
    const std::vector<int>& indexList) {
  for (std::size_t i = 0; i < indexList.size() && i < typeList.size(); ++i) {
    firstLoadList.push_back(indexList[i]);
    // A slot given twice stands twice in the list, but emplace keeps its first kind in the map.
    firstLoadMap.emplace(indexList[i], typeList[i]);
  }
  normalEventContainer->Add(
      std::make_unique<NormalEventFirstLoadWorker>(firstLoadMap, firstLoadList));
}

void WorkerManager::Update(float SecTime) {
  if (normalEventContainer) normalEventContainer->Run(SecTime);
  for (auto& [slot, team] : mWorkMap) team.Update(SecTime);
}

void WorkerManager::ChangeRunEffect(int level) {
  for (auto& [slot, team] : mWorkMap) team.ChangeRunEffect(level);
}

std::unique_ptr<CollectWorkerBase> WorkerManager::CreateWoreker(int workerId) {
  return NewWorkerOfKind(workerId);
}

CollectWorkerBase* WorkerManager::GetWorker(int workerId) {
  auto& pool = mWorkPool[workerId];
  if (CollectWorkerBase* pooled = pool.Get()) {
    pooled->Reset();
    return pooled;
  }
  // A kind that cannot be made (no row, no model) was reported when the content loaded; the
  // team then works without a worker rather than stopping the frame.
  try {
    std::unique_ptr<CollectWorkerBase> made = CreateWoreker(workerId);
    if (!made) {
      engine::LogError("There is no worker of kind " + std::to_string(workerId));
      return nullptr;
    }
    // Growth of the vector moves only the owning pointers, so the plain ones held by teams and
    // pools stay valid.
    mAllWorkers.push_back(std::move(made));
    return mAllWorkers.back().get();
  } catch (const std::exception& error) {
    engine::LogError(error.what());
    return nullptr;
  }
}

void WorkerManager::WorkerTeam::AddWorker() {
  CollectWorkerBase* worker = mManager->GetWorker(mWorkerId);
  const CollectPath* path = mManager->RandomPath();
  if (worker != nullptr && path == nullptr) {
    engine::LogError("The mining scene has no route for a worker");
    mManager->mWorkPool[mWorkerId].Add(worker);
    worker = nullptr;
  }
  if (worker != nullptr) {
    worker->SetPath(path);
    worker->Born();
    worker->SetScene(mManager->mScene);
    mWorkerList.push_back(worker);
  }
  // A failed make ends the team's growth; otherwise each new member starts the wait for the next.
  // With a WorkerTeamNum of 3, the first two calls leave mIsCreating true and the third clears it.
  if (worker == nullptr || static_cast<int>(mWorkerList.size()) >= SceneConfig::WorkerTeamNum) {
    mIsCreating = false;
  } else {
    mIsCreating = true;
    mCreateCoolTime = SceneConfig::WorkerTeamCoolTime;
  }
}

void WorkerManager::WorkerTeam::Update(float SecTime) {
  if (!mIsWorking) return;
  for (CollectWorkerBase* worker : mWorkerList) worker->Update(SecTime);
  // Comes after the loop because it may append to mWorkerList, which would break the iteration; a
  // new member gets its first update in the next frame.
  CreateUpdate(SecTime);
}

void WorkerManager::WorkerTeam::CreateUpdate(float SecTime) {
  if (!mIsCreating) return;
  mCreateCoolTime -= SecTime;
  // Adds at most one member a call, and time past zero is not carried over: with 0.01 left and a
  // step of 0.03 the timer falls to -0.02, then starts again at the full cool time.
  if (mCreateCoolTime <= 0) AddWorker();
}

void WorkerManager::WorkerTeam::BeginTeam(int workerId) {
  mIsWorking = true;
  mWorkerId = workerId;
  AddWorker();
}

std::vector<CollectWorkerBase*> WorkerManager::WorkerTeam::CancelWorker() {
  mIsWorking = false;
  mIsCreating = false;
  return mWorkerList;
}

void WorkerManager::WorkerTeam::ChangeRunEffect(int level) {
  for (CollectWorkerBase* worker : mWorkerList) worker->ChangeRunEffect(level);
}

}  // namespace CollectLogic
