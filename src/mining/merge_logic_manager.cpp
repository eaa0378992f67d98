/*
 * Links the game's messages to the mining scene. Init applies the saved settings, subscribes the
 * handlers, builds the scene on its root node and gives it to the worker manager. After that,
 * messages arrive at the On... handlers, which pass them to the workers, the scene or the buff
 * values in SceneConfig, while the BroadCast... methods send scene events the other way. Update
 * drives the scene and the floating texts, but only while isGaming is set, and Init leaves it
 * false.
 */
#include "mining/merge_logic_manager.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/messenger.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "mining/chest_box_base.h"
#include "mining/collect_new_scene.h"
#include "mining/collect_text_manager.h"
#include "mining/scene_config.h"
#include "mining/scene_process_manager.h"
#include "mining/scene_root.h"
#include "workers/worker_manager.h"

namespace CollectLogic {
namespace {

using GameFrameWork::Messenger::AddListener;
using GameProject::GameDef::BonusType;
namespace Msg = GameProject::MergeMsg;

// At this tutorial step chest taps are ignored.
constexpr int kNoChestTapStep = 22;

// Converts the stored number to a fraction: 25 becomes 0.25. The cast comes before the division,
// so the fraction isn't lost to integer division.
float BonusPart(BonusType kind) {
  return static_cast<float>(GameProject::MergeGlobalData::GetInstance().GetBonusCur(kind)) / 100.0f;
}

float BoostPart() {
  return static_cast<float>(GameProject::MergeGlobalData::GetInstance().GetVideoBonus()) / 100.0f;
}

// The boost covers move speed, work time and transports, and the three are always set to the same
// part here. Zero takes the boost away.
void SetBoostParts(float part) {
  SceneConfig::SetSubBuff_Bonus_1_ForMoveSpeed(part);
  SceneConfig::SetSubBuff_Bonus_1_ForWorkTime(part);
  SceneConfig::SetSubBuff_Bonus_1_ForTransports(part);
}

}  // namespace

MergeLogicManager::MergeLogicManager() = default;
MergeLogicManager::~MergeLogicManager() = default;

bool MergeLogicManager::Init() {
  SceneConfig::MatchBuffWithData();

  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  GameFrameWork::ABAudioManagerDepend& audio = GameFrameWork::ABAudioManagerDepend::m_Instance();
  // Sound and music are decided separately: each is closed unless its own saved flag reads true.
  if (!save.GetBoolForKey(GameProject::MergeDef::IF_HAVE_SOUND, false)) audio.CloseSound();
  if (!save.GetBoolForKey(GameProject::MergeDef::IF_HAVE_MUSIC, false)) audio.CloseMusic();

  // The handlers are subscribed before the scene exists, which is why those that use mScene test
  // it first.
  AddListener(Msg::MSG_DRAG_ITEMTOWORK, {this, &MergeLogicManager::OnDragToScene});
  AddListener(Msg::MSG_CANCEL_WORK, {this, &MergeLogicManager::OnCancelWorker});
  AddListener(Msg::MSG_GAMGSTART_CHECK_WORKER, {this, &MergeLogicManager::OnLoadData});
  AddListener(Msg::MSG_BONUS_GROUND_LEVELUP, {this, &MergeLogicManager::OnBonusUpForGrowUp});
  AddListener(Msg::MSG_BONUS_UNLOCK_TYPE_1, {this, &MergeLogicManager::OnBonusUpForBonus1});
  AddListener(Msg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT,
              {this, &MergeLogicManager::OnBonusUpForBonus1Effect});
  AddListener(Msg::MSG_BONUS_UNLOCK_TYPE_2, {this, &MergeLogicManager::OnBonusUpForBonus2});
  AddListener(Msg::MSG_BONUS_UNLOCK_TYPE_3, {this, &MergeLogicManager::OnBonusUpForBonus3});
  AddListener(Msg::MSG_BONUS_UNLOCK_TYPE_4, {this, &MergeLogicManager::OnBonusUpForBonus4});
  AddListener(Msg::MSG_BONUS_UNLOCK_TYPE_8, {this, &MergeLogicManager::OnBonusUpForBonus8});
  AddListener(Msg::MSG_HIDE_GAME_CHEST, {this, &MergeLogicManager::OnFinishOpenChest});
  AddListener(Msg::MSG_CANCEL_GAME_CHEST, {this, &MergeLogicManager::OnOpenChestFailed});
  AddListener(Msg::MSG_RESET_SCENE_CAMERA, {this, &MergeLogicManager::OnResetSceneCameraPos});
  AddListener(Msg::MSG_BONUS_CANCEL_TYPE_1, {this, &MergeLogicManager::OnBonusCancel});
  AddListener(Msg::MSG_MOBILIZE_FOREVER, {this, &MergeLogicManager::OnBonusBuy});
  AddListener(Msg::MSG_GUIDE_24, {this, &MergeLogicManager::OnFirstLevelToSix});
  AddListener(Msg::MSG_GUIDE_5, {this, &MergeLogicManager::OnGuideToAddWorker});

  Single<WorkerManager>::m_Instance().Init();

  engine::World* world = engine::World::Current();
  engine::Node* root = world ? FindSceneRoot(*world) : nullptr;
  if (!root) {
    throw std::runtime_error("the mining scene lacks its root \"" + std::string(kSceneRootName) +
                             "\"");
  }
  mScene = std::make_unique<CollectNewScene>(*root);
  mScene->Init();

  // The worker manager gets a plain pointer while mScene keeps ownership, so the scene must
  // outlive any use the workers make of it. This has to follow the creation of the scene above.
  Single<WorkerManager>::m_Instance().SetScene(mScene.get());
  isGaming = false;
  // Comes after the scene is set up, because the text manager checks its text model against a
  // running scene.
  Single<CollectTextManager>::m_Instance().Init();
  return BaseManager::Init();
}

void MergeLogicManager::Update(float SecTime) {
  if (!isGaming || !mScene) return;
  // The scene goes first, so a text created during its step is already in the text manager's list
  // when that is updated in the same frame.
  mScene->Update(SecTime);
  Single<CollectTextManager>::m_Instance().Update(SecTime);
}

void MergeLogicManager::BroadCastSubmitCoins(double coins) {
  GameFrameWork::Messenger::Broadcast(Msg::MSG_WORK_EARN_COINS, coins);
}

void MergeLogicManager::BroadCastOpenChestBox(int type, int pos) {
  // Returning before the pause matters: no chest message goes out at this step, so no answer would
  // come to resume the input.
  if (GameProject::MergeGlobalData::GetInstance().GetNewPlayerGuide() == kNoChestTapStep) return;
  Single<SceneProcessManager>::m_Instance().PauseSceneInput();
  // Positions count from 1, so pos 3 is the box at index 2. A position outside the list, or an
  // empty entry, marks no box, yet the message is still sent.
  if (mScene && pos >= 1 && pos <= static_cast<int>(mScene->chestBoxList.size())) {
    if (ChestBoxBase* box = mScene->chestBoxList[pos - 1].get()) box->mIsSave = true;
  }
  GameFrameWork::Messenger::Broadcast(Msg::MSG_SHOW_GAME_CHEST, type, pos);
}

void MergeLogicManager::BroadCastGuideLine(int index) {
  GameFrameWork::Messenger::Broadcast(Msg::MSG_GUIDE_6, index);
}

void MergeLogicManager::OnDragToScene(GameProject::GameDef::MergeItemType type, int slot) {
  Single<WorkerManager>::m_Instance().AddWorker(type, slot);
}

void MergeLogicManager::OnCancelWorker(int slot) {
  Single<WorkerManager>::m_Instance().CancelWorker(slot);
}

void MergeLogicManager::OnLoadData(const std::vector<GameProject::GameDef::MergeItemType>& types,
                                   const std::vector<int>& slots) {
  Single<WorkerManager>::m_Instance().AddFirstLoadWorkerEvent(types, slots);
}

void MergeLogicManager::OnBonusUpForGrowUp(int from, int to) {
  engine::LogInfo("OnGrowUpEvent:" + std::to_string(from) + " to " + std::to_string(to));
  // The two levels are only logged. The value is read from MergeGlobalData, so the sender must
  // have updated the bonus there before sending the message; the same goes for the other bonus
  // handlers that read it.
  SceneConfig::SetSubBuff_Bonus_6_ForOutPutValue(BonusPart(BonusType::Bonus_6));
}

void MergeLogicManager::OnBonusUpForBonus1() { SetBoostParts(BoostPart()); }

// Only starts the scene's temporary buff; the boost values themselves come with the separate
// message handled by OnBonusUpForBonus1.
void MergeLogicManager::OnBonusUpForBonus1Effect() {
  if (mScene) mScene->BeginTempBuff();
}

void MergeLogicManager::OnBonusUpForBonus2() {
  SceneConfig::SetSubBuff_Bonus_2_ForMoveSpeed(BonusPart(BonusType::Bonus_2));
}

void MergeLogicManager::OnBonusUpForBonus3() {
  SceneConfig::SetSubBuff_Bonus_3_ForWorkTime(BonusPart(BonusType::Bonus_3));
}

void MergeLogicManager::OnBonusUpForBonus4() {
  SceneConfig::SetSubBuff_Bonus_4_ForTransports(BonusPart(BonusType::Bonus_4));
}

void MergeLogicManager::OnBonusUpForBonus8() {
  SceneConfig::SetSubBuff_Bonus_8_ForTreasure(BonusPart(BonusType::Bonus_8));
}

// Shared reply to BroadCastOpenChestBox for both an opened and a cancelled chest. The box is
// recovered first, then the scene is asked whether it needs input, and only a yes lifts the pause.
void MergeLogicManager::ChestAnswer(int pos) {
  if (!mScene) return;
  mScene->RecoverChestBox(pos, false);
  if (mScene->CheckIsNeedSceneInput()) Single<SceneProcessManager>::m_Instance().ResumeSceneInput();
}

void MergeLogicManager::OnFinishOpenChest(int pos) { ChestAnswer(pos); }
void MergeLogicManager::OnOpenChestFailed(int pos) { ChestAnswer(pos); }

void MergeLogicManager::OnResetSceneCameraPos() {
  Single<SceneProcessManager>::m_Instance().ResumeCameraPos();
}

// Undoes both halves of the boost: the three values and the scene's temporary buff.
void MergeLogicManager::OnBonusCancel() {
  SetBoostParts(0);
  if (mScene) mScene->EndTempBuff();
}

// Sets the same values as OnBonusUpForBonus1 and doesn't touch the scene's temporary buff.
void MergeLogicManager::OnBonusBuy() { SetBoostParts(BoostPart()); }

void MergeLogicManager::OnFirstLevelToSix(int) {
  if (mScene) mScene->PlayerLevelUpToSix();
}

void MergeLogicManager::OnGuideToAddWorker() {
  if (mScene) mScene->BeginTutorial();
}

}  // namespace CollectLogic
