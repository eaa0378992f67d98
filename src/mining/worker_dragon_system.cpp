/*
 * Flies a flock of dragons, each through an entry, some circles and a way back, and pays coins for
 * each flight but the last. The system releases them one after another with random pauses and
 * deals out path numbers from three bags; each unit moves on to its next flight when its animation
 * ends. Prepare must fill the unit list before Awake or Born can reach any unit. Separately,
 * registered methods on the dragons start and end fire, which the running scene counts.
 */
#include "mining/worker_dragon_system.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "framework/shared_random.h"
#include "merge/state/merge_global_data.h"
#include "mining/collect_scene_base.h"
#include "mining/merge_logic_manager.h"
#include "workers/effect_unit.h"

namespace CollectLogic {
namespace {

CollectSceneBase* RunningScene() {
  return GameFrameWork::Single<MergeLogicManager>::m_Instance().scene();
}

constexpr std::string_view kFireState = "work";
constexpr std::string_view kMoveState = "move";

}  // namespace

// ---- The flock ----------------------------------------------------------------------------

void WorkerDragonSystem::Describe(engine::TypeBuilder<WorkerDragonSystem>& t) {
  t.Field("mMaxDragonCount", &WorkerDragonSystem::mMaxDragonCount)
      .Field("mAnimationCount", &WorkerDragonSystem::mAnimationCount)
      .Field("mWorkTime", &WorkerDragonSystem::mWorkTime)
      .Field("mMinCoolTime", &WorkerDragonSystem::mMinCoolTime)
      .Field("mMaxCoolTime", &WorkerDragonSystem::mMaxCoolTime);
}

// Starts from an empty list, so a second call does not double the flock. Only direct children
// count, and their order becomes the order of birth.
void WorkerDragonSystem::Prepare() {
  mWorkerList.clear();
  for (engine::Node* child : node().children()) {
    if (WorkerDragonUnit* unit = child->GetComponent<WorkerDragonUnit>()) {
      mWorkerList.emplace_back(unit);
    }
  }
}

void WorkerDragonSystem::Awake() { Init(); }

void WorkerDragonSystem::Init() {
  for (const auto& unit : mWorkerList) {
    if (WorkerDragonUnit* u = unit.get()) u->Hide();
  }
}

void WorkerDragonSystem::FillLimitList(std::vector<int>& list) {
  list.clear();
  const int d = mMaxDragonCount;
  const int a = mAnimationCount;
  // Equal shares first, the rest at random: 7 dragons on 3 paths give 1, 1, 2, 2, 3, 3 and one
  // more drawn from 1 to 3. With no paths set, the bag holds d times 1.
  const int n = a > 0 ? d / a : 0;
  for (int v = 1; v <= a; ++v) list.insert(list.end(), n, v);
  engine::Random& random = GameFrameWork::SharedRandom();
  for (int i = 0; i < d - a * n; ++i) list.push_back(a > 0 ? random.Int(1, a + 1) : 1);
}

// Takes a random entry out, so until the next refill no path comes up more often than the bag
// holds it. The second test covers a flock size of 0, where refilling adds nothing, and falls back
// to path 1.
int WorkerDragonSystem::Draw(std::vector<int>& bag) {
  if (bag.empty()) FillLimitList(bag);
  if (bag.empty()) return 1;
  const int index = GameFrameWork::SharedRandom().Int(0, static_cast<int>(bag.size()));
  const int variant = bag[index];
  bag.erase(bag.begin() + index);
  return variant;
}

// Restarts the flock: fresh bags, units hidden with their fires ended, then the first dragon at
// once. Hiding comes before _Born(), or the dragon just released would be hidden again.
void WorkerDragonSystem::Born() {
  FillLimitList(mLimitBornList);
  FillLimitList(mLimitCircleList);
  FillLimitList(mLimitBackList);
  mCurDragonCount = 0;
  for (int i = 0; i < mMaxDragonCount && i < static_cast<int>(mWorkerList.size()); ++i) {
    if (WorkerDragonUnit* unit = mWorkerList[i].get()) unit->Hide();
  }
  _Born();
}

void WorkerDragonSystem::_Born() {
  if (mCurDragonCount < static_cast<int>(mWorkerList.size())) {
    if (WorkerDragonUnit* unit = mWorkerList[mCurDragonCount].get()) unit->Born();
  }
  // Counts even when there is no unit for this place, so the schedule still ends after
  // mMaxDragonCount births. With 3, two pauses are drawn.
  ++mCurDragonCount;
  if (mCurDragonCount < mMaxDragonCount) {
    mIsCoolTiming = true;
    mCurCoolTime = GameFrameWork::SharedRandom().Float(mMinCoolTime, mMaxCoolTime);
  } else {
    mIsCoolTiming = false;
  }
}

void WorkerDragonSystem::Update(float dt) {
  for (int i = 0; i < mMaxDragonCount && i < static_cast<int>(mWorkerList.size()); ++i) {
    if (WorkerDragonUnit* unit = mWorkerList[i].get()) unit->LogicUpdate(dt);
  }
  if (mIsCoolTiming) {
    mCurCoolTime -= dt;
    if (mCurCoolTime <= 0) _Born();
  }
}

// ---- One dragon ---------------------------------------------------------------------------

void WorkerDragonUnit::Describe(engine::TypeBuilder<WorkerDragonUnit>& t) {
  t.Field("mAnimator", &WorkerDragonUnit::mAnimator);
}

// Looked up on first use and kept; while the parent has no system, path choices fall back to 1.
WorkerDragonSystem* WorkerDragonUnit::mSystem() {
  if (!_mSystem) {
    if (engine::Node* parent = node().parent())
      _mSystem = parent->GetComponent<WorkerDragonSystem>();
  }
  return _mSystem.get();
}

void WorkerDragonUnit::Born() {
  node().SetActive(true);
  WorkerDragonSystem* system = mSystem();
  PlayAnimation("Gaming" + std::to_string(system ? system->GetBornPath() : 1));
  mCurAnimationIndex = kEntry;
  mWorkTime = 0;
}

void WorkerDragonUnit::GatherDragons() {
  mDragons.clear();
  node().GetComponentsInChildren(mDragons);
}

void WorkerDragonUnit::Hide() {
  // A dragon that vanishes mid-breath would otherwise leave its fire counted for good, and the
  // mountain would shake for the rest of the run.
  GatherDragons();
  for (DragonAnimationCtrl* dragon : mDragons) dragon->EndFire();
  // Makes LogicUpdate() pass this unit over until the next Born().
  mCurAnimationIndex = kHidden;
  node().SetActive(false);
}

void WorkerDragonUnit::PlayAnimation(const std::string& AnimationName) {
  if (engine::Animator* animator = mAnimator.get()) animator->Play(AnimationName, 0);
}

void WorkerDragonUnit::LogicUpdate(float) {
  if (mCurAnimationIndex == kHidden) return;
  engine::Animator* animator = mAnimator.get();
  // A flight is over when its clip has played once through; without an animator the unit stays in
  // its stage.
  if (!animator || animator->normalized_time() < 1) return;
  switch (mCurAnimationIndex) {
    case kBack:
      OnFinish();
      break;
    case kCircle: {
      ++mWorkTime;
      WorkerDragonSystem* system = mSystem();
      // The entry flight counts too: with WorkTime() 3 the unit flies the entry and two circles,
      // then turns back, and has been paid three times.
      if (system && mWorkTime == system->WorkTime()) {
        Back();
      } else {
        Circle();
      }
      OnSubmitGold();
      break;
    }
    case kEntry:
      ++mWorkTime;
      Circle();
      OnSubmitGold();
      break;
    default:
      break;
  }
}

void WorkerDragonUnit::Circle() {
  WorkerDragonSystem* system = mSystem();
  PlayAnimation("Circle" + std::to_string(system ? system->GetCirclePath() : 1));
  mCurAnimationIndex = kCircle;
}

void WorkerDragonUnit::Back() {
  WorkerDragonSystem* system = mSystem();
  const int r = system ? system->GetBackPath() : 1;
  PlayAnimation("Back" + std::to_string(r));
  mCurAnimationIndex = kBack;
  engine::LogInfo("path three:" + std::to_string(r));
}

void WorkerDragonUnit::OnSubmitGold() {
  if (CollectSceneBase* scene = RunningScene()) {
    scene->SubmitCoinNotBuff(
        GameProject::MergeGlobalData::GetInstance().GetVideoBounsDragonPrice(0));
  }
  engine::LogInfo("WorkerDragonUnit->OnSubmitGold");
}

void WorkerDragonUnit::OnFinish() {
  mCurAnimationIndex = kHidden;
  engine::LogInfo("WorkerDragonUnit->OnFinish");
  Hide();
}

// ---- Fire ---------------------------------------------------------------------------------

void DragonAnimationCtrl::Describe(engine::TypeBuilder<DragonAnimationCtrl>& t) {
  t.Field("mMat", &DragonAnimationCtrl::mMat)
      .Field("mFireEffect", &DragonAnimationCtrl::mFireEffect);
  t.Method("PlayFire", &DragonAnimationCtrl::PlayFire);
  t.Method("PlayMove", &DragonAnimationCtrl::PlayMove);
  t.Method("PlayIdle", &DragonAnimationCtrl::PlayIdle);
}

void DragonAnimationCtrl::Switch(std::string_view state, float speed) {
  if (engine::Animator* animator = mMat.get()) {
    animator->CrossFade(state, 0);
    animator->speed = speed;
  }
}

void DragonAnimationCtrl::PlayFire(float speed) {
  Switch(kFireState, speed);
  if (EffectUnit* fire = mFireEffect.get()) fire->Replay();
  // A repeated call while the fire burns replays the effect but adds no second count.
  if (mFireCounted) return;
  if (CollectSceneBase* scene = RunningScene()) {
    scene->TempBuffFireCount(1);
    // Set only once a scene has taken the count, so EndFire() does not take off what was not
    // added.
    mFireCounted = true;
  }
}

void DragonAnimationCtrl::PlayMove(float speed) {
  Switch(kMoveState, speed);
  EndFire();
}

void DragonAnimationCtrl::PlayIdle(float speed) {
  Switch(kMoveState, speed);
  if (EffectUnit* fire = mFireEffect.get()) fire->Stop();
}

// Can be called without a fire burning, as Hide() does for dragons that never breathed: the flag
// lets through one deduction per counted fire.
void DragonAnimationCtrl::EndFire() {
  if (EffectUnit* fire = mFireEffect.get()) fire->Stop();
  if (!mFireCounted) return;
  mFireCounted = false;
  if (CollectSceneBase* scene = RunningScene()) scene->TempBuffFireCount(-1);
}

}  // namespace CollectLogic
