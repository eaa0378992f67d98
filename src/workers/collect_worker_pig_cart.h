#pragma once
// A miner with a pig that pulls the ore cart: two bodies on two state machines. The pig follows
// the miner out, waits at a pause point beside the mine while the miner works, and follows it
// home; at the last back node each waits for the other, and the load is handed in as the pig
// sets off on the closing leg. No level maps to this kind: nothing in play makes one.
#include <memory>
#include <string_view>

#include "framework/cl_timer_between_value.h"
#include "workers/collect_worker_base.h"

namespace engine {
class Animator;
}

namespace CollectLogic {

class CollectWorkerPigCart : public CollectWorkerBase {
 public:
  // Made through NewPigCartWorker, which builds it.
  CollectWorkerPigCart(engine::Node* pig, MergeItemType type);
  ~CollectWorkerPigCart() override;

  void Show() override;
  void Hide() override;
  // The miner's machine, then the pig's, while the worker works.
  void Update(float SecTime) override;
  // A route with another id is taken only on the way home, while the pig has not yet set off
  // on its closing leg; then both bodies go on along the new route's closing fragment. At any
  // other moment the pair keeps its route (it draws one itself at the end of every trip).
  void ChangePath(const CollectPath* NewPath) override;

  void PlayPigCrossFade(std::string_view name, float speed, int layerIndex, float effectionTime);
  void SetPigPostion(engine::Vec3 pos);
  engine::Vec3 PigPosition() const;
  void ChangePigDirectionByFragment(const CollectPathFragment& fragment);
  void PigTurnToFragment(const CollectPathFragment& fragment);
  void PigDirRotateUpdate(float SecTime);
  float PigTurnDuration() const { return mLerpForPigRotate.mfAllTime; }
  // Angles to a fragment's flat direction: from the pig's facing as it is, pitch included
  // (GetPigChangeDirAngle toward forward fragment p + 1, GetPigDirAngleByFragment), or
  // flattened (GetPigBackChangeDirAngle toward back fragment p + 1).
  float GetPigChangeDirAngle() const;
  float GetPigBackChangeDirAngle() const;
  float GetPigDirAngleByFragment(const CollectPathFragment& fragment) const;
  // 1.15 while the pig is pigToHumanStandardDis or more from the miner, else 1.
  float GetPigAddSpeed() const;
  void TurnPigDir(engine::Vec3 vec);
  void ChangeHumanState(std::string_view stateName);
  void ChangePigState(std::string_view stateName);
  void ChangePigDirection();
  void ChangePigDirectionByFragmentLimit(const CollectPathFragment& fragment);
  void SetPigRoatation(float rotate);

  engine::Node* mPig() const { return mPigObj.get(); }
  Fsm::WorkerMachine* PigMachine() const { return mPigAIMachine.get(); }

  int mCurPigPathFragmentIndex = 0;
  static constexpr float pigToHumanStandardDis = 2;
  static constexpr float kPigFarSpeed = 1.15f;
  // Degrees a second of the pig's turns.
  static constexpr float PigRotateSpeed = 250;

 protected:
  void InitAIMachine() override;
  // The pig under the scene's worker root, its clips, its ore-pile hook and its machine.
  void BuildFamily() override;

 private:
  void InitPigMachine();

  engine::Ref<engine::Node> mPigObj;
  engine::Ref<engine::Animator> mPigAmt;
  std::unique_ptr<Fsm::WorkerMachine> mPigAIMachine;
  Timer::clTimerBetweenValue mLerpForPigRotate{0.5f, 0.0f, 1.0f, false};
};

// A built pig-cart worker of the row `type`, pulled by `pig` (a copy of the pig model).
std::unique_ptr<CollectWorkerPigCart> NewPigCartWorker(engine::Node* pig,
                                                       GameProject::GameDef::MergeItemType type);

}  // namespace CollectLogic
