/*
 * Builds the gem store's product rows, sells from them and hands out what was bought. ItemSort
 * decides which products are listed, MakeRow builds a node for each, and onInitializeItem moves
 * these nodes into the scroll cells and binds their buttons. A press only starts a purchase or
 * opens the starter offer; Update polls MergeGlobalData for a successful product and passes it to
 * Grant, which saves it, marks the row or gives gems. The row index ties this together: it is the
 * key of _itemType and _itemCatch and the number at the end of the row's name.
 */
#include "screens/store_scroll_main.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event_trigger_listener.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "platform_sdk/services/my_sdk_tool.h"
#include "screens/get_coin_andd_daimond_anim.h"
#include "screens/screen_services.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using GameFrameWork::SceneNodeHelper::FindTheChildNode;
using IAP = MergeDef::IAP_ITEM_ID;
using Kind = StoreScrollMain::StoreItem;

constexpr std::string_view kTexBundle = "merge_ui_tex";
constexpr std::string_view kTexAtlas = "game_mergetex_1";
constexpr int kStarterLevelAbove = 9;
constexpr int kFlyingGems = 20;
constexpr int kCountUpSteps = 10;
// These names carry data: AddItemNewFunc and Grant read the row index back from "storeitem_2", and
// AddItemNewFunc the half of a double row from "AddItem_1".
constexpr const char* kRowPrefix = "storeitem_";
constexpr const char* kButton = "AddItem";

// Gems of the gem packs.
int PackGems(IAP product) {
  switch (product) {
    case IAP::IAP_250:
      return 250;
    case IAP::IAP_400:
      return 400;
    case IAP::IAP_700:
      return 700;
    case IAP::IAP_1500:
      return 1500;
    case IAP::IAP_3300:
      return 3300;
    default:
      return 0;
  }
}

GameFrameWork::UserFileData& Save() { return GameFrameWork::UserFileData::GetInstance(); }

std::string PriceText(IAP product) {
  const MySdkTool* sdk = MySdkTool::GetInstance();
  const auto& prices = MergeDef::GetInstance().IapPurchasePrice;
  const auto found = prices.find(product);
  // The product's own price is shown once the SDK reports all prices and the entry is not empty;
  // otherwise the button gets the general buy label.
  if (sdk != nullptr && sdk->IfGetAllPrice() == 1 && found != prices.end() &&
      !found->second.empty()) {
    return found->second;
  }
  return GameFrameWork::LauguageMgr::GetInstance().ShowText("shop_item_buy_bt");
}

engine::Text* TextOf(const engine::Node* node) {
  return node == nullptr ? nullptr : node->GetComponent<engine::Text>();
}

void SetText(const engine::Node& root, std::string_view child, const std::string& text) {
  if (engine::Text* label = TextOf(FindTheChildNode(root, child))) label->text = text;
}

