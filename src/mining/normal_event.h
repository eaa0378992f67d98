#pragma once
// The scene's waiting work: small events that an owner queues and runs every frame until each
// says it is done. The scene controller runs its queue last in its frame; the worker manager
// runs its own first, on the workers' scaled time. Main thread only.
#include <list>
#include <memory>

namespace CollectLogic {

class NormalEventBase {
 public:
  virtual ~NormalEventBase() = default;
  // Advances the event; true when it is done.
  virtual bool Run(float SecTime) { return true; }
  // Clean-up as the event leaves its queue.
  virtual void Realease(bool isDeepRealease) {}
};

// Runs its events in the order they were added. An event added during a pass lands behind the
// running one and runs in the same pass; none runs twice in a pass. Never cleared.
class NormalEventContainer {
 public:
  void Add(std::unique_ptr<NormalEventBase> evet);
  void Run(float SecTime);
  std::size_t Count() const { return mList.size(); }

 private:
  std::list<std::unique_ptr<NormalEventBase>> mList;
};

}  // namespace CollectLogic
