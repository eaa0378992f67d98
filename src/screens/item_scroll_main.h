#pragma once
// The shop's first tab: a row for each worker level 1 to 16 with its picture, name, earning bar,
// current price and buy button. A bought item goes onto the board's first empty cell at once (the
// board saves it) and shows there when the shop closes. At tutorial step 18 the list carries the
// tutorial's hand and spotlight on the level-2 button; they are made only while the shop is
// shown, right after it is displayed.
//
// A component beside the pooled scroll list on the shop's child "itemscroll"; it lives as long as
// the shop's cached form. Rows are made on first sight and kept.
#include <map>

#include "engine/scene/asset_data.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/scroll_content.h"
#include "screens/kit/hint_hand.h"
#include "screens/kit/row_cache.h"

namespace GameProject {

class ItemScrollMain : public engine::Component {
 public:
  void ItemSort();
  void onInitializeItem(GameFrameWork::ScrollItem& cell, int dataIndex);
  void CheckItemState(engine::Node& row, int level);
  // Refreshes every row made so far (the shop calls it when shown again and when coins change).
  void CheckAllItem();
  void AddItemNewFunc(engine::Node& button);
  void CheckBuyBtState(engine::Node& button, int level);
  void CheckRoleUnlockNotCanBuy(engine::Node& row, int level);
  void SetItemPropProgress(int property, int level, engine::Node& bar);
  void CreateGuideToBuy(engine::Node& button);
  // Called by the shop right after it is displayed: the tutorial's hint on the level-2 button,
  // when it is due.
  void ShowGuideIfDue();

  GameFrameWork::ScrollContent* Scroll() const { return _scrollContent.get(); }
  const ScreenKit::RowCache& Rows() const { return _itemCatch; }
  bool HasGuideHand() const { return _guideHand.Exists(); }

 protected:
  void Start() override;

 private:
  static constexpr float _itemCellWidth = 1080;
  static constexpr float _itemCellHeight = -334;

  engine::Node* MakeRow(int dataIndex);
  // Whether the shop takes presses: shown, and not closing.
  bool ShopTakesPresses() const;

  const engine::NodeData* _itemObjTmp = nullptr;
  engine::Ref<GameFrameWork::ScrollContent> _scrollContent;
  std::map<int, GameFrameWork::ShopItemType> _itemType;
  ScreenKit::RowCache _itemCatch;
  int _itemCount = 12;
  ScreenKit::HintHand _guideHand;
};

}  // namespace GameProject
