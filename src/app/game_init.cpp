/*
 * Brings the game up from the start scene. Awake prepares the managers and the saved state, loads
 * the loading bundle and shows the logo from it; a timed call then swaps the logo for the loading
 * screen, which carries on by itself. The bundle stays loaded until GameRun::OpenGame releases it.
 * The order in GamePreInit matters, because later steps read what earlier ones set up.
 */
#include "app/game_init.h"

#include <string>

#include "app/scene_loader.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/ab_manager_depend.h"
#include "framework/resources_mgr.h"
#include "framework/sys_define.h"
#include "framework/user_file_data.h"
#include "merge/board/board_services.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "tutorial/new_player_guide.h"

namespace GameProject {
namespace {

using GameFrameWork::SysDefine::MERGE_LOADING_PATH_DEFAULT;

constexpr int kMergeSceneIndex = 0;
constexpr float kFirstCoinMantissa = 3;
constexpr char16_t kFirstCoinUnit = u'A';  // thousands: 3,000 coins

// Instantiates a template of the loading bundle as a root.
engine::Node* ShowFromLoadingBundle(engine::World& world, std::string_view name) {
  // Finds the template only while the loading bundle is loaded, so Awake loads it before the first
  // call.
  const auto* data = GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
      MERGE_LOADING_PATH_DEFAULT, name, false, true, false);
  if (data == nullptr) {
    engine::LogError("The start-up finds no template " + std::string(name) + " in " +
                     std::string(MERGE_LOADING_PATH_DEFAULT));
    return nullptr;
  }
  return world.Instantiate(*data, nullptr, name);
}

}  // namespace

void GameInit::Awake() {
  // The SceneLoader exists only within a run, so its absence shows that the scene was opened
  // without the App.
  if (SceneLoader::Find() == nullptr) {
    engine::LogWarning("GameInit: no game runs, so nothing starts");
    return;
  }
  GamePreInit();
  GameFrameWork::ABManagerDepend::GetInstance().LoadAssetBundle(MERGE_LOADING_PATH_DEFAULT, true,
                                                                false);
  _logoLayer = ShowFromLoadingBundle(world(), "LogoLayer");
  Invoke(kLogoSeconds, [this] { GameLoadingShow(); });
}

void GameInit::GamePreInit() {
  GameFrameWork::ABAudioManagerDepend::m_Instance().Init();
  MergeDef::GetInstance().Init();
  GameFrameWork::UserFileData::GetInstance();
  // The first-start defaults are written before MergeGlobalData loads the saved state, so a new
  // player's first load already finds them.
  FirstInitGame();
  // The player state: its tables, the saved state and the seed of the shared random draws.
  MergeGlobalData::GetInstance().Init();
  BoardServices::GetInstance().SetTutorialMaker(
      [](MergePlay& board) { return std::make_unique<NewPlayerGuide>(board); });
}

void GameInit::FirstInitGame() {
  GameFrameWork::UserFileData& save = GameFrameWork::UserFileData::GetInstance();
  // The flag "id_1" marks a save that has its defaults; without this return each start would reset
  // the player's coins and tutorial step.
  if (save.GetBoolForKey("id_1", false)) return;
  save.SetBoolForKey("id_1", true);
  // With scene index 0 the key is "id_2_0".
  save.SetIntForKey("id_2_" + std::to_string(kMergeSceneIndex), 1);
  MergeGlobalData::GetInstance().CanSaveEndTime = true;
  MergeGlobalData::GetInstance().SavePlayerCoins(kFirstCoinMantissa, kFirstCoinUnit);
  save.SetIntForKey("id_14", 1);
  save.SetBoolForKey("id_11", true);
  save.SetBoolForKey("id_33", true);
  // The clock is read once, so the stored seconds and the stored date describe the same moment.
  const int now = MergeGlobalData::GetCurSec();
  save.SetIntForKey("id_27", now);
  save.SetStringForKey("id_28", engine::DateText(now));
}

void GameInit::GameLoadingShow() {
  world().Destroy(_logoLayer);
  _logoLayer.reset();
  ShowFromLoadingBundle(world(), "GameLoading");
}

}  // namespace GameProject
