#pragma once
// The board's cells and what stands on them: the grid in rows from the top, each row from the
// left; the layout of the current board size; the cell backgrounds, items and shadows it makes
// from templates and pools; and the saved board, written after every change. The grid owns the
// cells (an item points at its cell, so a cell never moves); the world owns their objects.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_map_tile.h"
#include "merge/state/saved_board.h"

namespace GameProject {

class MergeBaseItem;

class BoardGrid {
 public:
  using Row = std::vector<std::unique_ptr<MergeMapTile>>;

  BoardGrid(engine::Node& root, int scene) : MergeRoot(&root), _scene(scene) {}

  // The pools of items, shadows, effects and boxes; an empty pool yields nothing, so that the
  // board makes a new object from the template.
  static void RegisterPools();

  // Size and scales of the current board (small until it has grown).
  void SetTileScale();
  // Builds every row from the saved board.
  void Build();
  std::vector<float> GetRowItemPosX() const;
  std::vector<float> GetItemPosY() const;
  Row CreatRowTile(int row, const MapData& saved);
  std::unique_ptr<MergeMapTile> CreateTile(int column, int row, float x, float y,
                                           const MapDataKey* entry);

  engine::Node* InstantiateBaseItem(MergeMapTile& tile, GameDef::MergeItemType level,
                                    bool fromSave);
  engine::Node* InstantiateBaseItemShadow(MergeMapTile& tile, GameDef::MergeItemType level);
  void SetTileItemLv(MergeMapTile& tile, int level, bool hide);
  // The item and the shadow of a cell back to their pools, parked out of sight.
  void StoreItem(MergeMapTile& tile);
  void StoreShadow(MergeMapTile& tile, GameDef::MergeItemType level);

  // Rows from the top, each from the left.
  MergeMapTile* GetTileByLogicIndex(int index) const;
  MergeMapTile* TileAt(int column, int row) const;
  void ForEachTile(const std::function<void(MergeMapTile&)>& fn) const;
  static MergeBaseItem* ItemOf(const MergeMapTile& tile);

  void MsgSaveMapData() const;

  std::vector<Row> mapRowAndCol;
  engine::Ref<engine::Node> MergeRoot;
  int _mapRowSize = 3;
  int _mapColSize = 4;
  engine::Vec2 _tileItemSize{0};
  engine::Vec3 _stageBgScale{1};
  engine::Vec3 _itemScale{1};
  engine::Vec2 _baseItemSize{0};

  static constexpr engine::Vec3 kParkedPos{-200, -200, -200};

 private:
  int _scene;
};

}  // namespace GameProject
