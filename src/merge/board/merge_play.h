#pragma once
// The merge board: the component on the board root of the form "mergeroot". It builds the grid
// from the saved board when it starts, re-sends the items saved as away at work, and every frame
// runs item production and stamps the last-play time. The grid, the drops and production each
// keep their own state; this class wires them to the message bus. Made once with the form and
// kept for the whole run. Main thread only.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "merge/board/board_drops.h"
#include "merge/board/board_grid.h"
#include "merge/board/cell_unlocking.h"
#include "merge/board/item_production.h"
#include "merge/state/merge_map_tile.h"

namespace GameProject {

class MergePlay : public engine::Component {
 public:
  int CurMergeSceneIndex = 0;  // content: the only merge scene

  static void Describe(engine::TypeBuilder<MergePlay>& t) {
    t.Field("CurMergeSceneIndex", &MergePlay::CurMergeSceneIndex);
  }

  BoardGrid& Grid() { return *_grid; }
  BoardDrops& Drops() { return *_drops; }
  ItemProduction& Production() { return *_production; }
  CellUnlocking& Unlocking() { return *_unlocking; }
  MergePlayState PlayState() const { return _mergePlayState; }

  void MsgSaveMapData() { _grid->MsgSaveMapData(); }
  MergeMapTile* GetTileByLogicIndex(int index) const { return _grid->GetTileByLogicIndex(index); }

  // Message handlers.
  void ItemOnBeginDrag(MergeBaseItem* item) { _drops->ItemOnBeginDrag(item); }
  void ItemEndDrag(MergeBaseItem* item, const engine::PointerEvent* pointer) {
    _drops->ItemEndDrag(item, pointer);
  }
  void ShowSameItemIcon(GameDef::MergeItemType level, int column, int row) {
    _drops->ShowSameItemIcon(level, column, row);
  }
  void RomoveItem(MergeBaseItem* item) { _drops->RomoveItem(item); }
  void CancelRomoveItem(MergeBaseItem* item) { _drops->CancelRomoveItem(item); }
  void MsgWorkToIdleCallBack(MergeBaseItem* item);
  void AddNewItemByShop(GameDef::MergeItemType level) { _production->AddNewItemByShop(level); }
  void MsgShowItemOnShopBack() { _production->MsgShowItemOnShopBack(); }
  void BoxItemShow(MergeMapTile* tile, GameDef::MergeItemType level);
  void MsgQuickBuyItem() { _production->MsgQuickBuyItem(); }
  void MsgRandTimeChange() { _production->MsgRandTimeChange(); }
  void MsgBonusUnlockTileByLogic() { _unlocking->MsgBonusUnlockTileByLogic(); }
  void MsgBonusUnlockTileAnim(int count) { _unlocking->MsgBonusUnlockTileAnim(count); }
  void MsgUnlockTileAnim() { _unlocking->MsgUnlockTileAnim(); }
  // Sends the HUD the output of the items at work.
  void CheckGameCollectOutPut();
  // Offers the pay for a time away, at the board's output of this moment.
  void MsgResumeOffLineCalc(int seconds);
  void MsgGuideToStep(int step);
  void CreateGuideWork();

  static constexpr float kEndTimeStampInterval = 60;
  static constexpr float kTallScreenRaise = 87;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  template <class Fn>
  void EachListener(Fn&& fn);
  void GameInit();
  void GameStartCkeck();

  std::unique_ptr<BoardGrid> _grid;
  std::unique_ptr<BoardDrops> _drops;
  std::unique_ptr<ItemProduction> _production;
  std::unique_ptr<CellUnlocking> _unlocking;
  MergePlayState _mergePlayState = MergePlayState::NONE;
  float _saveEndTime = 0;
  bool _guideListeners = false;
};

}  // namespace GameProject
