#pragma once
// The boost's dragon flock: while a timed boost runs, dragons fly in one after another, circle
// the scene and fly off, and every entry or circling pass pays coins without the scene's buff
// factors. The flight lines are the content's clips ("Gaming"/"Circle"/"Back" + variant); the
// code picks the clips, counts the passes, pays, and hides the dragons. Each unit is a direct
// child of the system's node.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace engine {
class Animator;
}

namespace CollectLogic {

class EffectUnit;
class DragonAnimationCtrl;
class WorkerDragonSystem;

class WorkerDragonUnit : public engine::Component {
 public:
  enum Phase : int { kHidden = 0, kEntry = 1, kCircle = 2, kBack = 3 };

  void Born();
  // Hides the dragon; a dragon hidden while breathing fire stops its fire first.
  void Hide();
  // The clips time the passes; the step itself is not used.
  void LogicUpdate(float SecTime);

  WorkerDragonSystem* mSystem();
  int Phase() const { return mCurAnimationIndex; }
  int Passes() const { return mWorkTime; }

  engine::Ref<engine::Animator> mAnimator;  // content

  static void Describe(engine::TypeBuilder<WorkerDragonUnit>& t);

 protected:
  // The dragons' animation controls below are gathered with the copy, so that hiding it gathers
  // them again into room it already has.
  void Prepare() override { GatherDragons(); }

 private:
  void GatherDragons();
  void PlayAnimation(const std::string& AnimationName);
  void Circle();
  void Back();
  void OnSubmitGold();
  void OnFinish();

  engine::Ref<WorkerDragonSystem> _mSystem;
  std::vector<DragonAnimationCtrl*> mDragons;  // gathered anew at each hide
  int mCurAnimationIndex = kHidden;
  int mWorkTime = 0;
};

class WorkerDragonSystem : public engine::Component {
 public:
  // Starts a flock: the old one vanishes at once, the first dragon comes out now.
  void Born();
  int GetBornPath() { return Draw(mLimitBornList); }
  int GetCirclePath() { return Draw(mLimitCircleList); }
  int GetBackPath() { return Draw(mLimitBackList); }
  // D entries: every variant D / A times, the rest drawn at random.
  void FillLimitList(std::vector<int>& list);

  int WorkTime() const { return mWorkTime; }
  const std::vector<engine::Ref<WorkerDragonUnit>>& Units() const { return mWorkerList; }
  bool IsCoolTiming() const { return mIsCoolTiming; }
  int CurDragonCount() const { return mCurDragonCount; }

  // Content fields.
  int mMaxDragonCount = 0;
  int mAnimationCount = 0;
  int mWorkTime = 2;
  float mMinCoolTime = 1;
  float mMaxCoolTime = 2;

  static void Describe(engine::TypeBuilder<WorkerDragonSystem>& t);

 protected:
  // The units are gathered before any creation step, so a flock that starts hidden is ready for
  // the scene; they are hidden when the flock is first active.
  void Prepare() override;
  void Awake() override;
  void Update(float dt) override;

 private:
  void Init();
  void _Born();
  int Draw(std::vector<int>& bag);

  std::vector<engine::Ref<WorkerDragonUnit>> mWorkerList;
  bool mIsCoolTiming = false;
  float mCurCoolTime = 0;
  int mCurDragonCount = 0;
  std::vector<int> mLimitBornList;
  std::vector<int> mLimitCircleList;
  std::vector<int> mLimitBackList;
};

// On a dragon model: its own clips switch it between flying and breathing fire through
// animation events, and it keeps the scene's count of fire-breathing dragons. Each dragon counts
// at most once, so a stray "move" never lowers the count below the dragons really on fire.
class DragonAnimationCtrl : public engine::Component {
 public:
  void PlayFire(float speed);
  void PlayMove(float speed);
  void PlayIdle(float speed);
  // The fire stops and its count comes down, as when the dragon is hidden.
  void EndFire();
  bool IsFireCounted() const { return mFireCounted; }

  engine::Ref<engine::Animator> mMat;   // content
  engine::Ref<EffectUnit> mFireEffect;  // content

  static void Describe(engine::TypeBuilder<DragonAnimationCtrl>& t);

 private:
  void Switch(std::string_view state, float speed);
  bool mFireCounted = false;
};

}  // namespace CollectLogic
