#pragma once
// A running board on a fresh save: the player state with small hand tables, the board component
// on a form, and templates built in code (a cell background with its badge, stand and ring, a
// lock cover, and an item of each level with its model and shadow). Fingers press, drag and lift
// items by calling the item's pointer handlers, as the pointer system does.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "framework/messenger.h"
#include "framework/user_file_data.h"
#include "merge/board/board_services.h"
#include "merge/board/merge_base_item.h"
#include "merge/board/merge_play.h"
#include "merge/board/next_unlock_tile.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "merge/state/player_state_fixture.h"

namespace board_test {

using GameProject::MergeBaseItem;
using GameProject::MergeItemState;
using GameProject::MergeMapTile;
using GameProject::MergePlay;
namespace GameDef = GameProject::GameDef;

// Templates made from nodes, by name; counts what it made.
class CodeTemplates final : public GameProject::BoardTemplates {
 public:
  engine::Node* Make(std::string_view bundle, std::string_view name,
                     engine::Node* parent) override {
    engine::World& world = *engine::World::Current();
    const std::string n(name);
    ++made[n];
    engine::Node& node = world.NewNode(n, parent);
    if (n == "Stage") {
      world.NewNode("bg", &node);
      engine::Node& badge = world.NewNode("lvbg", &node);
      world.NewNode("lv", &badge).AddComponent<engine::Text>();
      badge.SetActive(false);
      world.NewNode("stage", &node);
      world.NewNode("merge_guangquan", &node).SetActive(false);
    } else if (n == "StageLock") {
      world.NewNode("lockicon", &node);
    } else if (n == "StageNextUnlock") {
      world.NewNode("lockicon", &node);
      world.NewNode("liuguang", &node);
      node.AddComponent<GameProject::NextUnlockTile>();
    } else if (n.rfind("RoleItem_Shadow_", 0) == 0) {
      world.NewNode("backicon", &node).SetActive(false);
    } else if (n.rfind("RoleItem_", 0) == 0) {
      world.NewNode("role", &node);
      world.NewNode("boxroot", &node);
      node.AddComponent<MergeBaseItem>();
    }
    return &node;
  }
  std::map<std::string, int> made;
};

// Records the screens the board opens.
class ScreenLog final : public GameProject::BoardScreens {
 public:
  void OpenLevelUp(const GameProject::MergeCoin&, int level, bool tile) override {
    opened.push_back("LevelUpLayer " + std::to_string(level) + (tile ? " tile" : ""));
  }
  void OpenNewRole(int level) override {
    opened.push_back("RoleDetialLayer " + std::to_string(level));
  }
  void OpenRemoveTip(MergeBaseItem*, bool guide) override {
    opened.push_back(guide ? "RemoveItemTipLayer guide" : "RemoveItemTipLayer");
  }
  void OpenOffLineReward(double coins) override {
    opened.push_back("OffLineRewardLayer " + std::to_string(coins));
  }
  std::vector<std::string> opened;
};

class BoardTest : public merge_test::PlayerStateTest {
 protected:
  // Starts the board on a save that `before` may fill, and runs its first frame.
  template <class Before>
  MergePlay& StartBoard(Before before) {
    PrepareBoard(before);
    engine::Node& form = world_.NewNode("mergeroot");
    engine::Node& root = world_.NewNode("MergeRoot", &form);
    board_ = &root.AddComponent<MergePlay>();
    world_.Step(1.0f / 60);
    return *board_;
  }
  // The save, the definitions and the board's services, without the board.
  template <class Before>
  void PrepareBoard(Before before) {
    Start([&](GameFrameWork::UserFileData& save) {
      save.SetIntForKey("id_14", 50);  // the tutorial is over
      before(save);
    });
    GameProject::MergeDef::GetInstance().Init();
    auto& services = GameProject::BoardServices::GetInstance();
    auto templates = std::make_unique<CodeTemplates>();
    templates_ = templates.get();
    services.SetTemplates(std::move(templates));
    auto screens = std::make_unique<ScreenLog>();
    screens_ = screens.get();
    services.SetScreens(std::move(screens));
    services.SetSoundPlayer([this](std::string_view clip) { sounds_.emplace_back(clip); });
  }
  MergePlay& StartBoard() {
    return StartBoard([](GameFrameWork::UserFileData&) {});
  }
  // A saved board text under the board key.
  static auto WithBoard(std::string text) {
    return [text](GameFrameWork::UserFileData& save) { save.SetStringForKey("id_3_0", text); };
  }

  MergeMapTile& Cell(int column, int row) { return *board_->Grid().TileAt(column, row); }
  MergeMapTile& CellOf(int logicIndex) { return *board_->GetTileByLogicIndex(logicIndex); }
  MergeBaseItem* ItemOn(const MergeMapTile& tile) { return GameProject::BoardGrid::ItemOf(tile); }
  std::string Saved() {
    return GameFrameWork::UserFileData::GetInstance().GetStringForKey("id_3_0", "");
  }

  // One finger's gesture on an item, in screen pixels.
  static engine::PointerEvent At(engine::Vec2 pixels, int finger = 0) {
    engine::PointerEvent e;
    e.finger_id = finger;
    e.position = pixels;
    return e;
  }
  // Screen pixels of a point local to the board (a 1080 by 1920 screen, board at the bottom).
  static engine::Vec2 Pixels(engine::Vec3 local) { return {local.x, local.y}; }

  void Press(MergeBaseItem& item, engine::Vec2 at) {
    item.OnPointerEnter(At(at));
    item.OnPointerDown(At(at));
  }
  void DragTo(MergeBaseItem& item, engine::Vec2 from, engine::Vec2 to) {
    item.OnBeginDrag(At(from));
    item.OnDrag(At(to));
  }
  void Lift(MergeBaseItem& item, engine::Vec2 at) { item.OnPointerUp(At(at)); }
  // A whole drag of the item standing on `from` to the point `to` (board units).
  void Drag(MergeMapTile& from, engine::Vec3 to) {
    MergeBaseItem& item = *ItemOn(from);
    const engine::Vec2 start = Pixels(from.Pos);
    Press(item, start);
    DragTo(item, start, Pixels(to));
    Lift(item, Pixels(to));
  }

  MergePlay* board_ = nullptr;
  CodeTemplates* templates_ = nullptr;
  ScreenLog* screens_ = nullptr;
  std::vector<std::string> sounds_;
};

}  // namespace board_test
