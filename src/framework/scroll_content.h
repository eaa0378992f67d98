#pragma once
// A scroll view as a list of any length that keeps only the cells of the visible lines alive.
// The data is laid out in lines of MaxPerLine cells; ViewCount lines of cells exist at a time;
// when the view scrolls to another first line, the cells that fell out of the window are parked
// and reused for the data that came in, and the owner fills each cell through OnInitializeItem.
// Cells are made on demand and never destroyed by the list. Main thread only.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset_data.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace GameFrameWork {

class ScrollContent;

// One cell of a list: the data index it shows (-1 while parked) and the owner's content node.
class ScrollItem : public engine::Component {
 public:
  int Index() const { return _index; }
  // Moves the cell to the place of `value`; for an index of 0 or more, names the node ("00",
  // "09", "10" ...) and lets the owner fill it.
  void Index(int value);

  ScrollContent* _scrollContent = nullptr;
  engine::Ref<engine::Node> CurItem;

 protected:
  void OnDestroy() override { _scrollContent = nullptr; }

 private:
  int _index = -1;
};

// One entry of the shop's worker, bonus and worker lists.
struct ShopItemType {
  ShopItemType(int type, int logicIndex, int sortIndex, bool ifshow)
      : type(type), sortIndex(sortIndex), logicIndex(logicIndex), ifshow(ifshow) {}
  int type;
  int sortIndex;
  int logicIndex;
  bool ifshow;
};

// The content node made once for a data index, moved between cells.
struct ShopItem {
  ShopItem(int logicIndex, engine::Ref<engine::Node> itemObj)
      : logicIndex(logicIndex), itemObj(itemObj) {}
  int logicIndex;
  engine::Ref<engine::Node> itemObj;
};

class ScrollContent : public engine::Component {
 public:
  enum class ScrollDir { Horizontal = 0, Vertical = 1 };

  int MaxPerLine = 2;
  float CellWidth = 200;
  float CellHeight = 200;
  float CellWidthSpace = 0;
  float CellHeightSpace = 0;
  ScrollDir MyScrollDir = ScrollDir::Vertical;
  engine::Ref<engine::RectTransform> MyScrollContent;
  const engine::NodeData* ItemTemplate = nullptr;
  int ViewCount = 5;
  std::function<void(ScrollItem& item, int dataIndex)> OnInitializeItem;
  float MarginW = 0;
  float MarginH = 0;

  // Sets the number of entries and fills the visible cells from defShowIndex's line.
  void InitContent(int itemSize, int defShowIndex);
  // Scrolls so that the line of ItemIndex is the first visible one (vertical lists).
  void GotoItem(int ItemIndex);
  // Switches vertical scrolling on or off.
  void CanScroll(bool b);

  // Where the cell of data index i stands inside the content.
  engine::Vec3 CellPosition(int i) const;
  // The live cells, in the order they were laid out.
  const std::vector<engine::Ref<ScrollItem>>& live_items() const { return _listItem; }
  std::size_t parked_count() const { return _unUseItem.size(); }

  static void Describe(engine::TypeBuilder<ScrollContent>& t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetContentSize();
  void OnScroll(engine::Vec2 position);
  void LayoutFrom(int firstLine);
  void CreateItem(int index);

  engine::Ref<engine::ScrollView> _scrollRect;
  int _dataCount = 0;
  std::vector<engine::Ref<ScrollItem>> _listItem;
  std::vector<engine::Ref<ScrollItem>> _unUseItem;  // the last parked is reused first
  int _curScrollPerLineIndex = -1;
};

constexpr auto EnumEntries(ScrollContent::ScrollDir) {
  return std::array{std::pair{"Horizontal", ScrollContent::ScrollDir::Horizontal},
                    std::pair{"Vertical", ScrollContent::ScrollDir::Vertical}};
}

}  // namespace GameFrameWork
