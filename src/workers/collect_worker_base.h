#pragma once
// One worker of the mining scene: a plain object that owns a copy of its kind's model, carries
// its row of the worker table and is driven by its own state machine. The worker manager makes
// it once through a kind class, then only hides, shows and resets it: it lives, with its model
// and effects, as long as the scene. The states move, turn and animate it only through the
// operations here. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "framework/cl_timer_between_value.h"
#include "merge/state/game_def.h"
#include "workers/effect_unit.h"
#include "workers/worker_config.h"

namespace engine {
class Animator;
class Node;
class ParticleSystem;
}  // namespace engine

namespace CollectLogic {

class CollectPath;
class CollectPathFragment;
class CollectSceneBase;
struct WorkerInfoPacket;
namespace Fsm {
class WorkerMachine;
}

// The scene the mine's bridge runs the workers in; nullptr while there is none.
CollectSceneBase* BridgeScene();

// Seconds that the animator's state `state` takes to play its clip once (0 without one).
float ClipLengthOfState(const engine::Animator* animator, std::string_view state);

class CollectWorkerBase {
 public:
  using MergeItemType = GameProject::GameDef::MergeItemType;

  // The local position of the removal effect on the model.
  static constexpr engine::Vec3 cancelEffectPos{0, 0.62f, 0};
  // Degrees a second of every heading turn.
  static constexpr float DirRotateSpeed = 250;
  static constexpr int kBonusDragonId = 10000;

  virtual ~CollectWorkerBase();
  CollectWorkerBase(const CollectWorkerBase&) = delete;
  CollectWorkerBase& operator=(const CollectWorkerBase&) = delete;

  // Kinds are made in two steps: the constructor takes the row and the model; Build, which the
  // factory runs, then makes the kind's machine, the effects, the family's and the kind's parts.
  void Build();

  virtual bool CheckType(int type) const { return type == m_Type; }
  virtual void Born();
  virtual void Show();
  virtual void Hide();
  // Hides the worker and leaves a removal effect where it stood; the state is left as it is.
  virtual void Cancel();
  // Taken from the pool: the run effect follows the scene's current level again.
  virtual void Reset();
  virtual void PlayBornEffect();
  virtual void StopBornEffect();
  virtual void PlayRunEffect();
  virtual void ChangeRunEffect(int runLevel);
  virtual void StopRunEffect();
  virtual void SpeEffectListenBegin(std::string_view animationName, float animationRate);
  virtual void SpeEffectListenUpdate(float SecTime);
  virtual void SpeEffectListenReset();
  virtual void CopySpeWorkEffect(int num);
  virtual void PlaySpeWorkEffect();
  virtual void StopSpeWorkEffect();
  virtual void HideSpeWorkEffect();
  // SecTime already carries the scene's worker rate; the machine runs only while shown.
  virtual void Update(float SecTime);
  // Takes another route on the way home; the base keeps its own.
  virtual void ChangePath(const CollectPath* NewPath) {}

  // Life.
  void SetPath(const CollectPath* path) { mOnPath = path; }
  void SetScene(CollectSceneBase* scene) { mCurScene = scene; }

  // Properties.
  MergeItemType mType() const { return m_Type; }
  int mLevel() const { return m_Level; }
  float mMoveTime() const { return m_MoveTime; }
  float mProductTime() const { return m_ProductTime; }
  float mTransport() const { return m_Transport; }
  float mValue() const { return m_Value; }
  double mBasePro() const { return m_BasePro; }
  float mUpDownTimeRate() const { return m_UpDownTimeRate; }
  void SetUpDownTimeRate(float rate) { m_UpDownTimeRate = rate; }
  engine::Node* mModelObject() const { return m_ModelObject.get(); }
  engine::Node* mTransform() const { return m_ModelObject.get(); }
  bool IsWork() const { return m_IsWork; }
  Fsm::WorkerMachine* AIMachine() const { return mAIMachine.get(); }
  const CollectPath* OnPath() const { return mOnPath; }
  CollectSceneBase* CurScene() const { return mCurScene; }
  // The scene's worker rate, 1 without a scene.
  float SceneRate() const;

  // Animation, on layer 0 of the model's animator.
  void PlayAnimation(std::string_view name, float speed);
  void SetAnimationSpeed(float speed);
  void PlayCrossFade(std::string_view name, float speed, int layIndex, float effectDuration);
  bool CheckCurAnimationIsFinishByStateName(std::string_view name) const;
  bool CheckCurAnimaionIsFinishByStateNameWithRate(std::string_view name, float rate) const;
  bool CheckCurAnimationIsFinish() const;
  float GetAnimationLength(std::string_view name) const;
  float GetMoveSpeed() const;

