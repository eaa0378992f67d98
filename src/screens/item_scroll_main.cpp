/*
 * Fills a pooled scroll list with one row per worker level, keeps pictures and buy buttons in step
 * with the saved state, and carries out purchases. ItemSort builds the index-to-level table that
 * the cell callback and MakeRow look rows up in. A row is painted in full when it is made; after
 * that CheckAllItem repaints it, while a purchase and the tutorial hint go through the button
 * check alone. Unlocks, prices and balance are read from MergeGlobalData at each check, and
 * Messenger broadcasts carry the results of a press to other code.
 */
#include "screens/item_scroll_main.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event_trigger_listener.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/ui_manager.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/screen_services.h"
#include "screens/shop_layer.h"
#include "screens/shop_rows.h"
#include "tutorial/circle_mask.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using namespace ShopRows;

constexpr int kScene = 0;
constexpr int kRowKind = 1;
constexpr int kLevels = 16;
constexpr int kGuideStep = 18;
constexpr int kGuideLevel = 2;
constexpr int kEarnProperty = 7;
constexpr float kLevel10Scale = 0.95f;
const engine::Vec3 kHandPlace{130, -100, -1000};
const engine::Vec3 kSpotlightPlace{0, 0, -1000};
// The spotlight's hole over the level-2 button, in the spotlight's own space.
const engine::Vec2 kSpotCentre{356, 4};
const engine::Vec2 kSpotCentreTall{256, -20};
constexpr float kSpotStartRadius = 800;
constexpr float kSpotRadius = 175;
constexpr float kSpotSeconds = 0.5f;

GameDef::MergeItemType Level(int level) { return static_cast<GameDef::MergeItemType>(level); }

}  // namespace

void ItemScrollMain::Start() {
  _itemObjTmp = GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
      GameUIDef::UILAYER_PATH_HOME, "shopitem", false, true, false);
  ItemSort();
  _scrollContent = GetComponent<GameFrameWork::ScrollContent>();
  GameFrameWork::ScrollContent* list = _scrollContent.get();
  if (list == nullptr) return;
  // The list keeps the callback, so it holds a Ref instead of a bare this: once the component is
  // gone, get() gives null and the call does nothing.
  const engine::Ref<ItemScrollMain> self(*this);
  list->OnInitializeItem = [self](GameFrameWork::ScrollItem& cell, int index) {
    if (ItemScrollMain* me = self.get()) me->onInitializeItem(cell, index);
  };
  list->ItemTemplate = GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
      GameUIDef::UILAYER_PATH_HOME, "shopitemroot", false, true, false);
  // Comes last, so that the callback, the template and the count from ItemSort are in place before
  // the list is set up. The count is 16 by now, not the field's initial 12.
  list->InitContent(_itemCount, 0);
}

void ItemScrollMain::ItemSort() {
  _itemType.clear();
  for (int level = 1; level <= kLevels; ++level) {
    // The size before the insertion serves as the index, so level 1 gets 0 and level 16 gets 15.
    // ShowGuideIfDue relies on this "level minus one" rule.
    const int index = static_cast<int>(_itemType.size());
    _itemType.insert_or_assign(index, GameFrameWork::ShopItemType(kRowKind, level, index, true));
  }
  _itemCount = static_cast<int>(_itemType.size());
}

// Makes a row with only the texts that don't depend on progress; picture, name, price and button
// state come from CheckItemState. It has no parent yet, since it is handed to RowCache::Place as
// the maker of missing rows. An unknown index or a missing template gives null.
engine::Node* ItemScrollMain::MakeRow(int dataIndex) {
  const auto entry = _itemType.find(dataIndex);
  if (entry == _itemType.end() || entry->second.type != kRowKind || _itemObjTmp == nullptr) {
    return nullptr;
  }
  const int level = entry->second.logicIndex;
  engine::Node* row = world().Instantiate(*_itemObjTmp, nullptr, "shopitem");
  if (row == nullptr) return nullptr;
  row->set_name("item_" + std::to_string(level));
  GameFrameWork::LauguageMgr& texts = GameFrameWork::LauguageMgr::GetInstance();
  SetText(*row, "lvstr", std::to_string(level));
  SetText(*row, "buystr", texts.ShowText("shop_item_buy_bt"));
  SetText(*row, "earntitle", texts.ShowText("new_miner_earning"));
  return row;
}

