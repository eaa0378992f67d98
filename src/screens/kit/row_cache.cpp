/*
 * Fills a pooled cell in fixed steps: the old row is hidden, the row for the data index is looked
 * up or made, then it is moved under the cell and shown.
 */
#include "screens/kit/row_cache.h"

#include "engine/scene/node.h"

namespace GameProject::ScreenKit {

RowCache::Placed RowCache::Place(GameFrameWork::ScrollItem& cell, int dataIndex, int logicIndex,
                                 const MakeRow& make, engine::Vec3 at) {
  // Hiding comes first: a cell given the index it already holds has its row hidden here and shown
  // again at the end.
  if (engine::Node* old = cell.CurItem.get(); old != nullptr && old->parent() == &cell.node()) {
    old->SetActive(false);
  }
  Placed placed;
  if (const auto it = _itemCatch.find(dataIndex); it != _itemCatch.end()) {
    placed.row = it->second.itemObj.get();
  }
  if (placed.row == nullptr && make) {
    placed.row = make(dataIndex);
    if (placed.row != nullptr) {
      _itemCatch.insert_or_assign(dataIndex, GameFrameWork::ShopItem(logicIndex, placed.row));
      placed.made = true;
    }
  }
  // A failed make caches nothing, so the next Place for this index calls `make` again.
  if (placed.row == nullptr) {
    cell.CurItem.reset();
    return placed;
  }
  placed.row->SetParent(&cell.node(), false);
  placed.row->set_local_scale(engine::Vec3(1));
  placed.row->set_local_position(at);
  placed.row->SetActive(true);
  cell.CurItem = placed.row;
  return placed;
}

engine::Node* RowCache::Row(int dataIndex) const {
  const auto it = _itemCatch.find(dataIndex);
  return it == _itemCatch.end() ? nullptr : it->second.itemObj.get();
}

}  // namespace GameProject::ScreenKit