  // Route and heading.
  float mPathDistance() const;
  float mBackPathDistance() const;
  void SetPostion(engine::Vec3 pos);
  engine::Vec3 Position() const;
  void ChangeDirectionByCollectFragment(const CollectPathFragment& fragment);
  // Faces the end of forward fragment mCurPathFragmentIndex, or of back fragment
  // mCurBackPathFragmentIndex.
  void ChangeDirection();
  void ChangeBackDirection();
  void ChangeDirectionByPoint(engine::Vec3 point);
  float GetDirAngleByFragment(const CollectPathFragment& fragment) const;
  float GetChangeDirAngle() const;
  float GetBackChangeDirAngle() const;
  void TurnToFragment(const CollectPathFragment& fragment);
  void BeginMoveRoate();
  void BeginBackMoveRoate();
  // Turns toward the way out (forward fragment 0).
  void TurnToBegin();
  void DirRotateUpdate(float SecTime);
  void DirRotateStop() { mLerpForRotate.mbIsStarted = false; }
  // Seconds the running heading turn takes in all.
  float TurnDuration() const { return mLerpForRotate.mfAllTime; }

  // Effects, icon and sound.
  void PlayCoinIcon();
  void StopCoinIcon();
  void OpenTrail();
  void CloseTrail();
  bool TrailShown() const;
  // The special-effect listener waits for its clip.
  bool isCheckSpeWorkArmed() const { return isCheckSpeWork; }
  void RandomFlyHeight();
  void PlayMakeSound();
  void PlayRushSound();
  // A strike's dust at the model's work point, left in the scene's temporary root.
  void CreateWorkEffect();

  int mCurPathFragmentIndex = 0;
  int mCurBackPathFragmentIndex = 0;
  float mCurAimFlyHeight = 0;
  engine::Ref<WorkerConfig> config;
  const WorkerInfoPacket* info = nullptr;
  engine::Ref<HandCartAttachStone> mStone;
  int mCurRunEffectLevel = 0;
  bool mRunnEffectIsWorking = false;
  int mCurSpeEffectIndex = 0;
  std::vector<engine::Ref<EffectUnit>> mSpecialWorkEffectList;

 protected:
  explicit CollectWorkerBase(MergeItemType type);

  // Builds the ground machine; kinds and families put their own states under the four names.
  virtual void InitAIMachine();
  // The family's parts of the model, then the kind's own (its special work effect).
  virtual void BuildFamily() {}
  virtual void BuildKind() {}
  // What ChangePath of the three families does: a route with another id is taken, and the leg
  // index moves to its last back node, so the closing leg runs on the new route.
  void TakeRouteHome(const CollectPath* NewPath);
  // The model's node at `path`, with an error naming the kind when it is missing.
  engine::Node* ModelPart(std::string_view path) const;
  // The EffectUnit of the model's node `childName` as the special work effect, in `copies`.
  void TakeSpecialEffect(std::string_view childName, int copies);
  // A copy of the scene's dragon fire under the model, placed, hidden, as the one copy.
  void TakeFireEffect(engine::Vec3 localPosition);
  static constexpr float kFireScale = 0.5f;

  MergeItemType m_Type;
  int m_Level = 0;
  float m_MoveTime = 0;
  float m_ProductTime = 0;
  float m_Transport = 0;
  float m_Value = 0;
  double m_BasePro = 0;
  float m_UpDownTimeRate = 0;
  engine::Ref<engine::Node> m_ModelObject;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::Node> mFlyTrail;
  bool m_IsWork = false;
  std::unique_ptr<Fsm::WorkerMachine> mAIMachine;
  const CollectPath* mOnPath = nullptr;
  CollectSceneBase* mCurScene = nullptr;
  Timer::clTimerBetweenValue mLerpForRotate{0.5f, 0.0f, 1.0f, false};
  engine::Ref<engine::Node> mRunEffect;
  engine::Ref<engine::ParticleSystem> mRunEffectPs;
  engine::Ref<engine::Node> mRunEffect2;
  engine::Ref<engine::ParticleSystem> mRunEffectPs2;
  engine::Ref<engine::Node> mCurRunEffect;
  engine::Ref<engine::ParticleSystem> mCurRunEffectPs;
  engine::Ref<engine::Node> mBornEffect;
  engine::Ref<EffectUnit> mBornEffectCtrl;
  engine::Ref<engine::Node> coinIcon;
  std::string speWorkCheckAnimationName;
  bool isCheckSpeWork = false;
  float checkSpeWorkRate = 0;
  engine::Ref<EffectUnit> mSpecialWorkEffect;

 public:
  // For the states of the flying family: the selected run effect's object.
  engine::Node* CurRunEffect() const { return mCurRunEffect.get(); }
};

}  // namespace CollectLogic