// The number after the last "_" of a name; -1 when there is none.
int NumberAfterUnderscore(const std::string& name) {
  const auto at = name.rfind('_');
  if (at == std::string::npos || at + 1 >= name.size()) return -1;
  try {
    // stoi reads the leading digits, so "storeitem_3" gives 3 and "item_3b" would too. Text
    // without digits or beyond the int range throws and becomes -1, which is no row's index.
    return std::stoi(name.substr(at + 1));
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

void StoreScrollMain::Start() {
  _itemType.clear();
  _itemCatch.clear();
  ItemSort();
  // Every row exists from the start, so that any grant finds its row.
  for (const auto& [index, row] : _itemType) {
    // A row that cannot be built is left out here; onInitializeItem tries again when its cell is
    // filled.
    if (engine::Node* made = MakeRow(row))
      _itemCatch.emplace(index, GameFrameWork::ShopItem(row.logicIndex, *made));
  }
  _scrollContent = GetComponent<GameFrameWork::ScrollContent>();
  if (_scrollContent != nullptr) {
    _scrollContent->ItemTemplate =
        GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
            GameUIDef::UILAYER_PATH_HOME, "storeitemroot", false, true, false);
    _scrollContent->OnInitializeItem = [this](GameFrameWork::ScrollItem& item, int index) {
      onInitializeItem(item, index);
    };
    // The template, the callback and the row count have to be in place before the cells are laid
    // out, and the rows before the callback asks for them.
    _scrollContent->InitContent(_itemCount, 0);
  }
  if (engine::Node* root = StoreRoot.get()) {
    storeGetCoinAnddDaimondAnim = root->GetComponent<GetCoinAnddDaimondAnim>();
  }
}

void StoreScrollMain::OnDestroy() {
  // The animation component sits on StoreRoot, not on this list, so it is stopped explicitly
  // before the pointer is dropped.
  if (storeGetCoinAnddDaimondAnim != nullptr) storeGetCoinAnddDaimondAnim->StopDaimond();
  storeGetCoinAnddDaimondAnim = nullptr;
}

void StoreScrollMain::ItemSort() {
  GameFrameWork::UserFileData& save = Save();
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  // A saved 1 is what lists the starter pack and no-ads; Grant writes 2 once they are bought, so
  // the next build of the list leaves them out.
  const bool starter = save.GetIntForKey(MergeDef::IAP_STARTER_PACK, 0) == 1 &&
                       data.GetMergeScenePlayerLevel(data.CurSceneIndex) > kStarterLevelAbove;
  const bool noads = save.GetIntForKey(MergeDef::IAP_NOADS, 0) == 1;
  struct Line {
    Kind kind;
    int logicIndex;
    std::vector<IAP> products;
    bool shown;
  };
  const Line lines[] = {
      {Kind::Hot, 1, {IAP::IAP_NEWPLAYER_400_1500}, starter},
      {Kind::Hot, 3, {IAP::IAP_NOADS}, noads},
      {Kind::Hot, 5, {IAP::IAP_1500}, true},
      {Kind::Double_1, 6, {IAP::IAP_3300, IAP::IAP_400}, true},
      {Kind::Double_2, 7, {IAP::IAP_700, IAP::IAP_250}, true},
  };
  // Lines not shown take no index, so the keys run on from 0 without gaps: with neither starter
  // pack nor no-ads, logic rows 5, 6 and 7 get 0, 1 and 2 and _itemCount is 3; with both it is 5.
  int next = 0;
  for (const Line& line : lines) {
    if (!line.shown) continue;
    _itemType.emplace(next, StoreItemType(static_cast<int>(line.kind), line.logicIndex, next, true,
                                          line.products));
    ++next;
  }
  _itemCount = next;
}

// Builds one row under the list's node, hidden until onInitializeItem puts it in a cell: picks the
// template by kind and first product, names it after its index and fills its labels. Gives nullptr
// when the template cannot be loaded or instantiated.
engine::Node* StoreScrollMain::MakeRow(const StoreItemType& row) {
  const auto kind = static_cast<Kind>(row.type);
  const IAP first = row.iapId.empty() ? IAP::NONE : row.iapId.front();
  std::string templateName;
  if (kind == Kind::Double_1) {
    templateName = "storeitem_double_1";
  } else if (kind == Kind::Double_2) {
    templateName = "storeitem_double_2";
  } else if (first == IAP::IAP_NEWPLAYER_400_1500) {
    templateName = "storeitem_starterpack";
  } else if (first == IAP::IAP_ADVANCED_700_1500) {
    templateName = "storeitem_advancepack";
  } else if (first == IAP::IAP_NOADS || first == IAP::IAP_MOBILIZE_FOREVER) {
    templateName = "storeitem_1";
  } else {
    templateName = "storeitem_hot";
  }
  const engine::NodeData* data =
      GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
          GameUIDef::UILAYER_PATH_HOME, templateName, false, true, false);
  if (data == nullptr) {
    engine::LogError("The store has no row template " + templateName);
    return nullptr;
  }
  engine::Node* made = world().Instantiate(*data, &node(), templateName);
  if (made == nullptr) return nullptr;
  made->set_name(kRowPrefix + std::to_string(row.sortIndex));
  made->SetActive(false);

  const GameFrameWork::LauguageMgr& texts = GameFrameWork::LauguageMgr::GetInstance();
  if (kind == Kind::Hot) {
    SetText(*made, "price", PriceText(first));
    switch (first) {
      case IAP::IAP_NEWPLAYER_400_1500:
        SetText(*made, "Destr", texts.ShowText("store_starterpack"));
        // Cleared first, so a template without "TimeStr" leaves no reference to an earlier row's
        // text.
        _starterPackTimeStr = engine::Ref<engine::Text>();
        if (engine::Text* t = TextOf(FindTheChildNode(*made, "TimeStr"))) _starterPackTimeStr = *t;
        break;
      case IAP::IAP_ADVANCED_700_1500:
        SetText(*made, "Destr", texts.ShowText("store_advancepack"));
        if (engine::Text* t = TextOf(FindTheChildNode(*made, "TimeStr"))) _advancePackTimeStr = *t;
        break;
      case IAP::IAP_NOADS:
      case IAP::IAP_MOBILIZE_FOREVER: {
        const bool noads = first == IAP::IAP_NOADS;
        SetText(*made, "Destr", texts.ShowText(noads ? "store_noads" : "store_mobilize"));
        if (engine::Node* icon = FindTheChildNode(*made, "icon")) {
          if (noads) icon->set_local_scale(engine::Vec3(1));
          if (auto* image = icon->GetComponent<engine::Image>()) {
            image->sprite = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
                kTexBundle, kTexAtlas, noads ? "store_item_noads" : "store_item_mobilize", false,
                true, false);
            if (noads) image->SetNativeSize();
          }
        }
        break;
      }
      default:
        SetText(*made, "Destr", std::to_string(PackGems(first)));
        break;
    }
    return made;
  }
  // A double row holds up to two products: iapId[0] fills "item_1" and iapId[1] fills "item_2".
  for (int half = 0; half < 2 && half < static_cast<int>(row.iapId.size()); ++half) {
    engine::Node* part = FindTheChildNode(*made, "item_" + std::to_string(half + 1));
    if (part == nullptr) continue;
    SetText(*part, "price", PriceText(row.iapId[half]));
    if (engine::Node* bt = FindTheChildNode(*part, kButton)) {
      // Both halves start with the same button name; the suffix lets onInitializeItem find each
      // one from the row and tells AddItemNewFunc which product was pressed. In {IAP_700,
      // IAP_250}, "AddItem_1" is IAP_250.
      bt->set_name(std::string(kButton) + "_" + std::to_string(half));
    }
  }
  return made;
}

