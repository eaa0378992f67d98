#pragma once
// Brings back, one by one and 0.5 s of worker time apart, the workers that were at work when the
// game was saved. The slot map and the pending list belong to the worker manager and are shared:
// a recall removes the slot's entry there, and this event then skips it.
#include <map>
#include <vector>

#include "merge/state/game_def.h"
#include "mining/normal_event.h"

namespace CollectLogic {

class NormalEventFirstLoadWorker : public NormalEventBase {
 public:
  NormalEventFirstLoadWorker(std::map<int, GameProject::GameDef::MergeItemType>& map,
                             std::vector<int>& list);
  bool Run(float SecTime) override;

 private:
  float curTime = 0;  // s before the next worker; the first comes at once
  float aimTime = 0.5f;
  std::map<int, GameProject::GameDef::MergeItemType>& mMap;
  std::vector<int>& mList;
};

}  // namespace CollectLogic
