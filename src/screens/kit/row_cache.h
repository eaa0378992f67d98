#pragma once
// The rows of a scrolling list, each made once on first sight and kept for the life of the list,
// moved between the list's pooled cells as the view scrolls. When a cell takes another data
// index it hides the row it held only while that row is still under it: a row that has already
// moved on to another cell stays shown there. Main thread only.
#include <functional>
#include <map>

#include "engine/core/math.h"
#include "framework/scroll_content.h"

namespace GameProject::ScreenKit {

class RowCache {
 public:
  // Makes the row of a data index, or nullptr when it has none.
  using MakeRow = std::function<engine::Node*(int dataIndex)>;

  struct Placed {
    engine::Node* row = nullptr;  // nullptr: the cell stays empty
    bool made = false;            // first sight: the caller fills the row
  };

  // Puts the row of `dataIndex` (logic index `logicIndex`) into the cell at local position
  // `at`, scale 1, shown; makes it with `make` on first sight.
  Placed Place(GameFrameWork::ScrollItem& cell, int dataIndex, int logicIndex, const MakeRow& make,
               engine::Vec3 at);

  // The row made for a data index, or nullptr.
  engine::Node* Row(int dataIndex) const;
  // Every row made so far, by data index.
  const std::map<int, GameFrameWork::ShopItem>& Rows() const { return _itemCatch; }

 private:
  std::map<int, GameFrameWork::ShopItem> _itemCatch;
};

}  // namespace GameProject::ScreenKit
