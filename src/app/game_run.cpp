/*
 * Runs the game scene once loading is over. Init, called during loading, starts the managers and
 * raises a flag in the run's shared MainLoopState; Update waits for that flag before driving them.
 * Separately, Update watches IfLoadingSuc, which the loading screen sets as its last step, and
 * then opens the game once. Pause and resume come from the App, which finds the live component
 * through Current.
 */
#include "app/game_run.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/ab_manager_depend.h"
#include "framework/messenger.h"
#include "framework/run_scope.h"
#include "framework/sys_define.h"
#include "framework/time_task_manager.h"
#include "framework/ui_manager.h"
#include "merge/state/merge_global_data.h"
#include "mining/merge_logic_manager.h"
#include "workers/collect_global_data.h"
#include "workers/collect_model_manager.h"

namespace GameProject {
namespace {

inline constexpr GameFrameWork::Message<int> MSG_RESUME_SHOW_OFFLINE_REWARD{
    "MSG_RESUME_SHOW_OFFLINE_REWARD"};

// The permanent forms, opened in this order on the first frame after loading.
constexpr std::string_view kPermanentForms[] = {"Gamemainlayer", "mergeroot", "GameBottomLayer"};

// Belongs to the run and not to the component, so the static functions can answer before a GameRun
// exists.
struct MainLoopState {
  bool _isSceneInitDone = false;
  engine::Ref<GameRun> current;
};

MainLoopState& State() { return GameFrameWork::RunInstance<MainLoopState>(); }

}  // namespace

void GameRun::Init() {
  using GameFrameWork::Single;
  Timer::TimeTaskManager::m_Instance().Init();
  Single<CollectLogic::CollectGlobalData>::m_Instance().Init();
  Single<CollectLogic::CollectModelManager>::m_Instance().Init();
  auto& bridge = Single<CollectLogic::MergeLogicManager>::m_Instance();
  bridge.Init();
  bridge.PlayGame();
  // Raised last: if a step above throws, the flag stays false and Update drives none of the
  // managers.
  State()._isSceneInitDone = true;
}

bool GameRun::IsSceneInitDone() {
  const MainLoopState* state = GameFrameWork::FindRunInstance<MainLoopState>();
  return state && state->_isSceneInitDone;
}

GameRun* GameRun::Current() {
  const MainLoopState* state = GameFrameWork::FindRunInstance<MainLoopState>();
  return state ? state->current.get() : nullptr;
}

void GameRun::Awake() { State().current = *this; }

void GameRun::OnDestroy() {
  // Clears the entry only if it still names this component, so a late destruction cannot remove a
  // newer GameRun. The lookup accepts that no state exists.
  if (MainLoopState* state = GameFrameWork::FindRunInstance<MainLoopState>();
      state && state->current.get() == this) {
    state->current.reset();
  }
}

void GameRun::OpenGame() {
  // Set first, so Update does not enter here again on later frames.
  _doOnce = true;
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  GameFrameWork::UIManager& ui = GameFrameWork::UIManager::GetInstance();
  for (std::string_view form : kPermanentForms) {
    ui.ShowUIForms(form, GameFrameWork::SysDefine::UILAYER_PATH_DEFAULT);
  }
  // The forms are already up when the loading screen goes, and its bundle is released only after
  // the screen that was built from it.
  world().Destroy(state.LoadingLayerObj);
  state.LoadingLayerObj.reset();
  GameFrameWork::ABManagerDepend::GetInstance().Realease(
      GameFrameWork::SysDefine::MERGE_LOADING_PATH_DEFAULT, true, true);
  state.IfInGame = true;
  engine::LogInfo("The game is in front of the player");
}

void GameRun::Update(float dt) {
  if (!_doOnce && MergeGlobalData::GetInstance().IfLoadingSuc) OpenGame();
  // OpenGame above does not depend on this check; the managers below do, as they are not
  // initialised before it passes.
  if (!IsSceneInitDone()) return;
  MergeGlobalData::GetInstance().Update(dt);
  GameFrameWork::Single<CollectLogic::MergeLogicManager>::m_Instance().Update(dt);
  Timer::TimeTaskManager::m_Instance().Update(dt);
  GameFrameWork::ABAudioManagerDepend::m_Instance().Update(dt);
}

void GameRun::OnApplicationPause(bool pause) {
  if (!_doOnce) return;
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  // Other interruptions leave the flag unset and are ignored. It stays set through the pause and
  // is cleared on resume, so one Home press covers one pair of calls.
  if (!state.IfClickPhoneHomeBt) return;
  if (pause) {
    state.CanSaveEndTime = false;
    state.PauseTime = MergeGlobalData::GetCurSec();
    engine::LogInfo("进入后台");
    return;
  }
  state.IfClickPhoneHomeBt = false;
  engine::LogInfo("进入前台");
  const int away = MergeGlobalData::GetCurSec() - state.PauseTime;
  state.PauseTime = 0;
  state.ResumeCheck(away);
  // Left at second 1000 and back at 1150, away is 150, so the offer is broadcast and
  // CanSaveEndTime stays false. Back at 1060, away is 60 and saving is allowed again at once.
  // Exactly 120 counts as long.
  if (away >= kOfflineRewardSeconds && state.CurLayerIndex != GameUIDef::OFFLINE) {
    GameFrameWork::Messenger::Broadcast(MSG_RESUME_SHOW_OFFLINE_REWARD, away);
  } else {
    state.CanSaveEndTime = true;
  }
}

}  // namespace GameProject
