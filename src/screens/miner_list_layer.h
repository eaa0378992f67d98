#pragma once
// The worker list, opened from the settings screen and stacked over it: one row for each of the
// twenty worker levels with its portrait, name and four bars (speed, mining, carrying, earning).
// Levels above the highest reached show a locked portrait, empty bars and "???". Nothing in it
// can be pressed but the close button; it pauses nothing and sets no screen-in-front index.
//
// The rows are made once per data index and keep the look they were given for as long as the
// list lives; scrolling only moves them between the list's cells.
#include <map>

#include "engine/scene/asset_data.h"
#include "engine/scene/component.h"
#include "framework/base_ui_form.h"
#include "framework/scroll_content.h"
#include "screens/kit/popup_front.h"
#include "screens/kit/row_cache.h"

namespace GameProject {

class MinerListLayer : public GameFrameWork::BaseUIForm {
 public:
  void CloseFunc(engine::Node& button);
  void BackMsg() override;
  void DelayClose();

 protected:
  void Awake() override;
  void Start() override;

 private:
  GameFrameWork::ScrollContent* _MinerScroll = nullptr;
  ScreenKit::PopupFront _front;
};

class MinerScrollMain : public engine::Component {
 public:
  void onInitializeItem(GameFrameWork::ScrollItem& item, int dataIndex);
  // Gives a row the look of its level: unlocked (portrait, bars, name) or locked.
  void CheckItemLock(engine::Node& itemRoot, int type);
  // Fills the bar `progress` with the level's value of an item-table column.
  void SetProgress(int roleType, int index, engine::Node& progress);

  int ItemCount() const { return _itemCount; }

 protected:
  void Start() override;

 private:
  void ItemSort();

  GameFrameWork::ScrollContent* _scrollContent = nullptr;
  std::map<int, GameFrameWork::ShopItemType> _itemType;
  ScreenKit::RowCache _itemCatch;
  float _itemCellWidth = 1050;
  float _itemCellHeight = -334;
  int _itemCount = 5;
  const engine::NodeData* _itemObjTmp = nullptr;
};

}  // namespace GameProject