void ItemScrollMain::onInitializeItem(GameFrameWork::ScrollItem& cell, int dataIndex) {
  const auto entry = _itemType.find(dataIndex);
  const int level = entry != _itemType.end() ? entry->second.logicIndex : 0;
  // The offset works out to 540, -167, 0: half the cell's width, and half its height, which is
  // negative.
  const ScreenKit::RowCache::Placed placed =
      _itemCatch.Place(cell, dataIndex, level, [this](int index) { return MakeRow(index); },
                       {_itemCellWidth * 0.5f, _itemCellHeight * 0.5f, 0});
  if (placed.row == nullptr) return;
  // A row that comes back from the cache keeps its last painting, so changes of state must reach
  // it through CheckAllItem or a button check. The click handler below is set again either way.
  if (placed.made) CheckItemState(*placed.row, level);
  if (engine::Node* button = Child(*placed.row, "AddItem")) {
    GameFrameWork::EventTriggerListener& listener =
        GameFrameWork::EventTriggerListener::Get(*button);
    const engine::Ref<ItemScrollMain> self(*this);
    listener.onClick = [self](engine::Node& pressed) {
      if (ItemScrollMain* me = self.get()) me->AddItemNewFunc(pressed);
    };
    listener.SetBtObj(*button, true, engine::Vec3(0));
  }
}

void ItemScrollMain::CheckItemState(engine::Node& row, int level) {
  CheckRoleUnlockNotCanBuy(row, level);
  if (engine::Node* button = Child(row, "AddItem")) CheckBuyBtState(*button, level);
}

void ItemScrollMain::CheckAllItem() {
  for (const auto& [index, item] : _itemCatch.Rows()) {
    if (engine::Node* row = item.itemObj.get()) CheckItemState(*row, item.logicIndex);
  }
}

void ItemScrollMain::CheckRoleUnlockNotCanBuy(engine::Node& row, int level) {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  engine::Image* icon = ImageOf(row, "roleicon");
  engine::Node* bar = Child(row, "earntitleprog");
  const int highest = data.GetNewItenIndex(kScene);
  if (highest < level) {
    const engine::SpriteData* locked = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
        "merge_worker_tex", "shop_role_item", "shop_lock_role_" + std::to_string(level), false,
        true, false);
    if (icon != nullptr && locked != nullptr && icon->sprite == locked) return;
    if (icon != nullptr) {
      icon->sprite = locked;
      icon->SetNativeSize();
    }
    if (bar != nullptr) SetActive(*bar, "cur1", false);
    SetText(row, "name", "???");
    return;
  }
  const engine::SpriteData* shown = MergeGlobalData::GetShopRoleItem(static_cast<float>(level));
  if (icon != nullptr && shown != nullptr && icon->sprite == shown) return;
  if (icon != nullptr) {
    icon->sprite = shown;
    icon->SetNativeSize();
    icon->node().set_local_scale(engine::Vec3(level == 10 ? kLevel10Scale : 1.0f));
  }
  if (bar != nullptr) SetItemPropProgress(kEarnProperty, level, *bar);
  SetText(row, "name", data.GetItemShowName(level, false));
}

void ItemScrollMain::SetItemPropProgress(int property, int level, engine::Node& bar) {
  engine::Node* fill = Child(bar, "cur1");
  if (fill == nullptr) return;
  // Needed because the locked state hides this node.
  fill->SetActive(true);
  if (auto* image = fill->GetComponent<engine::Image>()) {
    image->fill_amount = static_cast<float>(
        MergeGlobalData::GetInstance().GetRoleProperty(kScene, Level(level), property));
  }
}

// A level must be both reached and open for buying. With highest level 8 and CanBuyItem at 5, row
// 6 shows its worker but its button stays locked and names the player level needed. The locked
// branch returns early, so the tutorial hint can't land on a locked button.
void ItemScrollMain::CheckBuyBtState(engine::Node& button, int level) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  SetActive(button, "btroot", false);
  engine::Image* face = button.GetComponent<engine::Image>();
  if (data.GetNewItenIndex(kScene) < level || data.CanBuyItem() < level) {
    SetActive(button, "unlocklv", true);
    const engine::SpriteData* lockedFace = Sprite(kFaceLocked);
    if (face != nullptr && lockedFace != nullptr && face->sprite == lockedFace) return;
    if (face != nullptr) face->sprite = lockedFace;
    SetText(button, "unlocklv", "LV " + std::to_string(data.GetRoleLvToUnlockPlayLv(level)));
    return;
  }
  SetActive(button, "unlocklv", false);
  SetActive(button, "btroot", true);
  const MergeCoin price = data.GetShopItemPrice(Level(level), kScene);
  SetText(button, "price", price.GetShowPrice());
  // Strictly greater, so a price equal to the balance still counts as affordable; the purchase
  // uses the same limit with coins < price.
  const bool tooDear = price > data.GetPlayerCoins();
  const engine::SpriteData* fits = Sprite(tooDear ? kFaceTooDear : kFaceAffordable);
  // The label's colour changes only along with the face, so the two can't drift apart here. If the
  // picture didn't load there is nothing to compare, and both are set every time.
  if (face != nullptr && (fits == nullptr || face->sprite != fits)) {
    face->sprite = fits;
    if (engine::Text* label = TextOf(button, "buystr")) {
      label->color = tooDear ? kLabelGrey : kLabelGreen;
    }
  }
  CreateGuideToBuy(button);
}

bool ItemScrollMain::ShopTakesPresses() const {
  const ShopLayer* shop = node().GetComponentInParent<ShopLayer>();
  // A list without a ShopLayer above it accepts presses.
  return shop == nullptr || shop->TakesPresses();
}

