#pragma once
// The selling screens' purchases. The buy button plays the purchase sound and asks the store;
// the store's successes wait in the player state (and in the save) until a screen that sells the
// product takes it, each exactly once. A screen takes only what it sells and leaves the rest for
// the screen that does, so a paid product is never dropped; nor does a closing screen withdraw
// a purchase, since it is paid for. Main thread only.
#include <span>

#include "merge/state/merge_def.h"

namespace GameProject::ScreenKit {

using IAP_ITEM_ID = MergeDef::IAP_ITEM_ID;

// The buy button of a product.
void AskPurchase(IAP_ITEM_ID product);

// Each frame: the oldest waiting purchase among the products `sold`, taken from the queue before
// the caller grants it; NONE when none waits.
IAP_ITEM_ID TakePurchase(std::span<const IAP_ITEM_ID> sold);

}  // namespace GameProject::ScreenKit
