/*
 * Lets the board open four screens through the BoardScreens interface without knowing their
 * classes. Each method shows a form by name, takes the screen component from it and passes the
 * data on in the same call; if the form or component is not there, the data is dropped without an
 * error.
 */
#include "screens/board_screen_openers.h"

#include <string_view>

#include "engine/scene/node.h"
#include "framework/ui_manager.h"
#include "merge/state/game_ui_def.h"
#include "screens/level_up_layer.h"
#include "screens/off_line_reward_layer.h"
#include "screens/remove_item_tip_layer.h"
#include "screens/role_detial_layer.h"

namespace GameProject {
namespace {

// Null when the form could not be shown or does not carry a Screen, so a caller must test the
// result before using it.
template <class Screen>
Screen* Open(std::string_view form) {
  engine::Node* node =
      GameFrameWork::UIManager::GetInstance().ShowUIForms(form, GameUIDef::UILAYER_PATH_HOME);
  return node != nullptr ? node->GetComponent<Screen>() : nullptr;
}

class FormOpeners final : public BoardScreens {
 public:
  void OpenLevelUp(const MergeCoin& coins, int level, bool tileOpened) override {
    if (auto* screen = Open<LevelUpLayer>(GameUIDef::MERGE_LEVELUP_LAYER)) {
      screen->SetCoisAndTile(coins, level, tileOpened);
    }
  }
  void OpenNewRole(int level) override {
    if (auto* screen = Open<RoleDetialLayer>(GameUIDef::MERGE_ROLEDETIAL_LAYER)) {
      screen->SetNewRoleIndex(level);
    }
  }
  void OpenRemoveTip(MergeBaseItem* item, bool guide) override {
    if (auto* screen = Open<RemoveItemTipLayer>(GameUIDef::MERGE_REMOVE_ITEM_TIP_LAYER)) {
      screen->SetRemoveItem(item);
      // Guide mode is an extra on top of the item, switched on after the item is set.
      if (guide) screen->SetGuide();
    }
  }
  void OpenOffLineReward(double coins) override {
    if (auto* screen = Open<OffLineRewardLayer>(GameUIDef::MERGE_OFFLINE_REWARD_LAYER)) {
      screen->SetCoins(coins);
    }
  }
};

}  // namespace

std::unique_ptr<BoardScreens> MakeBoardScreenOpeners() { return std::make_unique<FormOpeners>(); }

}  // namespace GameProject
