/*
 * Draws saved workers in random order from the shared pending list, hands each to the worker
 * manager, and ends once that list is empty.
 */
#include "mining/normal_event_first_load_worker.h"

#include "engine/core/random.h"
#include "framework/shared_random.h"
#include "workers/worker_manager.h"

namespace CollectLogic {

NormalEventFirstLoadWorker::NormalEventFirstLoadWorker(
    std::map<int, GameProject::GameDef::MergeItemType>& map, std::vector<int>& list)
    : mMap(map), mList(list) {}

bool NormalEventFirstLoadWorker::Run(float SecTime) {
  if (mList.empty()) return true;
  curTime -= SecTime;
  if (curTime > 0) return false;
  curTime = aimTime;
  const int index = GameFrameWork::SharedRandom().Int(0, static_cast<int>(mList.size()));
  const int slot = mList[index];
  if (auto it = mMap.find(slot); it != mMap.end()) {
    GameFrameWork::Single<WorkerManager>::m_Instance().AddWorker(it->second, slot);
  } else {
    // A recalled slot costs no wait: the next call draws again instead of half a second later.
    curTime = 0;
  }
  mList.erase(mList.begin() + index);
  return false;
}

}  // namespace CollectLogic
