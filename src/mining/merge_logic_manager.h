#pragma once
// The bridge between the board and the screens on one side and the mining scene on the other:
// the one place where their messages turn into calls on the scene, the worker manager, the scene
// tuning and the scene process manager, and from which the scene reports back by message.
// Lives for the whole run; main thread only.
#include <memory>
#include <vector>

#include "framework/single.h"
#include "merge/state/game_def.h"

namespace CollectLogic {

class CollectSceneBase;

class MergeLogicManager : public GameFrameWork::BaseManager<MergeLogicManager> {
 public:
  // The world height at which worker models are placed when they are made.
  static constexpr float defaultHeight = -134.2f;

  MergeLogicManager();
  ~MergeLogicManager() override;

  // Scene start-up: buffs, mute switches, listeners, worker manager, the scene from
  // "CollectRoot", the floating texts. Once per run. A missing marker throws an error naming it.
  bool Init() override;
  // From now on the main loop drives the scene.
  void PlayGame() { isGaming = true; }
  void Update(float SecTime) override;

  // Coins earned by a delivery ("MSG_WORK_EARN_COINS").
  void BroadCastSubmitCoins(double coins);
  // A tappable chest of a type in slot 1 to 4 was tapped; ignored at tutorial step 22.
  void BroadCastOpenChestBox(int type, int pos);
  // A tutorial step done in the scene ("MSG_GUIDE_6").
  void BroadCastGuideLine(int index);

  // The running scene; none before Init.
  CollectSceneBase* scene() const { return mScene.get(); }
  bool IsGaming() const { return isGaming; }

  // The message handlers.
  void OnDragToScene(GameProject::GameDef::MergeItemType type, int slot);
  void OnCancelWorker(int slot);
  void OnLoadData(const std::vector<GameProject::GameDef::MergeItemType>& types,
                  const std::vector<int>& slots);
  void OnBonusUpForGrowUp(int from, int to);
  void OnBonusUpForBonus1();
  void OnBonusUpForBonus1Effect();
  void OnBonusUpForBonus2();
  void OnBonusUpForBonus3();
  void OnBonusUpForBonus4();
  void OnBonusUpForBonus8();
  void OnFinishOpenChest(int pos);
  void OnOpenChestFailed(int pos);
  void OnResetSceneCameraPos();
  void OnBonusCancel();
  void OnBonusBuy();
  void OnFirstLevelToSix(int unused);
  void OnGuideToAddWorker();

  std::unique_ptr<CollectSceneBase> mScene;

 private:
  void ChestAnswer(int pos);
  bool isGaming = false;
};

}  // namespace CollectLogic