// Checks run in the order unlock, coins, free cell, and the first failure broadcasts its own
// message and ends the press. Nothing is saved until all three pass.
void ItemScrollMain::AddItemNewFunc(engine::Node& button) {
  if (!ShopTakesPresses()) return;
  const int level = RowNumber(button);
  if (level < 1) return;
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  const ScreenServices& services = ScreenServices::GetInstance();
  if (data.GetNewPlayerGuide() == kGuideStep) {
    // While the tutorial waits for this purchase, presses on other levels are dropped without
    // sound or message.
    if (level != kGuideLevel) return;
    services.PlaySound(GameDef::Audio_UI_Buy_01);
    _guideHand.Remove();
    Messenger::Broadcast(MergeMsg::MSG_GUIDE_2, 20);
    if (GameFrameWork::ScrollContent* list = _scrollContent.get()) list->CanScroll(true);
    GameFrameWork::UIManager::GetInstance().CloseUIFormsAndClearCatch(
        GameUIDef::MERGE_CIRCLE_MASK_FORSHOP_LAYER);
  }
  if (data.CanBuyItem() < level) {
    Messenger::Broadcast(MergeMsg::MSG_NO_MORE_LV_UNLOCK, data.GetRoleLvToUnlockPlayLv(level));
    services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
    return;
  }
  const MergeCoin price = data.GetShopItemPrice(Level(level), kScene);
  const MergeCoin coins = data.GetPlayerCoins();
  if (coins < price) {
    Messenger::Broadcast(MergeMsg::MSG_NO_MORE_COINS);
    services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
    return;
  }
  if (data.GetNullItemTile() == 0) {
    Messenger::Broadcast(MergeMsg::MSG_NO_MORE_SPACE);
    services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
    return;
  }
  // The charge is saved before the broadcasts, so a listener that reads the balance finds the
  // price already taken off.
  data.SavePlayerCoins(coins - price);
  Messenger::Broadcast(MergeMsg::MSG_ADD_NEW_ITEM, Level(level));
  // Counted before the button is repainted, so a price that depends on the count shows its new
  // value.
  data.SaveShopItemBuyCount(Level(level), kScene);
  CheckBuyBtState(button, level);
  Messenger::Broadcast(MergeMsg::MSG_REFRESH_COINS);
  if (level == GameDef::LV_1) Messenger::Broadcast(MergeMsg::MSG_REFRESH_QUICKBUY);
  services.PlaySound(GameDef::Audio_UI_Buy_01);
  // A smaller balance can put other rows out of reach: with 500 coins, buying at 300 leaves 200,
  // and a row priced 250 must turn from affordable to too dear.
  for (const auto& [index, item] : _itemCatch.Rows()) {
    engine::Node* row = item.itemObj.get();
    engine::Node* rowButton = row != nullptr ? Child(*row, "AddItem") : nullptr;
    if (rowButton != nullptr) CheckBuyBtState(*rowButton, item.logicIndex);
  }
}

// Runs at the end of each button check that finds the level unlocked, hence the guards: only at
// the tutorial step, only for level 2, and only while no hand exists. If the hand can't be made,
// no spotlight opens either.
void ItemScrollMain::CreateGuideToBuy(engine::Node& button) {
  if (MergeGlobalData::GetInstance().GetNewPlayerGuide() != kGuideStep) return;
  if (_guideHand.Exists() || RowNumber(button) != kGuideLevel) return;
  // Never over a hidden shop: the hint waits until the shop is displayed again.
  if (!node().active_in_hierarchy()) return;
  if (!_guideHand.Show(button, "helphand", kHandPlace, 1)) return;
  engine::Node* spot = GameFrameWork::UIManager::GetInstance().ShowUIForms(
      GameUIDef::MERGE_CIRCLE_MASK_FORSHOP_LAYER, GameUIDef::UILAYER_PATH_HOME);
  if (spot == nullptr) return;
  spot->set_local_position(kSpotlightPlace);
  if (auto* mask = spot->GetComponent<CircleMask>()) {
    const engine::Vec2 centre =
        MergeDef::GetInstance().IsFuLLScreen ? kSpotCentreTall : kSpotCentre;
    // Start and end centre are the same, so the hole stays in place and only shrinks, from radius
    // 800 to 175 in half a second.
    mask->SetPosAndSizeAnim(centre, kSpotStartRadius, centre, kSpotRadius, kSpotSeconds);
  }
}

// Goes through the button check instead of making the hint directly, so the unlock test still
// applies. If the row isn't made yet nothing happens here; its first painting runs the same check.
void ItemScrollMain::ShowGuideIfDue() {
  if (engine::Node* row = _itemCatch.Row(kGuideLevel - 1)) {
    if (engine::Node* button = Child(*row, "AddItem")) CheckBuyBtState(*button, kGuideLevel);
  }
}

}  // namespace GameProject
