/*
 * Shows floating texts that slide between two heights while they fade and scale in, then fade out.
 * CreateText takes an idle item from the pool or builds one from a model copy, starts it and adds
 * it to the active list, with a coin sound at the text root. The manager's Update steps the active
 * items and moves each finished one, already hidden, back to the pool. New models are parented to
 * the text root of the scene that MergeLogicManager holds at that moment.
 */
#include "mining/collect_text_manager.h"

#include <stdexcept>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/text_mesh_adpter.h"
#include "merge/state/game_def.h"
#include "mining/collect_scene_base.h"
#include "mining/curve_mono.h"
#include "mining/merge_logic_manager.h"
#include "mining/scene_config.h"
#include "workers/bill_board.h"
#include "workers/collect_model_manager.h"

namespace CollectLogic {
namespace {

constexpr std::string_view kCoinSound = "audio_mining_collecting gold coins_01";
// Base distances; CreateText multiplies both by the island's sound reach.
constexpr float kCoinSoundMinDistance = 30;
constexpr float kCoinSoundMaxDistance = 45;

[[noreturn]] void MissingPart(const engine::Node& model, std::string_view part) {
  throw std::runtime_error("floating-text model \"" + model.name() + "\" has no " +
                           std::string(part));
}

void SetLocalY(engine::Node& node, float y) {
  engine::Vec3 p = node.local_position();
  p.y = y;
  node.set_local_position(p);
}

}  // namespace

// Looks up the parts once, so a model lacking one throws here and Begin can use them unchecked.
CollectTextItem::CollectTextItem(engine::Node& obj) : mSceneObject(obj) {
  mText1 = obj.GetComponent<engine::TextMesh>();
  if (!mText1) MissingPart(obj, "text on its root");
  engine::Node* text2 = obj.FindChild("text2");
  if (!text2) MissingPart(obj, "child \"text2\"");
  mText2 = text2->GetComponent<engine::TextMesh>();
  if (!mText2) MissingPart(obj, "text on \"text2\"");
  mText2Adapter = text2->GetComponent<GameFrameWork::TextMeshAdpter>();
  if (!mText2Adapter) MissingPart(obj, "TextMeshAdpter on \"text2\"");
  engine::Node* icon = obj.FindChild("icon");
  if (!icon) MissingPart(obj, "child \"icon\"");
  mIcon = icon->GetComponent<engine::SpriteRenderer>();
  if (!mIcon) MissingPart(obj, "sprite on \"icon\"");
}

void CollectTextItem::Begin(const std::string& content, float textPosYBegin, float textPosYEnd,
                            float duration, float alphaEnterRate, float alphaExitRate, float scale,
                            CurveMono* curve) {
  engine::Node& model = *mSceneObject;
  curveMono = curve;
  mScale = scale;
  mText1->text = content;
  mText2Adapter->SetText(content);

  mLerp = Timer::clTimerBetweenValue(duration, textPosYBegin, textPosYEnd, false);
  mLerp.mbIsStarted = true;
  SetLocalY(model, textPosYBegin);
  model.SetActive(true);

  mAlphaEnter = Timer::clTimerBetweenValue(duration * alphaEnterRate, 0, 1, false);
  mAlphaEnter.mbIsStarted = true;
  mScaleLerp = Timer::clTimerBetweenValue(duration * alphaEnterRate, 0, scale, false);
  // Starts invisible and at zero size, so the reused model does not show its previous look before
  // the first Update.
  SetAlpha(0);
  model.set_local_scale(engine::Vec3(0));

  // Left unstarted; Update starts it once the slide reaches exitTimeRate.
  mAlphaExit = Timer::clTimerBetweenValue((1 - alphaExitRate) * duration, 1, 0, false);
  exitTimeRate = alphaExitRate;
}

// Returns true just once, in the frame the slide ends; an idle item returns false.
bool CollectTextItem::Update(float SecTime) {
  if (!mLerp.mbIsStarted) return false;
  engine::Node& model = *mSceneObject;
  // Tests the rate before this frame's step, so the fade-out begins in the frame after the
  // threshold is crossed.
  if (!mAlphaExit.mbIsStarted && mLerp.getRate() >= exitTimeRate) mAlphaExit.mbIsStarted = true;
  SetLocalY(model, mLerp.fRun(SecTime));
  if (mAlphaEnter.mbIsStarted) {
    SetAlpha(mAlphaEnter.fRun(SecTime));
    float value = mScaleLerp.fRun(SecTime);
    // With a curve, its value at the current rate times mScale replaces the linear scale, so the
    // curve can overshoot the final size.
    if (CurveMono* curve = curveMono.get()) {
      value = mScale * curve->GetCurveValue(mScaleLerp.getRate());
    }
    model.set_local_scale(engine::Vec3(value));
    if (mAlphaEnter.isFinished()) mAlphaEnter.mbIsStarted = false;
  }
  // Runs after the fade-in, so the fade-out's alpha wins if the two overlap.
  if (mAlphaExit.mbIsStarted && !mAlphaExit.isFinished()) SetAlpha(mAlphaExit.fRun(SecTime));
  if (mLerp.isFinished()) {
    mLerp.mbIsStarted = false;
    Stop();
    return true;
  }
  return false;
}

void CollectTextItem::SetAlpha(float alpha) {
  if (engine::TextMesh* t = mText1.get()) t->color.a = alpha;
  if (engine::TextMesh* t = mText2.get()) t->color.a = alpha;
  if (engine::SpriteRenderer* s = mIcon.get()) s->color.a = alpha;
}

void CollectTextItem::Stop() {
  if (engine::Node* model = mSceneObject.get()) model->SetActive(false);
}

CollectTextManager::CollectTextManager() = default;
CollectTextManager::~CollectTextManager() = default;

// One text is made now and pooled, so that a floating-text model lacking a part stops the
// start-up with its name rather than the first delivery of play.
bool CollectTextManager::Init() {
  mList.clear();
  mPool = {};
  // Without a scene nothing is made ahead, and the first CreateText builds the item.
  if (Single<MergeLogicManager>::m_Instance().scene()) {
    std::unique_ptr<CollectTextItem> item = MakeItem();
    item->Stop();
    mPool.Add(std::move(item));
  }
  return BaseManager::Init();
}

std::unique_ptr<CollectTextItem> CollectTextManager::MakeItem() {
  CollectSceneBase* scene = Single<MergeLogicManager>::m_Instance().scene();
  engine::Node* model = Single<CollectModelManager>::m_Instance().CreateAddCoinText();
  if (!model) throw std::runtime_error("the floating-text model \"addcoin\" could not be copied");
  // Parented without a scene too, then to no node; the local position is reset next.
  model->SetParent(scene ? scene->mTextRoot.get() : nullptr, false);
  model->set_local_position({0, 0, 0});
  BillBoard* board = model->GetComponent<BillBoard>();
  if (!board) MissingPart(*model, "BillBoard on its root");
  if (scene && scene->mCamera) board->lookAtCamera(scene->mCamera->GetComponent<engine::Camera>());
  return std::make_unique<CollectTextItem>(*model);
}

void CollectTextManager::CreateText(const std::string& content, float textPosYBegin,
                                    float textPosYEnd, float duration, float alphaEnterRate,
                                    float alphaExitRate, float scale, CurveMono* curve) {
  CollectSceneBase* scene = Single<MergeLogicManager>::m_Instance().scene();
  engine::Node* textRoot = scene ? scene->mTextRoot.get() : nullptr;
  std::unique_ptr<CollectTextItem> item = mPool.Get();
  if (!item) item = MakeItem();
  item->Begin(content, textPosYBegin, textPosYEnd, duration, alphaEnterRate, alphaExitRate, scale,
              curve);
  mList.push_back(std::move(item));
  // A non-null textRoot implies a scene, so scene->mCamera can be read here.
  if (textRoot) {
    GameFrameWork::ABAudioManagerDepend::m_Instance().AddLimitDistanceSound(
        GameProject::GameDef::Limit_Audio_Get_Coins, kCoinSound, textRoot->position(),
        scene->mCamera.get(), kCoinSoundMinDistance * SceneConfig::IslandSoundReach(),
        kCoinSoundMaxDistance * SceneConfig::IslandSoundReach(), 1);
  }
}

void CollectTextManager::Update(float SecTime) {
  for (std::size_t i = 0; i < mList.size();) {
    if (mList[i]->Update(SecTime)) {
      // The item is moved out before its emptied slot is erased. The index stays put, because the
      // next item has shifted into it.
      mPool.Add(std::move(mList[i]));
      mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace CollectLogic
