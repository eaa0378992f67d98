/*
 * Carries purchases and prices between the plug-in and the game's state. Requests go out with
 * store ids from the definitions' id table, and the answers are mapped back to products through
 * the same table. A purchase answer ends in one of the player state's two queues, and a new
 * purchase also sends analytics. Price answers fill the price table one product at a time; the one
 * that completes it triggers the pack reference prices, and the ready flag is raised only if those
 * could be composed.
 */
#include "platform_sdk/services/store_purchases.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "merge/state/merge_global_data.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"
#include "platform_sdk/services/store_answers.h"
#include "platform_sdk/services/tga_properties.h"

namespace GameProject {
namespace {

namespace sdk = QuillonGame::Tools::QuillonIAPSDK;
using IAP_ITEM_ID = MergeDef::IAP_ITEM_ID;

// These products are sent to the store under a different item type from the rest, so a new product
// bought only once has to be added here.
bool IsNonConsumable(IAP_ITEM_ID id) {
  return id == IAP_ITEM_ID::IAP_ADVANCED_700_1500 || id == IAP_ITEM_ID::IAP_NOADS ||
         id == IAP_ITEM_ID::IAP_MOBILIZE_FOREVER;
}

// "a.b.c" gives "c"; an id without a point is returned whole. The result is a view into the
// argument and must not outlive it.
std::string_view AfterLastPoint(std::string_view storeId) {
  const size_t point = storeId.rfind('.');
  return point == std::string_view::npos ? storeId : storeId.substr(point + 1);
}

}  // namespace

// The match is exact, and NONE stands for an id the table lacks, so callers have to expect it.
IAP_ITEM_ID StorePurchases::ProductOfStoreId(std::string_view storeId) {
  for (const auto& [product, id] : MergeDef::GetInstance().IapPurchaseId) {
    if (id == storeId) return product;
  }
  return IAP_ITEM_ID::NONE;
}

void StorePurchases::RequestAllPrices() {
  QuillonGame::Tools::TextArray ids;
  for (const auto& entry : MergeDef::GetInstance().IapPurchaseId) ids.push_back(entry.second);
  sdk::getAllProductsInfo(ids, static_cast<int>(ids.size()));
}

void StorePurchases::Purchase(IAP_ITEM_ID iapid) {
  const auto& ids = MergeDef::GetInstance().IapPurchaseId;
  const auto found = ids.find(iapid);
  if (found == ids.end()) return;
  sdk::purchase(found->second, IsNonConsumable(iapid) ? sdk::PARAM_PURCHASE_ITEM_TYPE_NORAML
                                                      : sdk::PARAM_PURCHASE_ITEM_TYPE_CONSUMPTIVE);
}

void StorePurchases::OnPurchaseAnswer(const std::string& retstr) {
  engine::LogInfo("------------PurchaseCallBack" + retstr);
  const ParsedAnswer<PurchaseAnswer> parsed = ParsePurchaseAnswer(retstr);
  if (!parsed.answer) {
    if (parsed.fault == AnswerFault::BadNumber) {
      engine::LogError("Invalid params on [purchaseCallBack]:" + retstr);
    }
    return;
  }
  const PurchaseAnswer& answer = *parsed.answer;
  const IAP_ITEM_ID product = ProductOfStoreId(answer.purchaseid);
  MergeGlobalData& state = MergeGlobalData::GetInstance();
  // Checked before the success field, so a restored purchase is queued whatever that field says,
  // and it sends neither the event nor the revenue properties below.
  if (answer.isRestore == 1) {
    engine::LogInfo("-----PurchaseCallBack---isRestore------" + answer.purchaseid);
    state.PushIapRestoreItem(product);
    return;
  }
  if (answer.ifpurchase_success != 1) return;

  engine::LogInfo("--------ifpurchase_success------" + answer.purchaseid);
  // Queued and saved: a second purchase waits behind the first, and a quit forgets neither.
  state.PushIapSuccessItem(product);
  const std::string word(AfterLastPoint(answer.purchaseid));
  if (_sendEvent) _sendEvent("gga_purchase", {"id"}, {word});
  engine::LogInfo("--------gga_purchase------" + word);

  const auto& prices = MergeDef::GetInstance().IapPurchaseDefPrice;
  const auto price = prices.find(product);
  // A product without a default price has been queued and its event sent by now; only the user
  // properties are left out.
  if (price == prices.end()) return;
  // Rounding to whole cents removes single-precision residue: a float 4.99 widens to about
  // 4.98999977, its 498.999977 cents round to 499, and 4.99 is sent.
  const double cents = std::round(static_cast<double>(price->second) * 100.0);
  TgaProperties added;
  added.SetNumber(MergeDef::TAG_PROPERTY_Purchase, cents / 100.0)
      .SetNumber(MergeDef::TAG_PROPERTY_PurchaseTimes, 1);
  sdk::addTGAUserProperties(added.Text());
}

void StorePurchases::OnPriceAnswer(const std::string& retstr) {
  engine::LogInfo("++++++++++++GetPriceCallBack:" + retstr);
  // An empty text would otherwise count as a wrong shape and be dropped without an error line.
  if (retstr.empty()) {
    engine::LogError("Invalid parameters on [getProductPriceCallBack]");
    return;
  }
  const ParsedAnswer<PriceAnswer> parsed = ParsePriceAnswer(retstr);
  if (!parsed.answer) {
    if (parsed.fault == AnswerFault::BadNumber) {
      engine::LogInfo("++++++++++++++++++++GetPriceCallBack isSucceded:" +
                      SplitKeepingEmpty(retstr, ":").back());
      engine::LogError("Invalid parameters on [getProductPriceCallBack]");
    }
    return;
  }
  const PriceAnswer& answer = *parsed.answer;
  engine::LogInfo("++++++++++++++++++++GetPriceCallBack isSucceded:" +
                  std::to_string(answer.ifgetproduct_success));
  // A failed answer carries no price worth showing: it stores nothing.
  if (answer.ifgetproduct_success != 1) return;

  MergeDef& def = MergeDef::GetInstance();
  const IAP_ITEM_ID product = ProductOfStoreId(answer.ret_purchaseid);
  if (product != IAP_ITEM_ID::NONE) {
    // The first price stored for a product stays; a repeated answer changes nothing and does not
    // compose again.
    if (def.IapPurchasePrice.contains(product)) return;
    def.IapPurchasePrice[product] = answer.productprice;
    engine::LogInfo("--------GetPriceCallBack------1111--");
  }
  // Only the sizes are compared, so the price table must hold nothing but products of the id table
  // until it is full.
  if (def.IapPurchasePrice.size() != def.IapPurchaseId.size()) return;
  if (ComposePackPrices()) {
    _ifGetAllPrice = 1;
    engine::LogInfo("--------GetPriceCallBack------222222222--");
  }
}

// Expects the price table to be filled: operator[] would insert an empty text for a missing
// product and so change the size that OnPriceAnswer compares. All three texts are read before
// anything is written, so a failure sets neither reference price.
bool StorePurchases::ComposePackPrices() {
  MergeDef& def = MergeDef::GetInstance();
  const std::optional<PriceText> gems400 =
      ReadPriceText(def.IapPurchasePrice[IAP_ITEM_ID::IAP_400]);
  const std::optional<PriceText> gems1500 =
      ReadPriceText(def.IapPurchasePrice[IAP_ITEM_ID::IAP_1500]);
  const std::optional<PriceText> gems700 =
      ReadPriceText(def.IapPurchasePrice[IAP_ITEM_ID::IAP_700]);
  if (!gems400 || !gems1500 || !gems700) {
    // The screens keep the default prices rather than show a wrong full value.
    engine::LogWarning("The store's prices do not read as numbers; the packs show no full value");
    return false;
  }
  // Both sums borrow the currency text and decimal mark of the IAP_400 price: "$4.99" and "$19.99"
  // give "$24.98".
  def.IapPurchasePrice[IAP_ITEM_ID::IAP_NEWPLAYER_400_1500_DEF] =
      ComposePriceText(*gems400, gems400->value + gems1500->value);
  def.IapPurchasePrice[IAP_ITEM_ID::IAP_ADVANCED_700_1500_DEF] =
      ComposePriceText(*gems400, gems700->value + gems1500->value);
  return true;
}

}  // namespace GameProject
