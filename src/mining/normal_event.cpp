#include "mining/normal_event.h"

namespace CollectLogic {

void NormalEventContainer::Add(std::unique_ptr<NormalEventBase> evet) {
  mList.push_back(std::move(evet));
}

void NormalEventContainer::Run(float SecTime) {
  // std::list keeps its iterators across push_back, so an event added during the pass is met
  // behind the running one.
  for (auto it = mList.begin(); it != mList.end();) {
    const bool done = (*it)->Run(SecTime);
    auto next = std::next(it);
    if (done) {
      (*it)->Realease(false);
      mList.erase(it);
    }
    it = next;
  }
}

}  // namespace CollectLogic
