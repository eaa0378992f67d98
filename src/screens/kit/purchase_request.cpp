/*
 * Plays the purchase sound and passes the product to the store SDK, and hands queued store
 * successes back to the selling screen that polls for them.
 */
#include "screens/kit/purchase_request.h"

#include "merge/state/game_def.h"
#include "merge/state/merge_global_data.h"
#include "platform_sdk/services/my_sdk_tool.h"
#include "screens/screen_services.h"

namespace GameProject::ScreenKit {

void AskPurchase(IAP_ITEM_ID product) {
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Buy_01);
  // With no SDK instance the sound still plays, but nothing is asked.
  if (MySdkTool* sdk = MySdkTool::GetInstance()) sdk->MyPurchase(product);
}

IAP_ITEM_ID TakePurchase(std::span<const IAP_ITEM_ID> sold) {
  return MergeGlobalData::GetInstance().TakeIapSuccessItem(sold);
}

}  // namespace GameProject::ScreenKit
