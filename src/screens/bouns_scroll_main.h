#pragma once
// The shop's second tab: the seven permanent bonus upgrades, each bought level by level for
// gems. A purchase advances the bonus in the player state, charges the gems and sends the
// message that makes the new level work; board cells and ground levels bought here are counted
// per shop visit and shown by the shop when it closes. A hand points at the free first ground
// level until it is taken.
//
// A component beside the pooled scroll list on the shop's child "bounsscroll", which stays
// inactive until the bonus tab is first pressed; the list starts on that first activation.
#include <cstdint>
#include <map>

#include "engine/scene/asset_data.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/scroll_content.h"
#include "screens/kit/hint_hand.h"
#include "screens/kit/row_cache.h"

namespace GameProject {

class BounsScrollMain : public engine::Component {
 public:
  enum class BounsItemType : std::uint8_t { Normal = 1, VideoBonus = 2, NONE = 3 };

  void ItemSort();
  void onInitializeItem(GameFrameWork::ScrollItem& cell, int dataIndex);
  void SetBuyBtState(engine::Node& row, int bonusType);
  void RefreshItemStr(engine::Node& row, int bonusType);
  void AddItemNewFunc(engine::Node& button);
  void CheckCanBuyItem();
  void ResetInfo();
  void CheckState();
  void CreateGuideToClickFreeIsLand();

  const ScreenKit::RowCache& Rows() const { return _itemCatch; }
  bool HasGuideHand() const { return _guideHand.Exists(); }
  GameFrameWork::ScrollContent* Scroll() const { return _scrollContent.get(); }

  // Board cells (Bonus_5 levels) and ground levels (Bonus_6) bought since the shop last closed.
  int AddTile = 0;
  int GroundLv = 0;

 protected:
  void Start() override;

 private:
  static constexpr float _itemCellWidth = 1080;
  static constexpr float _itemCellHeight = -334;

  engine::Node* MakeRow(int dataIndex);
  bool ShopTakesPresses() const;

  engine::Ref<GameFrameWork::ScrollContent> _scrollContent;
  // Every entry, the hidden ones too, in the order they were built.
  std::vector<GameFrameWork::ShopItemType> _allTypes;
  std::map<int, GameFrameWork::ShopItemType> _itemType;
  ScreenKit::RowCache _itemCatch;
  const engine::NodeData* _itemObjTmp = nullptr;
  int _itemCount = 7;
  ScreenKit::HintHand _guideHand;
};

}  // namespace GameProject
