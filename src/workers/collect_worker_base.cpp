/*
 * Gives a worker its table row, model, machine and effects, and supplies the operations its states
 * use to animate, move and turn it. The constructor takes the row and model, Build adds the
 * machine and effects and leaves the worker hidden, and Born enters the ready state and shows it;
 * Update then feeds time to the machine while `m_IsWork` is set. Route and scene are borrowed
 * pointers set from outside. The turning code looks one leg past `mCurPathFragmentIndex`. Mounted
 * effects are switched on and off for reuse, while removal and strike effects are created per use
 * and handed to the scene's temporary root.
 */
#include "workers/collect_worker_base.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/graphics/camera.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/extension.h"
#include "framework/shared_random.h"
#include "mining/collect_scene_base.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"
#include "workers/bill_board.h"
#include "workers/collect_global_data.h"
#include "workers/collect_model_manager.h"
#include "workers/collect_path.h"
#include "workers/fsm/ground_work_states.h"
#include "workers/fsm/travel_states.h"
#include "workers/fsm/worker_machine.h"

namespace CollectLogic {

namespace {

using GameFrameWork::Single;
namespace Extension = GameFrameWork::Extension;

constexpr float kRunEffectScaleOfModel = 0.5f;  // the run dust grows with half the model's size
constexpr float kCoinIconScale = 0.17429f;
constexpr float kCoinIconHeight = 1.67f;
constexpr int kCancelEffectParts = 3;

// Where a worker hears its mining: the scene allows a few at once, within this range.
constexpr float kMakeSoundMinDistance = 13;
constexpr float kMakeSoundMaxDistance = 35;
constexpr std::array kMakeSounds = {GameProject::GameDef::Audio_Scene_Collecting_ore_01,
                                    GameProject::GameDef::Audio_Scene_Collecting_ore_02,
                                    GameProject::GameDef::Audio_Scene_Collecting_ore_03};

// A run effect under the model, hidden, its dust "yan" stopped and sized to the model.
void MountRunEffect(engine::Node* effect, engine::Node& model, float dustScale,
                    engine::Ref<engine::Node>& object, engine::Ref<engine::ParticleSystem>& ps) {
  if (effect == nullptr) return;
  // The object is kept even when "yan" is missing, so such an effect is still mounted and
  // switched, only without a particle system to loop.
  object = effect;
  engine::Node* yan = effect->FindChild("yan");
  if (yan == nullptr) {
    engine::LogError("The run effect \"" + effect->name() + "\" has no child \"yan\"");
  } else {
    ps = yan->GetComponent<engine::ParticleSystem>();
    if (ps) ps->Stop();
    Extension::SetLocalScale(*yan, dustScale);
  }
  effect->SetParent(&model, false);
  effect->set_local_scale(engine::Vec3(1));
  effect->set_local_position(engine::Vec3(0));
  effect->SetActive(false);
}

}  // namespace

CollectSceneBase* BridgeScene() { return Single<MergeLogicManager>::m_Instance().scene(); }

// The bonus dragon leaves at once with no row, model or config from here, which is why many
// methods below test their members before use. For every other type the constructor either ends
// with a model and a config or throws.
CollectWorkerBase::CollectWorkerBase(MergeItemType type) : m_Type(type) {
  if (type == kBonusDragonId) return;

  // Keeps the address of the table's row, not a copy, so the row must stay in place for as long as
  // the worker lives.
  info = &Single<CollectGlobalData>::m_Instance().GetWorkerInfo(type);
  m_Level = info->mLevel;
  m_MoveTime = info->mMoveTime;
  m_ProductTime = info->mProductTime;
  m_Transport = info->mTransport;
  m_Value = info->mValue;
  m_BasePro = info->mBasePro;

  engine::Node* model = Single<CollectModelManager>::m_Instance().GetModel(type);
  if (model == nullptr) {
    throw std::runtime_error("The worker " + std::to_string(int(type)) + " has no model");
  }
  m_ModelObject = model;
  if (CollectSceneBase* scene = BridgeScene(); scene && scene->mWorkerRoot) {
    model->SetParent(scene->mWorkerRoot.get(), true);
  }
  Extension::SetPosY(*model, MergeLogicManager::defaultHeight);

  config = model->GetComponent<WorkerConfig>();
  // With the fallback in place `config` is set for every worker that got its model here; Build,
  // Cancel and CreateWorkEffect read it without a test of their own.
  if (!config) config = &model->AddComponent<WorkerConfig>();  // reported when the model loaded
  config->Worker = this;
  Extension::SetLocalScale(*model, config->HeroModelScaleSize);
  // May stay null for a model without an animator: the play calls then do nothing and the finish
  // checks answer false.
  mAnimator = model->GetComponentInChildren<engine::Animator>();
}

// Defaulted here and not in the header because the header only forward-declares WorkerMachine, and
// the unique_ptr needs the complete type to delete it.
CollectWorkerBase::~CollectWorkerBase() = default;

// Separate from the constructor because InitAIMachine, BuildFamily and BuildKind are virtual:
// called during base construction they would not reach the derived kind. Without a model nothing
// is built, not even the machine.
void CollectWorkerBase::Build() {
  if (!m_ModelObject) return;
  engine::Node& model = *m_ModelObject;
  InitAIMachine();

  // Dust scale is the config's factor times half the model's scale: a factor of 1.2 on a model
  // scaled 2 gives 1.2 * (2 * 0.5) = 1.2.
  const float dustScale =
      config->runEffectScale * (config->HeroModelScaleSize * kRunEffectScaleOfModel);
  const auto& cache = Single<CollectModelManager>::m_Instance();
  MountRunEffect(cache.CreateRunEffect(), model, dustScale, mRunEffect, mRunEffectPs);
  MountRunEffect(cache.CreateRunEffect2(), model, dustScale, mRunEffect2, mRunEffectPs2);
  // Selects the run effect first, so that the stop after it has a particle system to act on. These
  // calls, Hide and StopBornEffect are virtual and run before BuildFamily and BuildKind, so an
  // override must cope with family and kind parts that are not there yet.
  ChangeRunEffect(SceneConfig::GetRunnEffect());
  StopRunEffect();
  Hide();

  if (engine::Node* born = cache.CreateBornEffect()) {
    mBornEffect = born;
    born->SetParent(&model, false);
    born->set_local_position(config->pos);
    Extension::SetLocalScale(*born, config->BornEffectScale);
    mBornEffectCtrl = born->GetComponentInChildren<EffectUnit>();
  }
  StopBornEffect();

  if (engine::Node* icon = cache.CreateCoinIconEffect()) {
    coinIcon = icon;
    icon->SetParent(&model, true);
    Extension::NormalLize(*icon);
    Extension::SetLocalScale(*icon, kCoinIconScale);
    Extension::SetLocalPosY(*icon, kCoinIconHeight);
    CollectSceneBase* scene = BridgeScene();
    auto* billboard = icon->GetComponentInChildren<BillBoard>();
    // The icon is aimed only when the scene already has its camera at build time; nothing here
    // tries again later.
    if (billboard && scene && scene->mCamera) {
      billboard->lookAtCamera(scene->mCamera->GetComponentInChildren<engine::Camera>());
    }
  }
  StopCoinIcon();

  // Family parts come before the kind's, so BuildKind may rely on what BuildFamily set up.
  BuildFamily();
  BuildKind();
}

// The machine must exist before its states, since each is constructed with a reference to it. No
// state is entered here; Born does that.
void CollectWorkerBase::InitAIMachine() {
  mAIMachine = std::make_unique<Fsm::WorkerMachine>(*this);
  mAIMachine->Register(Fsm::kReady, std::make_unique<Fsm::WorkerStateReady>(*mAIMachine));
  mAIMachine->Register(Fsm::kForward, std::make_unique<Fsm::WorkerStateForward>(*mAIMachine));
  mAIMachine->Register(Fsm::kMake, std::make_unique<Fsm::WorkerStateMake>(*mAIMachine));
  mAIMachine->Register(Fsm::kBack, std::make_unique<Fsm::WorkerStateBack>(*mAIMachine));
}

// --- Life

void CollectWorkerBase::Born() {
  HideSpeWorkEffect();
  // A bonus dragon is made without a coin icon: its birth leaves the icon out.
  if (coinIcon) StopCoinIcon();
  // The ready state is requested before Show raises `m_IsWork`, so on this path Update does not
  // run the machine ahead of it.
  if (mAIMachine) mAIMachine->ChangeState(Fsm::kReady);
  Show();
}

void CollectWorkerBase::Show() {
  m_IsWork = true;
  if (m_ModelObject) m_ModelObject->SetActive(true);
}

// Clearing `m_IsWork` also freezes the machine, because Update tests it; the current state is
// kept, and Born is what sends it back to ready.
void CollectWorkerBase::Hide() {
  m_IsWork = false;
  if (m_ModelObject) m_ModelObject->SetActive(false);
  if (mRunEffect) mRunEffect->SetActive(false);
}

void CollectWorkerBase::Cancel() {
  Hide();
  if (engine::Node* effect = Single<CollectModelManager>::m_Instance().CreateCancelEffect();
      effect && m_ModelObject) {
    // Parented to the model first so that the offset is measured in the model's space. It is moved
    // to the temporary root afterwards, because as a child of the model just hidden it would not
    // be seen.
    effect->SetParent(m_ModelObject.get(), false);
    effect->set_local_position(cancelEffectPos);
    if (engine::Node* first = effect->child(0)) {
      Extension::SetLocalScale(*first, config->CancelEffectScale);
      // Scales at most three parts under the first child; the second bound lets an effect with
      // fewer parts pass.
      for (int i = 0; i < kCancelEffectParts && i < first->child_count(); ++i) {
        Extension::SetLocalScale(*first->child(i), config->CancelEffectScale);
      }
    }
    // It plays where the worker stood and removes itself; the worker forgets it.
    CollectSceneBase* scene = mCurScene ? mCurScene : BridgeScene();
    effect->SetParent(scene ? scene->mTempRoot.get() : nullptr, true);
  }
  if (mStone) mStone->Hide();
}

void CollectWorkerBase::Reset() {
  // Cleared before the level change: ChangeRunEffect restarts the effect while this flag is set,
  // and a worker fresh from the pool should only have its effect selected.
  mRunnEffectIsWorking = false;
  ChangeRunEffect(SceneConfig::GetRunnEffect());
  StopRunEffect();
}

void CollectWorkerBase::Update(float SecTime) {
  if (m_IsWork && mAIMachine) mAIMachine->Update(SecTime);
}

float CollectWorkerBase::SceneRate() const {
  return mCurScene ? mCurScene->mWorkerTimeSpeedRate : 1.0f;
}

// --- Effects

void CollectWorkerBase::PlayBornEffect() {
  if (mBornEffect) mBornEffect->SetActive(true);
}

void CollectWorkerBase::StopBornEffect() {
  if (mBornEffect) mBornEffect->SetActive(false);
}

void CollectWorkerBase::PlayRunEffect() {
  if (mCurRunEffectPs) {
    // Looping has to be set again on every start, since StopRunEffect and a level change both
    // clear it.
    mCurRunEffectPs->looping = true;
    mCurRunEffectPs->Play();
  }
  if (mCurRunEffect) mCurRunEffect->SetActive(true);
  mRunnEffectIsWorking = true;
}

// Selects the effect for level 1 or 2; any other level keeps the current selection. If the worker
// is running, the selected effect starts at once, so a level change in mid-run needs no call from
// the states.
void CollectWorkerBase::ChangeRunEffect(int runLevel) {
  if (runLevel == mCurRunEffectLevel) return;
  // The outgoing effect only loses its loop, so it can run out while the new one takes over. Level
  // 0 means that nothing has been selected yet.
  if (mCurRunEffectLevel != 0 && mCurRunEffectPs) mCurRunEffectPs->looping = false;
  if (runLevel == 2) {
    mCurRunEffectLevel = 2;
    mCurRunEffect = mRunEffect2;
    mCurRunEffectPs = mRunEffectPs2;
  } else if (runLevel == 1) {
    mCurRunEffectLevel = 1;
    mCurRunEffect = mRunEffect;
    mCurRunEffectPs = mRunEffectPs;
  }
  if (mRunnEffectIsWorking) PlayRunEffect();
}

// Ends the loop without deactivating the object, so the dust is not cut off in the air.
void CollectWorkerBase::StopRunEffect() {
  if (mCurRunEffectPs) mCurRunEffectPs->looping = false;
  mRunnEffectIsWorking = false;
}

void CollectWorkerBase::PlayCoinIcon() {
  if (coinIcon) coinIcon->SetActive(true);
}

void CollectWorkerBase::StopCoinIcon() {
  if (coinIcon) coinIcon->SetActive(false);
}

void CollectWorkerBase::OpenTrail() {
  if (mFlyTrail) mFlyTrail->SetActive(true);
}

void CollectWorkerBase::CloseTrail() {
  if (mFlyTrail) mFlyTrail->SetActive(false);
}

bool CollectWorkerBase::TrailShown() const { return mFlyTrail && mFlyTrail->active_self(); }

void CollectWorkerBase::RandomFlyHeight() {
  mCurAimFlyHeight = GameFrameWork::SharedRandom().Float(config->FlyHeight, config->FlyMaxHeight);
}

// `num` counts the original: 3 lists it plus two clones, and 1 or less lists it alone. Entries are
// appended, so a second call would list the original twice. All end up hidden until
// PlaySpeWorkEffect shows them.
void CollectWorkerBase::CopySpeWorkEffect(int num) {
  if (!mSpecialWorkEffect) return;
  engine::Node& original = mSpecialWorkEffect->node();
  mSpecialWorkEffectList.push_back(mSpecialWorkEffect);
  for (int i = 1; i < num; ++i) {
    engine::Node* copy = original.world().Clone(original, original.parent());
    if (copy == nullptr) continue;
    Extension::CopyTransform(*copy, original);
    if (auto* unit = copy->GetComponent<EffectUnit>()) mSpecialWorkEffectList.emplace_back(unit);
    copy->SetActive(false);
  }
  original.SetActive(false);
}

// Takes the copies in turn, so a new strike need not cut off the one before: with three copies the
// order is 0, 1, 2, 0. The index moves on even if an entry's effect is gone.
void CollectWorkerBase::PlaySpeWorkEffect() {
  if (mSpecialWorkEffectList.empty()) return;
  // `mCurSpeEffectIndex` is public, so its upper bound is checked again before it is used.
  if (mCurSpeEffectIndex >= static_cast<int>(mSpecialWorkEffectList.size())) mCurSpeEffectIndex = 0;
  if (EffectUnit* effect = mSpecialWorkEffectList[mCurSpeEffectIndex].get()) {
    effect->node().SetActive(true);
    effect->Replay();
  }
  mCurSpeEffectIndex = (mCurSpeEffectIndex + 1) % static_cast<int>(mSpecialWorkEffectList.size());
}

// Stops the effects but leaves their nodes active; HideSpeWorkEffect takes them off the screen at
// once.
void CollectWorkerBase::StopSpeWorkEffect() {
  for (const auto& effect : mSpecialWorkEffectList) {
    if (effect) effect->Stop();
  }
}

void CollectWorkerBase::HideSpeWorkEffect() {
  for (const auto& effect : mSpecialWorkEffectList) {
    if (effect) effect->node().SetActive(false);
  }
}

// Arms a one-shot trigger at a fraction of a clip: 0.4 fires once 40% has played. The name is
// copied, so the caller's string need not outlive the call.
void CollectWorkerBase::SpeEffectListenBegin(std::string_view animationName, float animationRate) {
  speWorkCheckAnimationName = animationName;
  checkSpeWorkRate = animationRate;
  isCheckSpeWork = true;
}

void CollectWorkerBase::SpeEffectListenUpdate(float SecTime) {
  if (!isCheckSpeWork) return;
  if (CheckCurAnimaionIsFinishByStateNameWithRate(speWorkCheckAnimationName, checkSpeWorkRate)) {
    // Disarmed before playing, so each SpeEffectListenBegin gives one effect however long the clip
    // stays past the mark.
    isCheckSpeWork = false;
    PlaySpeWorkEffect();
  }
}

void CollectWorkerBase::SpeEffectListenReset() { isCheckSpeWork = false; }

void CollectWorkerBase::PlayMakeSound() {
  const int pick = GameFrameWork::SharedRandom().Int(0, static_cast<int>(kMakeSounds.size()));
  engine::Node* listener = mCurScene ? mCurScene->mCamera.get() : nullptr;
  // Both distances are multiplied by the same reach: at a reach of 2 the range 13 to 35 becomes 26
  // to 70. Without a scene the listener passed is null.
  GameFrameWork::ABAudioManagerDepend::m_Instance().AddLimitDistanceSound(
      GameProject::GameDef::Limit_Audio_work, kMakeSounds[pick], Position(), listener,
      kMakeSoundMinDistance * SceneConfig::IslandSoundReach(),
      kMakeSoundMaxDistance * SceneConfig::IslandSoundReach(), 1);
}

void CollectWorkerBase::PlayRushSound() {
  if (mCurScene && mCurScene->CheckIsCouldPlayRushSound()) mCurScene->OnPlayRushSound();
}

void CollectWorkerBase::CreateWorkEffect() {
  engine::Node* effect = Single<CollectModelManager>::m_Instance().CreateWorkEffect();
  if (effect == nullptr || !m_ModelObject) return;
  // Placed through the model, then moved to the temporary root with its world position kept, so
  // the dust stays where the strike fell when the worker walks on.
  effect->SetParent(m_ModelObject.get(), false);
  effect->set_local_position(config->workEffectPos);
  CollectSceneBase* scene = mCurScene ? mCurScene : BridgeScene();
  effect->SetParent(scene ? scene->mTempRoot.get() : nullptr, true);
}

// --- Animation

void CollectWorkerBase::PlayAnimation(std::string_view name, float speed) {
  if (!mAnimator) return;
  mAnimator->Play(name, 0);
  // Speed belongs to the animator and not to the state, so it also applies to whatever plays next
  // until it is set again.
  mAnimator->speed = speed;
}

void CollectWorkerBase::SetAnimationSpeed(float speed) {
  if (mAnimator) mAnimator->speed = speed;
}

void CollectWorkerBase::PlayCrossFade(std::string_view name, float speed, int layIndex,
                                      float effectDuration) {
  if (!mAnimator) return;
  mAnimator->CrossFade(name, effectDuration, 0);
  mAnimator->speed = speed;
}

bool CollectWorkerBase::CheckCurAnimationIsFinishByStateName(std::string_view name) const {
  return CheckCurAnimaionIsFinishByStateNameWithRate(name, 1);
}

bool CollectWorkerBase::CheckCurAnimaionIsFinishByStateNameWithRate(std::string_view name,
                                                                    float rate) const {
  // The name test keeps the progress of a previous state from counting for this one. Comparing
  // with >= lets a long frame step over the mark and still be noticed, provided the state is still
  // current.
  return mAnimator && mAnimator->CurrentStateIs(name) && mAnimator->normalized_time() >= rate;
}

// Tests whichever state is current, so right after a change of animation it may be answering for
// another clip than the caller has in mind.
bool CollectWorkerBase::CheckCurAnimationIsFinish() const {
  return mAnimator && mAnimator->normalized_time() >= 1;
}

float CollectWorkerBase::GetAnimationLength(std::string_view name) const {
  return ClipLengthOfState(mAnimator.get(), name);
}

float ClipLengthOfState(const engine::Animator* animator, std::string_view state) {
  if (animator == nullptr || animator->controller == nullptr) return 0;
  // Clip assets are named "<file>.<clip>"; the states play them under the clip's own name.
  for (const engine::ControllerState& entry : animator->controller->states) {
    if (entry.name != state) continue;
    const auto* clip = animator->world().assets().Find<engine::ClipData>(entry.clip);
    // A state that is listed but whose clip is not found gives 0; only a name absent from the
    // controller's states goes on to the lookup by clip name below.
    return clip ? clip->length : 0;
  }
  return Extension::GetClipLength(animator, state);
}

// Playback rate for the walk clip, relative to worker 1. On a route of length 30 that worker 1
// walks in 10 s, `defaultSpeed` is 3; a worker with a move time of 5 s gets 30 / 5 / 3 = 2.
float CollectWorkerBase::GetMoveSpeed() const {
  return mOnPath->Distance() / m_MoveTime / mOnPath->defaultSpeed;
}

// --- Route and heading

float CollectWorkerBase::mPathDistance() const { return mOnPath->Distance(); }
float CollectWorkerBase::mBackPathDistance() const { return mOnPath->BackDistance(); }

// Moving and turning dereference the model directly, and route queries do the same with `mOnPath`,
// so both must be set before a state uses them.
void CollectWorkerBase::SetPostion(engine::Vec3 pos) { m_ModelObject->set_position(pos); }
engine::Vec3 CollectWorkerBase::Position() const { return m_ModelObject->position(); }

void CollectWorkerBase::ChangeDirectionByCollectFragment(const CollectPathFragment& fragment) {
  ChangeDirectionByPoint(fragment.mEndNode);
}

void CollectWorkerBase::ChangeDirection() {
  ChangeDirectionByCollectFragment(mOnPath->GetFragment(mCurPathFragmentIndex));
}

void CollectWorkerBase::ChangeBackDirection() {
  ChangeDirectionByCollectFragment(mOnPath->GetBackFragment(mCurBackPathFragmentIndex));
}

void CollectWorkerBase::ChangeDirectionByPoint(engine::Vec3 point) {
  Extension::TurnDirectionByPoint(*m_ModelObject, point);
}

float CollectWorkerBase::GetDirAngleByFragment(const CollectPathFragment& fragment) const {
  return Extension::GetIncludedAngleInXZ(m_ModelObject->forward(), fragment.GetDirIgnoreY());
}

// Angle to the leg after the current one, so the index may be at most the fragment count minus 2:
// with 5 fragments, 3 is the last valid value.
float CollectWorkerBase::GetChangeDirAngle() const {
  return GetDirAngleByFragment(mOnPath->GetFragment(mCurPathFragmentIndex + 1));
}

// On the way home `mCurPathFragmentIndex` counts legs of the back list, and the same limit of
// count minus 2 applies to that list.
float CollectWorkerBase::GetBackChangeDirAngle() const {
  return GetDirAngleByFragment(mOnPath->GetBackFragment(mCurPathFragmentIndex + 1));
}

// Starts a turn at constant angular speed, so its duration follows from the angle: 90 degrees at
// 250 a second takes 0.36 s. DirRotateUpdate must then be called each frame to carry it out.
void CollectWorkerBase::TurnToFragment(const CollectPathFragment& fragment) {
  const float angle = GetDirAngleByFragment(fragment);
  const float heading = m_ModelObject->euler_angles().y;
  // The target is heading plus angle and is not wrapped: from 350 with an angle of 20 it runs to
  // 370, the short way, where a target of 10 would swing back through 340 degrees.
  mLerpForRotate.resetFloat(heading, heading + angle);
  mLerpForRotate.resetTime(std::abs(angle) / DirRotateSpeed);
  mLerpForRotate.reset();
  mLerpForRotate.mbIsStarted = true;
}

void CollectWorkerBase::BeginMoveRoate() {
  TurnToFragment(mOnPath->GetFragment(mCurPathFragmentIndex + 1));
}

void CollectWorkerBase::BeginBackMoveRoate() {
  TurnToFragment(mOnPath->GetBackFragment(mCurPathFragmentIndex + 1));
}

void CollectWorkerBase::TurnToBegin() { TurnToFragment(mOnPath->GetFirstFragment()); }

void CollectWorkerBase::DirRotateUpdate(float SecTime) {
  if (!mLerpForRotate.mbIsStarted) return;
  // The value is applied before the finish test, so the last step still reaches the model before
  // the turn is switched off.
  Extension::SetLocalRotateY(*m_ModelObject, mLerpForRotate.fRun(SecTime));
  if (mLerpForRotate.isFinished()) mLerpForRotate.mbIsStarted = false;
}

// --- For the families and kinds

void CollectWorkerBase::TakeRouteHome(const CollectPath* NewPath) {
  // Routes are compared by id and not by address; the same route, a null one, or a worker without
  // a route leaves everything unchanged.
  if (NewPath == nullptr || mOnPath == nullptr || NewPath->ID() == mOnPath->ID()) return;
  mOnPath = NewPath;
  // One before the last back fragment, because the turning code reads index + 1: with 5 back
  // fragments the index becomes 3 and the next leg is 4, the closing one to the first point.
  mCurPathFragmentIndex = NewPath->GetBackFragmentCount() - 2;
}

// Tries the exact path first. Only a bare name falls back to a search through all descendants; a
// path with a slash must match as written. The result can be nullptr, so callers test it.
engine::Node* CollectWorkerBase::ModelPart(std::string_view path) const {
  if (!m_ModelObject) return nullptr;
  engine::Node* part = m_ModelObject->Find(path);
  if (part == nullptr && path.find('/') == std::string_view::npos) {
    part = m_ModelObject->FindDescendant(path);
  }
  return part;
}

void CollectWorkerBase::TakeSpecialEffect(std::string_view childName, int copies) {
  engine::Node* part = ModelPart(childName);
  if (part != nullptr) mSpecialWorkEffect = part->GetComponent<EffectUnit>();
  // Covers both a missing node and a node without an EffectUnit. The copy list then gains nothing,
  // and PlaySpeWorkEffect does nothing while it is empty.
  if (!mSpecialWorkEffect) {
    engine::LogError("The worker " + std::to_string(int(m_Type)) + " has no effect \"" +
                     std::string(childName) + "\"");
    return;
  }
  CopySpeWorkEffect(copies);
}

void CollectWorkerBase::TakeFireEffect(engine::Vec3 localPosition) {
  engine::Node* fire = Single<CollectModelManager>::m_Instance().GetFireEffect();
  if (fire == nullptr || !m_ModelObject) return;
  mSpecialWorkEffect = fire->GetComponentInChildren<EffectUnit>();
  fire->SetActive(false);
  fire->SetParent(m_ModelObject.get(), false);
  // Position and scale are set after this call, so it cannot override them.
  Extension::NormalLize(*fire);
  fire->set_local_position(localPosition);
  Extension::SetLocalScale(*fire, kFireScale);
  CopySpeWorkEffect(1);
}

}  // namespace CollectLogic
