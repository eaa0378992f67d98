#pragma once
// The live mining scene: built from the marker objects under "CollectRoot", it keeps the route
// table, the chests with their slots and pools, the pop-in animations, the scene's event queue,
// the boost visuals and the tutorial mode, and runs them in a fixed order each frame.
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "framework/cl_timer_between_value.h"
#include "framework/object_pool.h"
#include "mining/collect_scene_base.h"
#include "mining/normal_event.h"

namespace engine {
class Animator;
}

namespace CollectLogic {

class BoxDragonSystem;
class WorkerDragonSystem;
class CurveMono;
class EffectUnit;
class GrowUpContainer;

class CollectNewScene : public CollectSceneBase {
 public:
  explicit CollectNewScene(engine::Node& sceneRoot);
  ~CollectNewScene() override;

  // Reads the markers; a missing one is an error that names it (std::runtime_error).
  void Init() override;
  void Update(float SecTime) override;
  CollectPath* RandomPath() override;

  void CreateChestBox(int type, int pos) override;
  int RandomMakeChestBox() override;
  // The chance of a chest per work stop, in whole thousandths, for the teams sent so far.
  static int ChestChance(int teams, float treasure);
  void CreateNormalChestBox(int type) override;
  void SubmitCoin(double coins) override;
  void SubmitCoinNotBuff(double coins) override;
  bool CheckIsNeedSceneInput() override;
  void RecoverChestBox(int pos, bool isEndGame) override;
  void RecoverChestBox(ChestBoxBase* box, bool isEndGame) override;

  void TempBuffFireCount(int addValue) override;
  void BeginTempBuff() override;
  void EndTempBuff() override;
  // Tutorial mode: worker time at Tutorial_Worker_Speed, every route the tutorial one.
  void BeginTutorial() override;
  void EndTutorial() override;
  // Queues the first lake chest and makes the next drawn normal chest a gold one.
  void PlayerLevelUpToSix() override;

  bool CheckIsCouldPlayRushSound() override;
  void OnPlayRushSound() override;

  // Schedules the next lake chest after 120 to 300 s, or the first one after 0.5 s.
  void CreateLakeChestEvent();
  void CreateFirstLakeChestEvent();

  // Pop-in animations: a reused or new container with an empty node list, already in the
  // running list; the caller adds its nodes and begins it in the same frame.
  GrowUpContainer* PopGrowUpContainer(bool isforward);
  void PushGrowUpContainer(std::unique_ptr<GrowUpContainer> con);

  // For the dragons and the tests.
  BoxDragonSystem* GetBoxDragonSystem() const;
  WorkerDragonSystem* GetWorkerDragonSystem() const;
  bool IsTutorial() const { return mIsTutorial; }
  bool IsShowFlag() const { return mIsShowFlag; }
  bool IsShakeMountain() const { return isShakeMountain; }
  int NormalChestCount() const { return normalChestCount; }
  int SpecialChestCount() const { return specialChestCount; }
  int PathCount() const { return static_cast<int>(mPathMap.size()); }
  CollectPath* PathByKey(int key) const;
  NormalEventContainer& Events() { return normalEventContainer; }
  engine::Node& Root() const { return *mRoot; }

  // Where the gold-delivery effect stands under "textEffectPoint".
  static constexpr engine::Vec3 addCoinsEffectPos{0, 0, 0};

 private:
  void UpdateChests(float SecTime);
  void UpdateGrowUps(float SecTime);
  void PrepareChestModels();
  std::unique_ptr<ChestBoxBase> MakeChestBox(int type, int pos, engine::Node& model);
  void ReportFirstBetterChest(int type);
  // The delivery effect, the floating text and the report of one payment.
  void ShowDelivery(double amount);

  engine::Ref<engine::Node> mRoot;
  engine::Ref<engine::Node> mPathRoot;
  std::map<int, std::unique_ptr<CollectPath>> mPathMap;
  engine::Ref<engine::Node> mGroundRoot;
  engine::Ref<engine::Node> mAddCoinEffectRoot;
  std::vector<std::unique_ptr<GrowUpContainer>> mActiveTreeGrowUpContainer;
  engine::Ref<CurveMono> mGrowCurveX;
  engine::Ref<CurveMono> mGrowCurveY;
  engine::Ref<CurveMono> mGrowCurveZ;
  GameFrameWork::NormalPool<std::unique_ptr<GrowUpContainer>> mGrowUpBack;
  NormalEventContainer normalEventContainer;
  std::array<engine::Ref<engine::Node>, 4> chestBoxRootList;
  int normalChestCount = 0;
  int specialChestCount = 0;
  std::map<int, GameFrameWork::NormalPool<std::unique_ptr<ChestBoxBase>>> chestBoxPool;
  bool mIsTutorial = false;
  bool mIsMustCreateGoldChest = false;
  bool mIsShowFlag = false;
  engine::Ref<engine::Node> SceneActiveRoot;
  engine::Ref<BoxDragonSystem> boxDragonSystem;
  engine::Ref<WorkerDragonSystem> workerDragonSystem;
  engine::Ref<engine::Animator> videoBuffJK;
  engine::Ref<EffectUnit> videoBuffJK_Effect;
  engine::Ref<engine::Animator> mFireMountainAnimator;
  engine::Ref<EffectUnit> mFireMountainEffect;
  std::vector<int> ListForRandomChest;
  bool isShakeMountain = false;
  engine::Ref<CurveMono> mTextScaleCurve;
  Timer::clTimerBetweenValue mTimerForBeginSound{4, 0, 1, false};
  bool mBeginSoundFlag = true;
};

}  // namespace CollectLogic
