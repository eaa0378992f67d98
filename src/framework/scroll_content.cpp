/*
 * Shows a long list through a few cells that are reused as the view scrolls. InitContent sizes the
 * content, listens to the scroll view and lays out the first cells. Each scroll change goes to
 * OnScroll, which turns the content's offset into a first line and calls LayoutFrom when that line
 * changes. LayoutFrom moves cells outside the window from `_listItem` to `_unUseItem`, and
 * CreateItem takes them from there before it instantiates new ones. Awake must have found the
 * scroll view before InitContent can work.
 */
#include "framework/scroll_content.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace GameFrameWork {

// Binds the cell to a data index: moves it, names it and lets the owner fill it. A negative value
// only parks it outside the grid: for -1 with three cells per line, CellPosition gives one column
// left of the first cell.
void ScrollItem::Index(int value) {
  _index = value;
  if (_scrollContent == nullptr) return;
  node().set_local_position(_scrollContent->CellPosition(value));
  if (value < 0) return;
  node().set_name(value < 10 ? "0" + std::to_string(value) : std::to_string(value));
  if (_scrollContent->OnInitializeItem) _scrollContent->OnInitializeItem(*this, value);
}

void ScrollContent::Awake() {
  _scrollRect = GetComponent<engine::ScrollView>();
  _listItem.clear();
  _unUseItem.clear();
  if (engine::ScrollView* view = _scrollRect.get()) {
    const bool vertical = MyScrollDir == ScrollDir::Vertical;
    view->vertical = vertical;
    view->horizontal = !vertical;
  }
}

void ScrollContent::OnDestroy() {
  _scrollRect.reset();
  MyScrollContent.reset();
  ItemTemplate = nullptr;
  OnInitializeItem = nullptr;
  _listItem.clear();
  _unUseItem.clear();
}

// Cells fill a line before the next one starts. In a vertical list with three per line, index 7 is
// row 2, column 1; rows go down, so y is negative. The margins apply to the vertical layout only.
engine::Vec3 ScrollContent::CellPosition(int i) const {
  const int d = i / MaxPerLine;
  const int m = i % MaxPerLine;
  if (MyScrollDir == ScrollDir::Vertical) {
    return {MarginW + (CellWidth + CellWidthSpace) * static_cast<float>(m),
            -(CellHeight + CellHeightSpace) * static_cast<float>(d) - MarginH, 0};
  }
  return {(CellWidth + CellWidthSpace) * static_cast<float>(d),
          -(CellHeight + CellHeightSpace) * static_cast<float>(m), 0};
}

void ScrollContent::SetContentSize() {
  engine::RectTransform* content = MyScrollContent.get();
  if (content == nullptr) return;
  // Rounds up, so a partly filled last line gets its room: 7 items at 3 per line make (7 + 2) / 3
  // = 3 lines.
  const int lines = (_dataCount + MaxPerLine - 1) / MaxPerLine;
  const float n = static_cast<float>(lines);
  const engine::Vec2 size = content->size();
  if (MyScrollDir == ScrollDir::Vertical) {
    content->set_size({size.x, MarginH + CellHeight * n + CellHeightSpace * (n - 1)});
  } else {
    content->set_size({CellWidth * n + CellWidthSpace * (n - 1), size.y});
  }
}

void ScrollContent::InitContent(int itemSize, int defShowIndex) {
  engine::ScrollView* view = _scrollRect.get();
  if (view == nullptr || !MyScrollContent || ItemTemplate == nullptr) {
    engine::LogError("ScrollContent on " + node().name() + " lacks a part: scroll view " +
                     (view ? "set" : "missing") + ", content " +
                     (MyScrollContent ? "set" : "missing") + ", cell template " +
                     (ItemTemplate ? "set" : "missing"));
    return;
  }
  // Returns before the size, the listener or the cells are touched.
  if (itemSize <= 0) return;
  if (itemSize != _dataCount) {
    _dataCount = itemSize;
    SetContentSize();
  }
  // Without this, every further InitContent would add another listener and OnScroll would run
  // several times for each change.
  view->RemoveAllValueChangedListeners();
  // The listener holds a handle instead of `this`, so a change reported after this component is
  // gone does nothing.
  const engine::Ref<ScrollContent> self(*this);
  view->AddValueChangedListener([self](engine::Vec2 position) {
    if (ScrollContent* list = self.get()) list->OnScroll(position);
  });
  _unUseItem.clear();
  _listItem.clear();
  if (defShowIndex != 0) {
    GotoItem(defShowIndex);
  } else {
    LayoutFrom(0);
  }
}

