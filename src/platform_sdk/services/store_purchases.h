#pragma once
// Purchases and prices as the store reports them. A purchase made waits in the player state's
// saved queue until a screen grants it; a restored one goes to the player state's restore queue.
// Price texts fill the definitions' price table, and once all six are in, the two packs get
// their full-value reference prices. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "merge/state/merge_def.h"

namespace GameProject {

class StorePurchases {
 public:
  using EventSender =
      std::function<void(std::string_view eventStr, const std::vector<std::string>& keyProperty,
                         const std::vector<std::string>& valueProperty)>;

  // How "gga_purchase" is sent; until it is set, not at all.
  void SetEventSender(EventSender send_event) { _sendEvent = std::move(send_event); }

  // Asks the store for every product's price, in the order of the id table.
  void RequestAllPrices();
  // Starts the purchase of a product the store sells; nothing for one it does not.
  void Purchase(MergeDef::IAP_ITEM_ID iapid);

  void OnPurchaseAnswer(const std::string& retstr);
  void OnPriceAnswer(const std::string& retstr);

  int IfGetAllPrice() const { return _ifGetAllPrice; }

  // The product whose store id this is, first in the id table's order; NONE when none is.
  static MergeDef::IAP_ITEM_ID ProductOfStoreId(std::string_view storeId);

 private:
  // The two reference prices from the store's texts, or nothing (logged) when they do not read.
  bool ComposePackPrices();

  EventSender _sendEvent;
  int _ifGetAllPrice = 0;
};

}  // namespace GameProject
