#pragma once
// One chest in the scene: its model with hint and life bar, its life time, its shake schedule
// and the hold while its dialog is open. Chest types: 1 wooden, 2 silver, 3 gold, 4 diamond.
// Slots: 1 to 3 on the ground, 4 the lake. The scene places, pools and removes chests; a chest
// only tells the scene, each frame, that its time ran out.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "framework/cl_timer_between_value.h"

namespace engine {
class Animator;
class BoxCollider;
class SpriteRenderer;
class Node;
}  // namespace engine

namespace CollectLogic {

class ChestBoxBase {
 public:
  static constexpr engine::Vec4 progreesBarColor1{37 / 255.0f, 233 / 255.0f, 115 / 255.0f, 1};
  static constexpr engine::Vec4 progreesBarColor2{249 / 255.0f, 67 / 255.0f, 69 / 255.0f, 1};

  // Wraps a fresh copy of the type's model. A model missing one of its parts is an error that
  // names the part (std::runtime_error).
  ChestBoxBase(int type, int pos, engine::Node& obj, bool isShowTips);
  virtual ~ChestBoxBase();
  ChestBoxBase(const ChestBoxBase&) = delete;
  ChestBoxBase& operator=(const ChestBoxBase&) = delete;

  // Re-arms a pooled chest for a new appearance; leaves mIsRunningUpdate as it was.
  void Reset(int type, int pos, bool isShowTips);
  // True when the life time ran out and the scene is to remove the chest.
  virtual bool Update(float secTime);
  void Show();
  void Hide();
  void ShowProgressBar();
  void HideProgressBar();
  void SetProgreesBar(float time);
  void ResetLerpForShake();

  // The life time of a chest type, in seconds.
  static float ExistTimeOf(int type);

  engine::Ref<engine::Node> mSceneObject;
  int mPos = 0;
  int mType = 0;
  engine::Ref<engine::BoxCollider> mCollider;
  engine::Ref<engine::Animator> mChestBoxAmt;
  bool isCouldClick = false;
  Timer::clTimerBetweenValue mLerpForShake{1, 0, 1, false};
  float mExistTimer = 0;
  bool mIsSave = false;
  engine::Ref<engine::SpriteRenderer> mFingerSr;
  engine::Ref<engine::Node> mProgressBar;
  engine::Ref<engine::SpriteRenderer> mMaterial;  // the fill sprite of the life bar
  engine::Ref<engine::Node> mTips;
  bool mIsShowTips = false;
  bool mIsRunningUpdate = false;

 private:
  void Arm();
  void ShowTips();
  void HideTips();
};

// On the root of every chest model: the tap ray finds its chest through it.
class ChestBoxMono : public engine::Component {
 public:
  ChestBoxBase* bindChestBox = nullptr;
  static void Describe(engine::TypeBuilder<ChestBoxMono>& t) {}
};

}  // namespace CollectLogic
