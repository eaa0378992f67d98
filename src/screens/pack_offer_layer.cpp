/*
 * Drives both offers from a constant Offer record: Start fills the form from it, Update shows the
 * time left and polls for a finished purchase, and Grant saves, pays and closes. The subclasses
 * supply the record, the test for the second content, and the saved and broadcast effects.
 * getDiamond carries the gem amount from Start to Grant, so Start settles what will be paid.
 */
#include "screens/pack_offer_layer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/scene_node_helper.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "platform_sdk/services/my_sdk_tool.h"
#include "screens/kit/purchase_request.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::SceneNodeHelper::FindTheChildNode;
using IAP = MergeDef::IAP_ITEM_ID;

constexpr float kAloneScale = 1.5f;

// The base class keeps a reference to its record, not a copy, so the records must outlive every
// form. They are constants at namespace scope for that reason; a temporary passed to the
// constructor would leave the reference dangling.
const PackOfferLayer::Offer kStarter{
    .product = IAP::IAP_NEWPLAYER_400_1500,
    .referencePrice = IAP::IAP_NEWPLAYER_400_1500_DEF,
    .countdown = 1,
    .title = "store_starterpack",
    .extraGroup = "noads",
    .extraName = "store_noads",
    .moreGems = 1900,
    .gemsPlace = {0, 85, 0},
    .gemIconPlace = {0, 80, -100},
};
const PackOfferLayer::Offer kAdvance{
    .product = IAP::IAP_ADVANCED_700_1500,
    .referencePrice = IAP::IAP_ADVANCED_700_1500_DEF,
    .countdown = 2,
    .title = "store_advancepack",
    .extraGroup = "moblize",
    .extraName = "advance_mobilize",
    .moreGems = 2200,
    .gemsPlace = {0, 170, 0},
    .gemIconPlace = {42, 220, -100},
};

GameFrameWork::UserFileData& Save() { return GameFrameWork::UserFileData::GetInstance(); }

engine::Text* TextOf(const engine::Node* node) {
  return node == nullptr ? nullptr : node->GetComponent<engine::Text>();
}

// The store's price text of a product, or empty before every price has arrived.
std::string StorePrice(IAP product) {
  const MySdkTool* sdk = MySdkTool::GetInstance();
  // An empty result covers a missing SDK object, prices that have not all arrived and, further
  // down, a product without an entry. Start treats these alike.
  if (sdk == nullptr || sdk->IfGetAllPrice() != 1) return {};
  const auto& prices = MergeDef::GetInstance().IapPurchasePrice;
  const auto found = prices.find(product);
  return found == prices.end() ? std::string() : found->second;
}

void Place(const engine::Node& form, std::string_view child, engine::Vec3 at) {
  if (engine::Node* node = FindTheChildNode(form, child)) {
    node->set_local_position(at);
    node->set_local_scale(engine::Vec3(kAloneScale));
  }
}

}  // namespace

void PackOfferLayer::Awake() { ScreenDisplay::Apply(*this); }

