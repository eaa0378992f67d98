/*
 * Runs one chest's clock, life bar and shake animation on a model that may go away before it,
 * hence the null checks. The constructor finds the model's parts once and keeps references; Arm
 * puts the chest in its starting state, and Reset does so again for reuse. Update drives the rest:
 * it counts the life time down, redraws the bar and alternates between a random wait and one run
 * of the shake clip.
 */
#include "mining/chest_box_base.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"
#include "engine/graphics/box_collider.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/shared_random.h"
#include "mining/scene_config.h"

namespace CollectLogic {
namespace {

constexpr std::string_view kStand = "stand";
constexpr std::string_view kShake = "idle";
// The shake waits a whole number of seconds in [4, 7).
constexpr int kShakeWaitMin = 4;
constexpr int kShakeWaitEnd = 7;
// Below this share of the life left the bar is fully red.
constexpr float kRedShare = 0.2f;

[[noreturn]] void MissingPart(const engine::Node& model, std::string_view part) {
  throw std::runtime_error("chest model \"" + model.name() + "\" has no " + std::string(part));
}

}  // namespace

float ChestBoxBase::ExistTimeOf(int type) {
  return type == 4 ? SceneConfig::LakeChestExistTime : SceneConfig::NormalChestExistTime;
}

ChestBoxBase::ChestBoxBase(int type, int pos, engine::Node& obj, bool isShowTips)
    : mSceneObject(obj), mPos(pos), mType(type) {
  mCollider = obj.GetComponent<engine::BoxCollider>();
  if (!mCollider) MissingPart(obj, "box collider");
  mChestBoxAmt = obj.GetComponent<engine::Animator>();
  if (!mChestBoxAmt) MissingPart(obj, "animator");
  mChestBoxAmt->Play(kStand, 0);

  engine::Node* finger = obj.FindChild("finger");
  if (!finger) MissingPart(obj, "child \"finger\"");
  mFingerSr = finger->GetComponent<engine::SpriteRenderer>();
  if (!mFingerSr) MissingPart(obj, "sprite on \"finger\"");
  if (finger->child_count() < 1) MissingPart(obj, "life bar under \"finger\"");
  mProgressBar = finger->child(0);
  if (mProgressBar->child_count() < 1) MissingPart(obj, "fill sprite under the life bar");
  mMaterial = mProgressBar->child(0)->GetComponent<engine::SpriteRenderer>();
  if (!mMaterial) MissingPart(obj, "fill sprite under the life bar");
  mTips = finger->FindChild("tips");
  if (!mTips) MissingPart(obj, "child \"finger/tips\"");

  mIsShowTips = isShowTips;
  Arm();
}

ChestBoxBase::~ChestBoxBase() = default;

void ChestBoxBase::Arm() {
  isCouldClick = false;
  mIsSave = false;
  mLerpForShake = Timer::clTimerBetweenValue(1, 0, 1, false);
  if (engine::Animator* animator = mChestBoxAmt.get()) animator->Play(kStand, 0);
  ResetLerpForShake();
  // Set before SetProgreesBar, which draws from mExistTimer; the other way round the bar would
  // show the remains of the previous life.
  mExistTimer = ExistTimeOf(mType);
  SetProgreesBar(0);
  HideProgressBar();
  HideTips();
}

void ChestBoxBase::Reset(int type, int pos, bool isShowTips) {
  // The type goes in before Arm, which takes the full life time from it.
  mType = type;
  mPos = pos;
  mIsShowTips = isShowTips;
  Arm();
}

bool ChestBoxBase::Update(float secTime) {
  if (!mIsRunningUpdate) return false;
  // Time runs on during a hold; mIsSave stops only the shaking and the report. A chest whose time
  // ends while held is reported after the hold, once a shake wait is running.
  mExistTimer -= secTime;
  SetProgreesBar(secTime);
  if (mIsSave) return false;
  if (mLerpForShake.mbIsStarted) {
    mLerpForShake.fRun(secTime);
    if (mLerpForShake.isFinished()) {
      mLerpForShake.mbIsStarted = false;
      if (engine::Animator* animator = mChestBoxAmt.get()) animator->Play(kShake, 0);
    }
    // The end is reported only from the wait, so a chest is not taken away in the middle of a
    // shake.
    return mExistTimer <= 0;
  }
  engine::Animator* animator = mChestBoxAmt.get();
  // Without an animator the shake can never finish, so the wait restarts at once; otherwise the
  // chest would not get back to the branch that reports its end.
  if (!animator || (animator->CurrentStateIs(kShake) && animator->normalized_time() >= 1)) {
    ResetLerpForShake();
  }
  return false;
}

void ChestBoxBase::Show() {
  if (engine::Node* model = mSceneObject.get()) model->SetActive(true);
}

void ChestBoxBase::Hide() {
  if (engine::Node* model = mSceneObject.get()) model->SetActive(false);
}

void ChestBoxBase::ShowProgressBar() {
  if (engine::Node* bar = mProgressBar.get()) bar->SetActive(true);
  if (mIsShowTips) ShowTips();
}

void ChestBoxBase::HideProgressBar() {
  if (engine::Node* bar = mProgressBar.get()) bar->SetActive(false);
}

void ChestBoxBase::SetProgreesBar(float) {
  engine::SpriteRenderer* fill = mMaterial.get();
  if (!fill) return;
  // Fill and colour both follow the share of life left. At 60% t is (0.6 - 0.2) / 0.8 = 0.5,
  // midway between the two colours.
  const float amount = mExistTimer / ExistTimeOf(mType);
  fill->SetFloat(engine::SpriteRenderer::kFillAmount, amount);
  const float t = std::clamp((amount - kRedShare) / (1 - kRedShare), 0.0f, 1.0f);
  fill->SetColor(engine::SpriteRenderer::kFillColor,
                 progreesBarColor2 + (progreesBarColor1 - progreesBarColor2) * t);
}

void ChestBoxBase::ResetLerpForShake() {
  const int seconds = GameFrameWork::SharedRandom().Int(kShakeWaitMin, kShakeWaitEnd);
  mLerpForShake.resetTime(static_cast<float>(seconds));
  mLerpForShake.reset();
  mLerpForShake.mbIsStarted = true;
}

void ChestBoxBase::ShowTips() {
  if (engine::Node* tips = mTips.get()) tips->SetActive(true);
}

void ChestBoxBase::HideTips() {
  if (engine::Node* tips = mTips.get()) tips->SetActive(false);
}

}  // namespace CollectLogic