engine::Node* StoreScrollMain::RowObject(int dataIndex) const {
  const auto found = _itemCatch.find(dataIndex);
  return found == _itemCatch.end() ? nullptr : found->second.itemObj.get();
}

void StoreScrollMain::onInitializeItem(GameFrameWork::ScrollItem& item, int dataIndex) {
  // A cell hides only the row it still holds: its old row may have moved to another cell.
  if (engine::Node* old = item.CurItem.get(); old != nullptr && old->parent() == &item.node()) {
    // Hiding comes before the new row is shown, so a cell that gets its own row back still ends
    // with it active.
    old->SetActive(false);
  }
  engine::Node* row = RowObject(dataIndex);
  const auto entry = _itemType.find(dataIndex);
  if (row == nullptr && entry != _itemType.end()) {
    row = MakeRow(entry->second);
    if (row != nullptr) {
      _itemCatch.emplace(dataIndex, GameFrameWork::ShopItem(entry->second.logicIndex, *row));
    }
  }
  if (row == nullptr) return;
  item.CurItem = *row;
  row->SetParent(&item.node(), false);
  row->set_local_scale(engine::Vec3(1));
  row->set_local_position({_itemCellWidth * 0.5f, _itemCellHeight * 0.5f, 0});
  row->SetActive(true);

  const auto bind = [this](engine::Node* bt) {
    if (bt == nullptr) return;
    GameFrameWork::EventTriggerListener& listener = GameFrameWork::EventTriggerListener::Get(*bt);
    // Assigned, not added: a row is bound again each time it enters a cell and must still act once
    // per press.
    listener.onClick = [this](engine::Node& pressed) { AddItemNewFunc(pressed); };
    listener.SetBtObj(*bt, true, engine::Vec3(0));
  };
  if (entry != _itemType.end() && static_cast<Kind>(entry->second.type) == Kind::Hot) {
    bind(FindTheChildNode(*row, kButton));
  } else {
    bind(FindTheChildNode(*row, std::string(kButton) + "_0"));
    bind(FindTheChildNode(*row, std::string(kButton) + "_1"));
  }
}

// Works out the product from names: the button's suffix gives the place in iapId, the row's suffix
// the key in _itemType. Nothing is granted here; that waits until Update takes the product as
// successful.
void StoreScrollMain::AddItemNewFunc(engine::Node& button) {
  const bool single = button.name() == kButton;
  // The row is the parent of a single button but the grandparent of a half's button, with "item_1"
  // or "item_2" between. A template that nests the button deeper would break the lookup.
  const engine::Node* row =
      single ? button.parent() : (button.parent() ? button.parent()->parent() : nullptr);
  if (row == nullptr) return;
  const auto entry = _itemType.find(NumberAfterUnderscore(row->name()));
  if (entry == _itemType.end()) return;
  const int position = single ? 0 : NumberAfterUnderscore(button.name());
  if (position < 0 || position >= static_cast<int>(entry->second.iapId.size())) return;
  const IAP product = entry->second.iapId[position];

  const ScreenServices& services = ScreenServices::GetInstance();
  if (product == IAP::IAP_NEWPLAYER_400_1500) {
    // A saved 2 means the pack is already bought. Otherwise the press opens the starter pack's
    // form instead of starting the purchase.
    if (Save().GetIntForKey(MergeDef::IAP_STARTER_PACK, 0) == 2) {
      services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
      return;
    }
    services.PlaySound(GameDef::Audio_UI_Button_01);
    GameFrameWork::UIManager::GetInstance().ShowUIForms(GameUIDef::MERGE_STARTER_PACK_LAYER,
                                                        GameUIDef::UILAYER_PATH_HOME);
    return;
  }
  services.PlaySound(GameDef::Audio_UI_Button_01);
  if (MySdkTool* sdk = MySdkTool::GetInstance()) sdk->MyPurchase(product);
}

