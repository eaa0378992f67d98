/*
 * Runs the board by handing bus messages to four parts that it owns and by driving them at start
 * and on each frame. Awake adds the listeners and makes the parts, Start builds the grid and then
 * lets play begin, and OnDestroy removes the listeners. Handlers that forward to a part
 * dereference it directly, so they rely on Awake having finished. Changes reported by items, such
 * as a worker going idle or a box showing its role, end in a save of the whole map.
 */
#include "merge/board/merge_play.h"

#include <vector>

#include "engine/ui/rect_transform.h"
#include "framework/messenger.h"
#include "framework/platform_services.h"
#include "merge/board/board_services.h"
#include "merge/board/merge_base_item.h"
#include "merge/board/offline_earnings.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"

namespace GameProject {
namespace {

using State = MergeItemState;
namespace Messenger = GameFrameWork::Messenger;
namespace Msg = MergeMsg;

}  // namespace

// Every listener of the board, in the order they are added; removal builds the same ones again.
template <class Fn>
void MergePlay::EachListener(Fn&& fn) {
  fn(Msg::MSG_MERGR_PLAY_ITEM_BEGINDRAG, &MergePlay::ItemOnBeginDrag);
  fn(Msg::MSG_MERGR_PLAY_ITEM_ENDDRAG, &MergePlay::ItemEndDrag);
  fn(Msg::MSG_ITEM_WORK_TO_IDLE, &MergePlay::MsgWorkToIdleCallBack);
  fn(Msg::MSG_ADD_NEW_ITEM, &MergePlay::AddNewItemByShop);
  fn(Msg::MSG_MERGE_SHOP_BACK, &MergePlay::MsgShowItemOnShopBack);
  fn(Msg::MSG_MERGE_SAVE_DATA, &MergePlay::MsgSaveMapData);
  fn(Msg::MSG_BOX_SHOW_ROLE, &MergePlay::BoxItemShow);
  fn(Msg::MSG_QUICK_BUY_ITEM, &MergePlay::MsgQuickBuyItem);
  fn(Msg::MSG_BONUS_UNLOCK_TILE_LOGIC, &MergePlay::MsgBonusUnlockTileByLogic);
  fn(Msg::MSG_BONUS_UNLOCK_TILE_ANIM, &MergePlay::MsgBonusUnlockTileAnim);
  // Shares its handler with MSG_ADD_NEW_ITEM, so a level sent by either message goes through the
  // same production call.
  fn(Msg::MSG_GAMEBOX_ROLE, &MergePlay::AddNewItemByShop);
  fn(Msg::MSG_MERGE_GAEMBOX_BACK, &MergePlay::MsgShowItemOnShopBack);
  fn(Msg::MSG_MERGE_UNLOCKTILE_ANIM, &MergePlay::MsgUnlockTileAnim);
  fn(Msg::MSG_SHOW_SAME_ITEM, &MergePlay::ShowSameItemIcon);
  fn(Msg::MSG_REMOVE_MERGE_ITEM, &MergePlay::RomoveItem);
  fn(Msg::MSG_REMOVE_MERGE_ITEM_CANCEL, &MergePlay::CancelRomoveItem);
  fn(Msg::MSG_BONUS_UNLOCK_TYPE_7, &MergePlay::MsgRandTimeChange);
  fn(Msg::MSG_REFRESH_BONUS_TO_OUTPUT, &MergePlay::CheckGameCollectOutPut);
  fn(Msg::MSG_RESUME_SHOW_OFFLINE_REWARD, &MergePlay::MsgResumeOffLineCalc);
  if (_guideListeners) {
    fn(Msg::MSG_GUIDE_2, &MergePlay::MsgGuideToStep);
    fn(Msg::MSG_GUIDE_6, &MergePlay::MsgGuideToStep);
    fn(Msg::MSG_GUIDE_4, &MergePlay::CreateGuideWork);
  }
}

void MergePlay::Awake() {
  BoardServices::GetInstance().InstallTutorial(*this);
  // Copied once, because OnDestroy must remove exactly what was added here. If the global flag
  // changed in between, reading it again would build a different set.
  _guideListeners = MergeGlobalData::GetInstance().IfNewPlayerGuide;
  EachListener([this](const auto& message, auto method) {
    Messenger::AddListener(message, {this, method});
  });
  const int scene = CurMergeSceneIndex;
  // The grid comes first: the other three parts are constructed with a reference to it.
  _grid = std::make_unique<BoardGrid>(node(), scene);
  _production = std::make_unique<ItemProduction>(*this, *_grid, scene);
  _unlocking = std::make_unique<CellUnlocking>(*this, *_grid, scene, _mergePlayState);
  // The hooks capture the board and look up its parts only when called, so drops reach unlocking
  // and production without holding either.
  _drops = std::make_unique<BoardDrops>(
      *_grid, scene,
      BoardDrops::Hooks{.unlockTileByLogic = [this] { return _unlocking->UnlockTileByLogic(); },
                        .randTimeChange = [this] { MsgRandTimeChange(); }});
  BoardGrid::RegisterPools();
}

void MergePlay::OnDestroy() {
  EachListener([this](const auto& message, auto method) {
    Messenger::RemoveListener(message, {this, method});
  });
  BoardServices::GetInstance().ResetTutorial();
}

void MergePlay::Start() {
  // Raised here rather than at creation: the form manager copies the form on its own and only
  // then puts it on the canvas, and an anchored position means nothing before that.
  if (MergeDef::GetInstance().IsFuLLScreen) {
    if (auto* rect = node().GetComponent<engine::RectTransform>()) {
      rect->set_anchored_position({0, kTallScreenRaise});
    }
  }
  // Looked at alone, outside a running game, there is no saved board to build from.
  if (GameFrameWork::GetPlatformServices().files == nullptr) return;
  if (engine::Node* parent = node().parent()) {
    if (engine::Node* button = parent->FindDescendant("removebt")) {
      if (auto* rect = button->GetComponent<engine::RectTransform>()) {
        const engine::Vec2 p = rect->anchored_position();
        // Read once at start. If the parent, the button or its rect is not found, the drops keep
        // the position they already had.
        _drops->_removePos = {p.x, p.y, 0};
      }
    }
  }
  // RUN is set only after GameInit returns, so whatever reads the state during the build sees
  // INIT.
  _mergePlayState = MergePlayState::INIT;
  GameInit();
  _mergePlayState = MergePlayState::RUN;
}

void MergePlay::GameInit() {
  MergeGlobalData::GetInstance().CurSceneIndex = CurMergeSceneIndex;
  _grid->SetTileScale();
  // The next marker and the start checks below work on the tiles, so the grid has to be built
  // before them.
  _grid->Build();
  _unlocking->CreateNextUnlockTile(-1);
  GameStartCkeck();
}

void MergePlay::GameStartCkeck() {
  BoardServices::GetInstance().Tutorial().CheckNewPlayerGuide();
  // Parallel lists: entry i of both describes the same worker. With workers on tiles 3 and 7,
  // visited in that order, indices is {3, 7} and levels holds their two levels. Both are sent even
  // when empty.
  std::vector<GameDef::MergeItemType> levels;
  std::vector<int> indices;
  _grid->ForEachTile([&](MergeMapTile& tile) {
    const MergeBaseItem* item = BoardGrid::ItemOf(tile);
    if (item == nullptr || tile.ItemState != State::WORK) return;
    levels.push_back(item->BaseItemType());
    indices.push_back(tile.LogicIndex);
  });
  Messenger::Broadcast(Msg::MSG_GAMGSTART_CHECK_WORKER, levels, indices);
  Messenger::Broadcast(Msg::MSG_GAMECOLLECT_OUTPUT,
                       OfflineEarnings::WorkingOutPut(*_grid, CurMergeSceneIndex));
  // The -1 asks for the time away to be worked out from the saved stamp, whereas
  // MsgResumeOffLineCalc passes its own seconds.
  OfflineEarnings::CkeckShowOffLineLayer(
      OfflineEarnings::GetItemBonusOutPut(*_grid, CurMergeSceneIndex), -1);
  MsgRandTimeChange();
}

void MergePlay::Update(float dt) {
  if (_mergePlayState == MergePlayState::RUN) _production->RandItemInGame(dt);
  // Counts in every play state, not just RUN. The reset drops the excess: a sum of 60.02 goes back
  // to 0, not 0.02, so stamps are always more than 60 seconds of frame time apart.
  _saveEndTime += dt;
  if (_saveEndTime > kEndTimeStampInterval) {
    _saveEndTime = 0;
    MergeGlobalData::GetInstance().SaveEndGameTime(false);
  }
}

void MergePlay::MsgWorkToIdleCallBack(MergeBaseItem*) { MsgSaveMapData(); }

void MergePlay::BoxItemShow(MergeMapTile* tile, GameDef::MergeItemType level) {
  // Without a tile there is no level to set, but the map is still saved.
  if (tile != nullptr) _grid->SetTileItemLv(*tile, level, false);
  MsgSaveMapData();
}

void MergePlay::CheckGameCollectOutPut() {
  Messenger::Broadcast(Msg::MSG_GAMECOLLECT_OUTPUT,
                       OfflineEarnings::WorkingOutPut(*_grid, CurMergeSceneIndex));
}

void MergePlay::MsgResumeOffLineCalc(int seconds) {
  // Zero seconds earns nothing and goes straight to stamping the time; a negative value would fall
  // back to the saved stamp.
  OfflineEarnings::CkeckShowOffLineLayer(
      OfflineEarnings::GetItemBonusOutPut(*_grid, CurMergeSceneIndex), seconds);
}

void MergePlay::MsgGuideToStep(int step) {
  BoardServices::GetInstance().Tutorial().MsgGuideToStep(step);
}

void MergePlay::CreateGuideWork() { BoardServices::GetInstance().Tutorial().CreateGuideWork(); }

}  // namespace GameProject
