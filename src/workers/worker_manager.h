#pragma once
// The workers of the mining scene: one team per board slot (0..19, the cell's logic index) and
// one for the bonus dragons (10000) that nothing starts. It starts a team when an item is sent to
// work, stops it when the item is called back, pools stopped workers by kind, re-creates at
// start-up the workers that were away at work, and advances them all every frame. It sends and
// receives no messages. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "framework/object_pool.h"
#include "framework/single.h"
#include "merge/state/game_def.h"

namespace CollectLogic {

class CollectPath;
class CollectSceneBase;
class CollectWorkerBase;
class NormalEventContainer;

class WorkerManager : public GameFrameWork::BaseManager<WorkerManager> {
 public:
  static constexpr int maxMinerNumber = 20;
  static constexpr int bonusDragonId = 10000;

  // The workers sent out by one board slot.
  class WorkerTeam {
   public:
    explicit WorkerTeam(WorkerManager& manager) : mManager(&manager) {}
    // Gets, routes, bears and binds the team's next member.
    void AddWorker();
    // Each member's update, then the spacing before the next member is made.
    void Update(float SecTime);
    void ChangeRunEffect(int level);
    // Works with that kind and makes its first member.
    void BeginTeam(int workerId);
    // Only the spacing before the next member.
    void CreateUpdate(float SecTime);
    // Stops the team and hands its workers over without cancelling them.
    std::vector<CollectWorkerBase*> CancelWorker();

    std::vector<CollectWorkerBase*> mWorkerList;
    bool mIsWorking = false;
    bool mIsCreating = false;
    float mCreateCoolTime = 0;
    int mWorkerId = 0;

   private:
    WorkerManager* mManager;
  };

  WorkerManager();
  ~WorkerManager() override;

  // The 21 empty teams, the pools and the manager's own event queue. Called once at scene
  // start-up, before the scene is built.
  bool Init() override;
  // The scene new workers take their route from and report gold and chests to; set right after
  // the scene's own Init.
  void SetScene(CollectSceneBase* scene) { mScene = scene; }
  CollectSceneBase* GetScene() const { return mScene; }
  const CollectPath* RandomPath() const;

  // Starts slot `pos`'s team with kind `workerId` (1..20); nothing when it already works.
  void AddWorker(int workerId, int pos);
  // Drops a pending start-up entry of the slot; a working team stops and its workers are
  // cancelled and pooled.
  void CancelWorker(int pos);
  // Queues the start-up re-creation of the saved working items (parallel lists of one length).
  void AddFirstLoadWorkerEvent(const std::vector<GameProject::GameDef::MergeItemType>& typeList,
                               const std::vector<int>& indexList);
  // The event queue first, then every working team; SecTime already carries the scene's rate.
  void Update(float SecTime) override;
  // 1 normal, 2 boost: to every worker in a team (pooled ones take it when reused).
  void ChangeRunEffect(int level);
  // The number of accepted team starts since Init; recalls do not lower it.
  int GetTeamNum() const { return mCurWorker; }

  // A new worker of kind 1..20, or nullptr for any other id.
  std::unique_ptr<CollectWorkerBase> CreateWoreker(int workerId);
  // Every worker made so far, in order of making (tests and tools).
  const std::vector<std::unique_ptr<CollectWorkerBase>>& AllWorkers() const { return mAllWorkers; }

  std::map<int, WorkerTeam> mWorkMap;
  std::map<int, GameFrameWork::NormalPool<CollectWorkerBase*>> mWorkPool;
  std::unique_ptr<NormalEventContainer> normalEventContainer;
  int mCurWorker = 0;
  CollectSceneBase* mScene = nullptr;
  // Slot to kind of each item saved as at work; the start-up event reads both themselves.
  std::map<int, GameProject::GameDef::MergeItemType> firstLoadMap;
  std::vector<int> firstLoadList;

 private:
  CollectWorkerBase* GetWorker(int workerId);
  // Every worker ever made; they live as long as the manager and are only ever pooled.
  std::vector<std::unique_ptr<CollectWorkerBase>> mAllWorkers;
};

}  // namespace CollectLogic
