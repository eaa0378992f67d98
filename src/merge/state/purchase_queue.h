#pragma once
// Products the store reported, waiting for the code that grants them, oldest first. Each is
// taken exactly once, by the first taker that sells it, so a product no open screen sells does
// not hold up the others.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "merge/state/merge_def.h"

namespace GameProject {

class PurchaseQueue {
 public:
  using IAP_ITEM_ID = MergeDef::IAP_ITEM_ID;

  // NONE is not queued.
  void Push(IAP_ITEM_ID product);
  // The oldest product waiting, or NONE.
  IAP_ITEM_ID Front() const;
  // Removes and returns the oldest product waiting that `sold` holds, or NONE.
  IAP_ITEM_ID TakeFirstOf(std::span<const IAP_ITEM_ID> sold);
  // Removes and returns the oldest product waiting, or NONE.
  IAP_ITEM_ID Pop();
  bool empty() const { return waiting_.empty(); }

  // Saved as product numbers joined by ","; "0" when nothing waits. Entries that are no product
  // are logged and left out.
  static PurchaseQueue Parse(std::string_view text);
  std::string Format() const;

 private:
  std::vector<IAP_ITEM_ID> waiting_;
};

}  // namespace GameProject