void StoreScrollMain::ItemDone(engine::Node& button) {
  engine::Node& badge = world().NewNode("store_done", &button);
  badge.set_layer(button.layer());
  auto& image = badge.AddComponent<engine::Image>();
  image.sprite = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
      kTexBundle, kTexAtlas, "store_done", false, true, false);
  image.raycast_target = false;
  image.SetNativeSize();
  badge.set_local_position(engine::Vec3(0));
  badge.set_local_scale(engine::Vec3(1));
}

void StoreScrollMain::Update(float) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (engine::Text* t = _advancePackTimeStr.get();
      t != nullptr && t->node().active_in_hierarchy()) {
    // The argument picks the pack: 2 for the advance pack, 1 for the starter pack below. A
    // countdown is written only while its text is visible.
    t->text = data.GetPurchasePackTimeStr(2);
  }
  if (engine::Text* t = _starterPackTimeStr.get();
      t != nullptr && t->node().active_in_hierarchy()) {
    t->text = data.GetPurchasePackTimeStr(1);
  }
  // The packs are granted here only while the store is in front; shown from the HUD, the offer
  // grants them itself.
  static constexpr std::array kAlways{IAP::IAP_NOADS, IAP::IAP_MOBILIZE_FOREVER,
                                      IAP::IAP_250,   IAP::IAP_400,
                                      IAP::IAP_700,   IAP::IAP_1500,
                                      IAP::IAP_3300};
  static constexpr std::array kInFront{IAP::IAP_NEWPLAYER_400_1500,
                                       IAP::IAP_ADVANCED_700_1500,
                                       IAP::IAP_NOADS,
                                       IAP::IAP_MOBILIZE_FOREVER,
                                       IAP::IAP_250,
                                       IAP::IAP_400,
                                       IAP::IAP_700,
                                       IAP::IAP_1500,
                                       IAP::IAP_3300};
  // One product is taken per Update, so several purchases, or a pack that pushes a further
  // product, are granted over successive calls.
  const IAP product = data.CurLayerIndex == GameUIDef::STORE ? data.TakeIapSuccessItem(kInFront)
                                                             : data.TakeIapSuccessItem(kAlways);
  if (product != IAP::NONE) Grant(product);
}

// Finds the first row that sells the product and its place there: IAP_250 is second in {IAP_700,
// IAP_250}, so half is 1. With no match half is -1 and the result nullptr; a listed product whose
// node was not built also gives nullptr, but with half set.
engine::Node* StoreScrollMain::RowOf(IAP product, int& half) const {
  for (const auto& [index, row] : _itemType) {
    for (std::size_t i = 0; i < row.iapId.size(); ++i) {
      if (row.iapId[i] != product) continue;
      half = static_cast<int>(i);
      return RowObject(index);
    }
  }
  half = -1;
  return nullptr;
}

void StoreScrollMain::MarkDone(engine::Node* row) {
  if (row == nullptr) return;
  if (engine::Node* price = FindTheChildNode(*row, "price")) price->SetActive(false);
  if (engine::Node* bt = FindTheChildNode(*row, kButton)) ItemDone(*bt);
}