void ScrollContent::LayoutFrom(int firstLine) {
  if (firstLine < 0) return;
  _curScrollPerLineIndex = firstLine;
  const int begin = firstLine * MaxPerLine;
  const int end = (firstLine + ViewCount) * MaxPerLine;
  // Runs backwards so that an erase does not shift the entries still to be visited. Handles whose
  // cell is gone are dropped here.
  for (int i = static_cast<int>(_listItem.size()) - 1; i >= 0; --i) {
    ScrollItem* item = _listItem[i].get();
    if (item != nullptr && item->Index() >= begin && item->Index() < end) continue;
    _listItem.erase(_listItem.begin() + i);
    if (item == nullptr) continue;
    item->Index(-1);
    _unUseItem.emplace_back(*item);
  }
  for (int i = begin; i < end; ++i) {
    if (i >= _dataCount) continue;
    const bool shown = std::any_of(_listItem.begin(), _listItem.end(), [i](const auto& item) {
      return item.get() != nullptr && item->Index() == i;
    });
    // Cells still inside the window were kept above, so the owner's fill callback runs only for
    // indices that newly came into view.
    if (!shown) CreateItem(i);
  }
}

void ScrollContent::CreateItem(int index) {
  ScrollItem* item = nullptr;
  // Spare cells may have been destroyed meanwhile; their empty handles are discarded until a live
  // one turns up.
  while (item == nullptr && !_unUseItem.empty()) {
    item = _unUseItem.back().get();
    _unUseItem.pop_back();
  }
  if (item == nullptr) {
    engine::RectTransform* content = MyScrollContent.get();
    if (content == nullptr || ItemTemplate == nullptr) {
      engine::LogError("ScrollContent on " + node().name() +
                       " cannot make a cell without its template and content");
      return;
    }
    engine::Node* cell = world().Instantiate(*ItemTemplate);
    if (cell == nullptr) return;
    cell->set_layer(content->node().layer());
    cell->SetParent(&content->node(), false);
    item = &cell->AddComponent<ScrollItem>();
  }
  // Must come before Index, which neither places nor fills a cell that has no list.
  item->_scrollContent = this;
  item->Index(index);
  _listItem.emplace_back(*item);
}

void ScrollContent::OnScroll(engine::Vec2 position) {
  const engine::RectTransform* content = MyScrollContent.get();
  if (content == nullptr) return;
  float along = 0;
  float step = 0;
  if (MyScrollDir == ScrollDir::Vertical) {
    // At either end, and beyond it, the current layout stays as it is.
    if (position.y >= 1 || position.y <= 0) return;
    along = content->anchored_position().y;
    step = CellHeight + CellHeightSpace;
  } else {
    if (position.x <= 0 || position.x >= 1) return;
    along = content->anchored_position().x;
    step = CellWidth + CellWidthSpace;
  }
  if (step <= 0) return;
  const int line = static_cast<int>(std::floor(std::fabs(along) / step));
  if (line != _curScrollPerLineIndex) LayoutFrom(line);
}

void ScrollContent::GotoItem(int ItemIndex) {
  const int index = std::max(0, std::min(ItemIndex, _dataCount - ViewCount * MaxPerLine));
  const int line = index / MaxPerLine;
  if (engine::RectTransform* content = MyScrollContent.get()) {
    const engine::Vec2 at = content->anchored_position();
    content->set_anchored_position(
        {at.x, (CellHeight + CellHeightSpace) * static_cast<float>(line)});
  }
  // OnScroll reads the real offset from the content; 0.5 merely passes its check for the ends.
  OnScroll({0.5f, 0.5f});
}

void ScrollContent::CanScroll(bool b) {
  if (engine::ScrollView* view = _scrollRect.get()) view->vertical = b;
}

// OnInitializeItem is not among these fields: code has to assign it before InitContent, or the
// first cells are placed without being filled.
void ScrollContent::Describe(engine::TypeBuilder<ScrollContent>& t) {
  t.Field("MaxPerLine", &ScrollContent::MaxPerLine)
      .Field("CellWidth", &ScrollContent::CellWidth)
      .Field("CellHeight", &ScrollContent::CellHeight)
      .Field("CellWidthSpace", &ScrollContent::CellWidthSpace)
      .Field("CellHeightSpace", &ScrollContent::CellHeightSpace)
      .Field("MyScrollDir", &ScrollContent::MyScrollDir)
      .Field("MyScrollContent", &ScrollContent::MyScrollContent)
      .Field("ItemTemplate", &ScrollContent::ItemTemplate)
      .Field("ViewCount", &ScrollContent::ViewCount)
      .Field("MarginW", &ScrollContent::MarginW)
      .Field("MarginH", &ScrollContent::MarginH);
}

}  // namespace GameFrameWork
