#pragma once
// The gem store's product list: the gem packs, and the starter pack while it is on offer. Every
// shown row is made when the list starts and lives as long as the list, inside a cell or parked
// out of sight, because a grant marks its row and flies the gems from it. Each frame the list
// takes one purchase the store reported for a product it sells and grants it once: the starter
// and advance packs only while the store is in front, everything else at once. A purchase whose
// row is not shown (the starter pack after its offer ended) is granted all the same.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "framework/scroll_content.h"
#include "merge/state/merge_def.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace GameProject {

class GetCoinAnddDaimondAnim;

// One row of the list: its kind, data index, fixed row number, whether it is shown, and the
// products it sells in order of its halves.
struct StoreItemType {
  StoreItemType(int type, int logicIndex, int sortIndex, bool ifshow,
                std::vector<MergeDef::IAP_ITEM_ID> iapId)
      : type(type),
        sortIndex(sortIndex),
        logicIndex(logicIndex),
        ifshow(ifshow),
        iapId(std::move(iapId)) {}
  int type;
  int sortIndex;
  int logicIndex;
  bool ifshow;
  std::vector<MergeDef::IAP_ITEM_ID> iapId;
};

class StoreScrollMain : public engine::Component {
 public:
  using IAP_ITEM_ID = MergeDef::IAP_ITEM_ID;
  // Row kinds: one product, or two halves "item_1" and "item_2".
  enum class StoreItem : std::uint8_t { Hot = 1, Double_1 = 2, Double_2 = 3, NONE = 4 };

  // Content: the store's node with "root" (where gems fly), "diamondicon" and "diamondNum".
  engine::Ref<engine::Node> StoreRoot;

  static void Describe(engine::TypeBuilder<StoreScrollMain>& t) {
    t.Field("StoreRoot", &StoreScrollMain::StoreRoot);
  }

  // Fills a cell with the row of a data index.
  void onInitializeItem(GameFrameWork::ScrollItem& item, int dataIndex);
  // The buy buttons: the starter row opens its offer, every other product asks the store.
  void AddItemNewFunc(engine::Node& button);
  // Puts the done badge on a bought row's button.
  void ItemDone(engine::Node& button);

  const std::map<int, StoreItemType>& Rows() const { return _itemType; }
  // The row object of a data index, made when the list started; nullptr for none.
  engine::Node* RowObject(int dataIndex) const;

 protected:
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void ItemSort();
  engine::Node* MakeRow(const StoreItemType& row);
  void Grant(IAP_ITEM_ID product);
  // The shown row and the half that sell a product; nullptr for a product with no row.
  engine::Node* RowOf(IAP_ITEM_ID product, int& half) const;
  void MarkDone(engine::Node* row);
  void GiveGems(int amount, const engine::Node* from);

  GameFrameWork::ScrollContent* _scrollContent = nullptr;
  std::map<int, StoreItemType> _itemType;
  std::map<int, GameFrameWork::ShopItem> _itemCatch;
  float _itemCellWidth = 1080;
  float _itemCellHeight = -440;
  int _itemCount = 3;
  GetCoinAnddDaimondAnim* storeGetCoinAnddDaimondAnim = nullptr;
  engine::Ref<engine::Text> _starterPackTimeStr;
  engine::Ref<engine::Text> _advancePackTimeStr;
};

}  // namespace GameProject