// Applies one successful purchase. The flags are saved before the matching messages go out, so
// listeners that read them see the new state. A product without a row is still granted; only the
// marking and the icon as starting point fall away.
void StoreScrollMain::Grant(IAP product) {
  GameFrameWork::UserFileData& save = Save();
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  int half = -1;
  engine::Node* row = RowOf(product, half);
  const engine::Node* iconRoot = row;
  if (row != nullptr &&
      static_cast<Kind>(_itemType.at(NumberAfterUnderscore(row->name())).type) != Kind::Hot) {
    // Each half of a double row has its own icon; half 1 leads to "item_2". The at() above relies
    // on the row keeping the name MakeRow gave it, since an unknown key throws.
    iconRoot = FindTheChildNode(*row, "item_" + std::to_string(half + 1));
  }
  const engine::Node* icon = iconRoot ? FindTheChildNode(*iconRoot, "icon") : nullptr;

  switch (product) {
    case IAP::IAP_NEWPLAYER_400_1500: {
      // Read before the save below changes it, as it also decides the gems: 1500 when the pack
      // brings no-ads, 1900 when it does not.
      const bool withNoads = save.GetIntForKey(MergeDef::IAP_NOADS, 0) == 1;
      if (withNoads) {
        save.SetIntForKey(MergeDef::IAP_NOADS, 2);
        // Pushed as a purchase of its own, so that a later Update can mark the no-ads row too.
        data.PushIapSuccessItem(IAP::IAP_NOADS);
      }
      save.SetIntForKey(MergeDef::IAP_STARTER_PACK, 2);
      Messenger::Broadcast(MergeMsg::MSG_HIDE_STARTER_PACK);
      MarkDone(row);
      if (engine::Text* t = _starterPackTimeStr.get()) t->node().SetActive(false);
      GiveGems(withNoads ? 1500 : 1900, icon);
      return;
    }
    case IAP::IAP_ADVANCED_700_1500: {
      // Read before the flag is set, since the amount depends on it: 2200 gems if the boost was
      // already owned, 1500 if this pack brings it.
      const bool boostOwned = save.GetBoolForKey(MergeDef::IAP_MOBILIZE, false);
      if (!boostOwned) {
        data.VideoBonusResTime = 0;
        save.SetBoolForKey(MergeDef::IAP_MOBILIZE, true);
        // By the time this is granted the flag is set, so that grant skips the reset and the
        // broadcast and only marks its row and refreshes the output.
        data.PushIapSuccessItem(IAP::IAP_MOBILIZE_FOREVER);
        Messenger::Broadcast(MergeMsg::MSG_MOBILIZE_FOREVER);
      }
      save.SetIntForKey(MergeDef::IAP_ADVANCE_PACK, 2);
      Messenger::Broadcast(MergeMsg::MSG_HIDE_ADVANCE_PACK);
      MarkDone(row);
      if (engine::Text* t = _advancePackTimeStr.get()) t->node().SetActive(false);
      Messenger::Broadcast(MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT);
      GiveGems(boostOwned ? 2200 : 1500, icon);
      return;
    }
    case IAP::IAP_NOADS:
      if (save.GetIntForKey(MergeDef::IAP_NOADS, 2) != 2) save.SetIntForKey(MergeDef::IAP_NOADS, 2);
      MarkDone(row);
      return;
    case IAP::IAP_MOBILIZE_FOREVER:
      if (!save.GetBoolForKey(MergeDef::IAP_MOBILIZE, false)) {
        data.VideoBonusResTime = 0;
        save.SetBoolForKey(MergeDef::IAP_MOBILIZE, true);
        Messenger::Broadcast(MergeMsg::MSG_MOBILIZE_FOREVER);
      }
      MarkDone(row);
      Messenger::Broadcast(MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT);
      return;
    default:
      GiveGems(PackGems(product), icon);
      return;
  }
}

// Credits the gems first and animates after, so a missing root, target or counter costs the show
// but not the gems. An amount of 0, which PackGems gives for a product it does not know, ends at
// once.
void StoreScrollMain::GiveGems(int amount, const engine::Node* from) {
  if (amount <= 0) return;
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  const int before = data.GetPlayDiamond();
  data.SavePlayDiamond(before + amount);
  Messenger::Broadcast(MergeMsg::MSG_REFRESH_COINS);
  engine::Node* root = StoreRoot.get();
  if (root == nullptr || storeGetCoinAnddDaimondAnim == nullptr) return;
  engine::Node* layer = FindTheChildNode(*root, "root");
  engine::Node* target = FindTheChildNode(*root, "diamondicon");
  engine::Node* counter = FindTheChildNode(*root, "diamondNum");
  if (layer == nullptr || target == nullptr || counter == nullptr) return;
  // A grant without a row of its own flies from the middle of the list.
  const engine::Vec3 start = from != nullptr ? from->position() : node().position();
  storeGetCoinAnddDaimondAnim->GetDaimondAnim(start, kFlyingGems, *layer, *target, *counter);
  // Counts from the balance before the save: with 120 gems and a pack of 400 it starts at 120 and
  // gains 400, matching the 520 already saved.
  storeGetCoinAnddDaimondAnim->GetDaimNumAnim(*counter, before, amount, kCountUpSteps);
}

}  // namespace GameProject
