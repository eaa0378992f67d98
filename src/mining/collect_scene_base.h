#pragma once
// The mining scene as the workers, the bridge, the scene events, the dragons and the floating
// texts see it. Its one live form, CollectNewScene, is built once per run by the bridge on the
// scene's root "CollectRoot" and lives until the process ends. Main thread only.
//
// In this base every operation does nothing and answers the neutral value.
#include <array>
#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/object.h"

namespace CollectLogic {

class CollectPath;  // one worker route, owned by the scene's route table
class ChestBoxBase;

class CollectSceneBase {
 public:
  CollectSceneBase();
  virtual ~CollectSceneBase();
  CollectSceneBase(const CollectSceneBase&) = delete;
  CollectSceneBase& operator=(const CollectSceneBase&) = delete;

  // Start-up from the scene's marker objects; the bridge calls it once.
  virtual void Init() {}
  // The frame's step; SecTime in seconds, unscaled.
  virtual void Update(float SecTime) {}
  virtual void Realease() {}
  // The route for a new or returning worker; borrowed from the scene for the whole run.
  virtual CollectPath* RandomPath() { return nullptr; }
  // Puts a chest of type 1 to 4 into slot 1 to 4.
  virtual void CreateChestBox(int type, int pos) {}
  // The chest draw of one work stop: 0 for none, else a chest type 1 to 3.
  virtual int RandomMakeChestBox() { return 0; }
  // Puts a chest of the type on a free normal slot 1 to 3 drawn uniformly; none when all hold one.
  virtual void CreateNormalChestBox(int type) {}
  // A worker delivers gold: the buff factors apply, the floating text shows, the coins are paid.
  virtual void SubmitCoin(double coins) {}
  // Gold paid as it is, without buff factors.
  virtual void SubmitCoinNotBuff(double coins) {}
  // True while any chest stands in the scene.
  virtual bool CheckIsNeedSceneInput() { return false; }
  virtual void GrowUpEnqueue() {}
  // Counts the dragons breathing fire (addValue +1 or -1); the mountain shakes while any does.
  virtual void TempBuffFireCount(int addValue) {}
  virtual void BeginTempBuff() {}
  virtual void EndTempBuff() {}
  // Removes the chest of a slot (nothing for an empty one) or the given chest.
  virtual void RecoverChestBox(int pos, bool isEndGame) {}
  virtual void RecoverChestBox(ChestBoxBase* box, bool isEndGame) {}
  virtual void BeginTutorial() {}
  virtual void EndTutorial() {}
  virtual void PlayerLevelUpToSix() {}
  // The rush gate: may a returning worker rush now, and it did.
  virtual bool CheckIsCouldPlayRushSound() { return false; }
  virtual void OnPlayRushSound() {}
  virtual void SetButterFlyAlpha() {}

  engine::Ref<engine::Node> mTextRoot;    // "textPoint": parent of the floating coin texts
  engine::Ref<engine::Node> mCamera;      // "3DCamera": billboards face it, sounds measure from it
  engine::Ref<engine::Node> mTempRoot;    // "temp": short-lived effects, a parked cart
  engine::Ref<engine::Node> mWorkerRoot;  // "worker": parent of the worker models
  // The four chest slots, index = slot - 1; empty = no chest.
  std::array<std::unique_ptr<ChestBoxBase>, 4> chestBoxList;
  // Multiplies the workers' time step and animation speeds: 1, or 2 in tutorial mode.
  float mWorkerTimeSpeedRate = 1;
  int FireCount = 0;  // dragons breathing fire now
};

}  // namespace CollectLogic
