#include "screens/game_main_layer.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/ui_manager.h"
#include "merge/state/game_ui_def.h"
#include "screens/get_coin_andd_daimond_anim.h"
#include "screens/screen_display.h"

namespace GameProject {

void GameMainLayer::Awake() {
  if (auto type = ScreenDisplay::For(GameUIDef::MERGE_MAIN_LAYER)) CurrentUIType() = *type;
  mianGetCoinAnddDaimondAnim = node().GetComponent<GetCoinAnddDaimondAnim>();
}

void GameMainLayer::Start() {}

void GameMainLayer::OnDestroy() {}

void GameMainLayer::Update(float) {}

void GameMainLayer::BackMsg() {
  engine::LogInfo("BackMsg_MergeLayerBackMsg");
  GameFrameWork::UIManager::GetInstance().ShowUIForms(GameUIDef::MERGE_EXIT_LAYER,
                                                      GameUIDef::UILAYER_PATH_HOME);
}

}  // namespace GameProject