void PackOfferLayer::Start() {
  // No index is set, so CurLayerIndex keeps naming the screen this offer was opened over. Update
  // and BuyFunc rely on that to tell the HUD from the store.
  _front.Begin(*this, {.index = std::nullopt, .pausesScene = true, .restoresScene = true});
  RigisterButtonObjectEvent(
      "nobt", [this](engine::Node& bt) { CloseFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  RigisterButtonObjectEvent(
      "yesbt", [this](engine::Node& bt) { BuyFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  // With the second content, getDiamond keeps its default of 1500. Without it, the starter pack
  // shows "+1900" and the advance pack "+2200", and getDiamond takes the same number, so the text
  // and the payment agree.
  if (WithExtra()) {
    ShowTextOn(node(), "name", _offer.extraName);
  } else {
    if (engine::Node* extra = FindTheChildNode(node(), _offer.extraGroup)) extra->SetActive(false);
    Place(node(), "daimond", _offer.gemsPlace);
    if (engine::Text* amount = TextOf(FindTheChildNode(node(), "diamondNum"))) {
      amount->text = "+" + std::to_string(_offer.moreGems);
    }
    getDiamond = _offer.moreGems;
    Place(node(), "daimondIcon", _offer.gemIconPlace);
  }
  _timeStr = TextOf(FindTheChildNode(node(), "timeStr"));
  ShowTextOn(node(), "titleStr", _offer.title);
  const std::string price = StorePrice(_offer.product);
  const std::string reference = StorePrice(_offer.referencePrice);
  // The two prices are shown together or not at all, since one without the other gives no
  // comparison. Otherwise the button carries the plain buy text.
  if (!price.empty() && !reference.empty()) {
    if (engine::Text* t = TextOf(FindTheChildNode(node(), "price"))) t->text = reference;
    if (engine::Text* t = TextOf(FindTheChildNode(node(), "yesStr"))) t->text = price;
  } else {
    ShowTextOn(node(), "yesStr", "shop_item_buy_bt");
  }
}

void PackOfferLayer::Update(float) {
  if (!_front.Open()) return;
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  const IAP sold[] = {_offer.product};
  // The index is tested before TakePurchase is called, so over the store the result is not taken
  // here and stays for the store to pick up.
  if (data.CurLayerIndex == GameUIDef::MAIN && ScreenKit::TakePurchase(sold) != IAP::NONE) {
    Grant();
    return;
  }
  if (_timeStr != nullptr) _timeStr->text = data.GetPurchasePackTimeStr(_offer.countdown);
}

// The effects are saved before any message goes out, so a listener that reads the save finds the
// new state. With 200 gems held, a starter pack with no-ads leaves 1700, and one without it 2100.
void PackOfferLayer::Grant() {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  SaveGrant();
  data.SavePlayDiamond(data.GetPlayDiamond() + getDiamond);
  const engine::Node* from = FindTheChildNode(node(), "diamondAnim");
  Messenger::Broadcast(MergeMsg::MSG_GETMUCH_DIAMOND_ANIM_MAIN,
                       from != nullptr ? from->position() : node().position(), getDiamond);
  AfterGrant();
  Close();
}

void PackOfferLayer::BuyFunc(engine::Node&) {
  if (!_front.Open()) return;
  // Over the HUD the form stays open after asking, because its own Update has to receive the
  // result.
  ScreenKit::AskPurchase(_offer.product);
  // Opened from the store: the store takes the result.
  if (MergeGlobalData::GetInstance().CurLayerIndex == GameUIDef::STORE) Close();
}

void PackOfferLayer::CloseFunc(engine::Node&) {
  if (!_front.Open()) return;
  Close();
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
}

void PackOfferLayer::BackMsg() {
  engine::LogInfo("BackMsg_" + FormName());
  CloseFunc(node());
}

void PackOfferLayer::Close() {
  // Over the store the scene stays paused for it; from the HUD it wakes.
  _front.Finish(*this);
}

StarterPackLayer::StarterPackLayer() : PackOfferLayer(kStarter) {}

bool StarterPackLayer::WithExtra() const {
  // A missing key reads as 0 and counts as not offered. SaveGrant writes 2, so after a purchase
  // this test fails as well; only the value 1 brings in the second content.
  return Save().GetIntForKey(MergeDef::IAP_NOADS, 0) == 1;
}

void StarterPackLayer::SaveGrant() const {
  Save().SetIntForKey(MergeDef::IAP_NOADS, 2);
  Save().SetIntForKey(MergeDef::IAP_STARTER_PACK, 2);
}

void StarterPackLayer::AfterGrant() const { Messenger::Broadcast(MergeMsg::MSG_HIDE_STARTER_PACK); }

AdvancePackLayer::AdvancePackLayer() : PackOfferLayer(kAdvance) {}

bool AdvancePackLayer::WithExtra() const {
  // The flag works the other way round from the starter pack's: a missing key reads as false and
  // means the boost can still be sold. SaveGrant sets it, and a later offer then shows more gems
  // instead.
  return !Save().GetBoolForKey(MergeDef::IAP_MOBILIZE, false);
}

void AdvancePackLayer::SaveGrant() const {
  MergeGlobalData::GetInstance().VideoBonusResTime = 0;
  Save().SetBoolForKey(MergeDef::IAP_MOBILIZE, true);
  Save().SetIntForKey(MergeDef::IAP_ADVANCE_PACK, 2);
}

// These go out after SaveGrant has stored the boost flag, so listeners that look it up find it
// set.
void AdvancePackLayer::AfterGrant() const {
  Messenger::Broadcast(MergeMsg::MSG_HIDE_ADVANCE_PACK);
  Messenger::Broadcast(MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT);
  Messenger::Broadcast(MergeMsg::MSG_MOBILIZE_FOREVER);
}

}  // namespace GameProject
