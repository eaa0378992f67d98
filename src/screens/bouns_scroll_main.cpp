/*
 * Fills the shop's scrolling list of permanent bonuses and sells their upgrades. ItemSort maps
 * list positions to bonus types; the scroll list then calls onInitializeItem per cell, where the
 * row cache takes its row from MakeRow. A press reaches AddItemNewFunc, which saves the new level,
 * tells the game, takes the gems and refreshes the bought row and the buttons of the cached rows.
 * AddTile and GroundLv count tile and ground purchases until ResetInfo clears them.
 */
#include "screens/bouns_scroll_main.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/csv_table.h"
#include "framework/event_trigger_listener.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/ui_manager.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "merge/state/player_state_sdk.h"
#include "screens/screen_services.h"
#include "screens/shop_layer.h"
#include "screens/shop_rows.h"

namespace GameProject {
namespace {

namespace Messenger = GameFrameWork::Messenger;
using namespace ShopRows;

// The shown rows, in order: the ground level first.
constexpr GameDef::BonusType kShownBonuses[] = {
    GameDef::Bonus_6, GameDef::Bonus_2, GameDef::Bonus_3, GameDef::Bonus_4,
    GameDef::Bonus_5, GameDef::Bonus_7, GameDef::Bonus_8};
// Purchases are refused during the new player guide before this step.
constexpr int kFreeStep = 20;
constexpr float kIconScale = 1.3f;
// A row whose "Next" column holds this value has no further level.
constexpr const char* kTopLevel = "10000";
const engine::Vec3 kPriceLabelPlace{7, -25, 0};
const engine::Vec3 kHandPlace{490, -77, -1000};
constexpr float kHandScale = 0.8f;

GameDef::BonusType Bonus(int type) { return static_cast<GameDef::BonusType>(type); }

// Follows the stored level at each call, so a pointer kept across a purchase may describe the old
// level. Callers test for null, which means there is no row for that level.
const GameFrameWork::CSVDataObject* CurrentRow(int type) {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  return data.bonusInfoConfig().GetDataObject(data.GetBonusLeveld(Bonus(type)));
}

std::string Text(std::string_view id) {
  return GameFrameWork::LauguageMgr::GetInstance().ShowText(id);
}

}  // namespace

void BounsScrollMain::Start() {
  // The row template and the item map must be ready before InitContent, because the cells it sets
  // up draw on both.
  _itemObjTmp = GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
      GameUIDef::UILAYER_PATH_HOME, "shopbonusitem", false, true, false);
  ItemSort();
  _scrollContent = GetComponent<GameFrameWork::ScrollContent>();
  if (GameFrameWork::ScrollContent* list = _scrollContent.get()) {
    list->ItemTemplate = GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
        GameUIDef::UILAYER_PATH_HOME, "shopbonusroot", false, true, false);
    // The callback holds a checked reference instead of a bare this, so a cell set up after this
    // component is gone does nothing.
    const engine::Ref<BounsScrollMain> self(*this);
    list->OnInitializeItem = [self](GameFrameWork::ScrollItem& cell, int index) {
      if (BounsScrollMain* me = self.get()) me->onInitializeItem(cell, index);
    };
    list->InitContent(_itemCount, 0);
  }
  // Comes last, since the hint hangs on the first row and needs it in the cache.
  CreateGuideToClickFreeIsLand();
}

// Clears first, so a second call leaves no duplicates. Positions follow kShownBonuses: Bonus_6
// gets 0, Bonus_2 gets 1 and Bonus_8 gets 6. That makes _itemCount 7, while _allTypes holds 8
// entries with the hidden boost.
void BounsScrollMain::ItemSort() {
  _allTypes.clear();
  _itemType.clear();
  // The timed boost is sold in the boost dialog: its entry is kept, never shown.
  _allTypes.emplace_back(static_cast<int>(BounsItemType::VideoBonus), GameDef::Bonus_1, -1, false);
  for (GameDef::BonusType type : kShownBonuses) {
    const int index = static_cast<int>(_itemType.size());
    const GameFrameWork::ShopItemType entry(static_cast<int>(BounsItemType::Normal), type, index,
                                            true);
    _allTypes.push_back(entry);
    _itemType.insert_or_assign(index, entry);
  }
  _itemCount = static_cast<int>(_itemType.size());
}

// Builds the row for one list position; null for an unknown position, a missing template or an
// entry that is not a normal bonus. It is made without a parent, as the row cache does the
// placing.
engine::Node* BounsScrollMain::MakeRow(int dataIndex) {
  const auto entry = _itemType.find(dataIndex);
  if (entry == _itemType.end() || _itemObjTmp == nullptr ||
      entry->second.type != static_cast<int>(BounsItemType::Normal)) {
    return nullptr;
  }
  const int type = entry->second.logicIndex;
  engine::Node* row = world().Instantiate(*_itemObjTmp, nullptr, "shopbonusitem");
  if (row == nullptr) return nullptr;
  // The name carries the bonus type, not the list position: the first row is named after Bonus_6.
  row->set_name("item_" + std::to_string(type));
  SetBuyBtState(*row, type);
  if (engine::Image* icon = ImageOf(*row, "icon")) {
    icon->node().set_local_scale(engine::Vec3(kIconScale));
    icon->sprite = Sprite("shop_bonus_item_" + std::to_string(type));
    icon->SetNativeSize();
  }
  RefreshItemStr(*row, type);
  return row;
}

void BounsScrollMain::onInitializeItem(GameFrameWork::ScrollItem& cell, int dataIndex) {
  const auto entry = _itemType.find(dataIndex);
  const int type = entry != _itemType.end() ? entry->second.logicIndex : 0;
  // MakeRow is handed over as a callback, so the cache decides when a row has to be built. The
  // offset is half a cell in each direction.
  const ScreenKit::RowCache::Placed placed =
      _itemCatch.Place(cell, dataIndex, type, [this](int index) { return MakeRow(index); },
                       {_itemCellWidth * 0.5f, _itemCellHeight * 0.5f, 0});
  if (placed.row == nullptr) return;
  if (engine::Node* button = Child(*placed.row, "AddItem")) {
    GameFrameWork::EventTriggerListener& listener =
        GameFrameWork::EventTriggerListener::Get(*button);
    const engine::Ref<BounsScrollMain> self(*this);
    // Assigned, not added, so a row that is placed again still has a single handler and one press
    // buys once.
    listener.onClick = [self](engine::Node& pressed) {
      if (BounsScrollMain* me = self.get()) me->AddItemNewFunc(pressed);
    };
    listener.SetBtObj(*button, true, engine::Vec3(0));
  }
}

void BounsScrollMain::SetBuyBtState(engine::Node& row, int type) {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  engine::Node* button = Child(row, "AddItem");
  engine::Image* face = button != nullptr ? button->GetComponent<engine::Image>() : nullptr;
  if (face == nullptr) return;
  // Having exactly the price is enough, and a price of 0 is affordable even with no gems.
  const bool affordable = data.GetPlayDiamond() >= data.GetBonusPrice(Bonus(type));
  const engine::SpriteData* fits = Sprite(affordable ? kFaceAffordable : kFaceTooDear);
  // The face doubles as the record of the last state: if it already fits, the label colour does
  // too. A sprite that failed to load is null and does not count as a match, so the label is still
  // coloured.
  if (fits != nullptr && face->sprite == fits) return;
  face->sprite = fits;
  if (engine::Text* label = TextOf(*button, "up")) {
    label->color = affordable ? kLabelGreen : kLabelGrey;
  }
}

void BounsScrollMain::RefreshItemStr(engine::Node& row, int type) {
  const GameFrameWork::CSVDataObject* current = CurrentRow(type);
  if (current == nullptr) return;
  SetText(row, "name", Text(current->GetValue("Name")));
  const std::string format = Text(current->GetValue("Des"));
  // The timed boost has no level or upgrade line, so only its name is set.
  if (type == GameDef::Bonus_1) return;
  SetText(row, "lvstr", "LV " + current->GetValue("Level") + "/5");
  SetText(row, "up", Text("bonus_item_upgrade"));
  // Bonus_7 is a reduction and is shown with a minus.
  const std::string sign = type == GameDef::Bonus_7 ? "-" : "+";
  std::string des = format;
  // Only the first placeholder is filled: "Speed {0}%" with a "Cur" of 20 gives "Speed +20%". Any
  // unit after the number comes from the language text here, while the next-level number below
  // gets its "%" in code, except for Bonus_5.
  if (const std::size_t at = des.find("{0}"); at != std::string::npos) {
    des.replace(at, 3, sign + current->GetValue("Cur"));
  }
  SetText(row, "des", des);
  engine::Node* label = Child(row, "up");
  const auto placeLabel = [label](engine::Vec3 at) {
    if (label != nullptr) label->set_local_position(at);
  };
  // At the top level there is no price to show, so the "up" label set above is replaced and
  // centred, and the method ends before asking for a price.
  if (current->GetValue("Next") == kTopLevel) {
    SetActive(row, "next", false);
    SetActive(row, "price", false);
    SetActive(row, "nextnum", false);
    SetText(row, "up", Text("bonus_item_max"));
    placeLabel(engine::Vec3(0));
    return;
  }
  SetText(row, "next", Text("bonus_item_nextlevel"));
  SetText(row, "nextnum", sign + current->GetValue("Next") + (type == GameDef::Bonus_5 ? "" : "%"));
  const int price = MergeGlobalData::GetInstance().GetBonusPrice(Bonus(type));
  // A price moves the label down to make room for the number; a free level hides the number and
  // centres the label.
  if (price != 0) {
    SetActive(row, "price", true);
    SetText(row, "price", std::to_string(price));
    placeLabel(kPriceLabelPlace);
  } else {
    SetActive(row, "price", false);
    SetText(row, "up", Text("bt_free"));
    placeLabel(engine::Vec3(0));
  }
}

// A list that does not sit inside a shop has no one to ask and accepts the press.
bool BounsScrollMain::ShopTakesPresses() const {
  const ShopLayer* shop = node().GetComponentInParent<ShopLayer>();
  return shop == nullptr || shop->TakesPresses();
}

void BounsScrollMain::AddItemNewFunc(engine::Node& button) {
  if (!ShopTakesPresses()) return;
  const int type = RowNumber(button);
  // Turns away the timed boost and any lower number, which this list does not sell.
  if (type < GameDef::Bonus_2) return;
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (data.IfNewPlayerGuide && data.GetNewPlayerGuide() < kFreeStep) return;
  const ScreenServices& services = ScreenServices::GetInstance();
  // Both are read before SaveBonus raises the level, because the price may differ for the next
  // one. The player pays what the button showed.
  const int gems = data.GetPlayDiamond();
  const int price = data.GetBonusPrice(Bonus(type));
  if (gems < price) {
    GameFrameWork::UIManager::GetInstance().ShowUIForms(GameUIDef::MERGE_NOMOREGEMS_LAYER,
                                                        GameUIDef::UILAYER_PATH_HOME);
    services.PlaySound(GameDef::Audio_UI_Lack_of_props_01);
    return;
  }
  // A failed save ends the purchase here, before any gems are taken or any message is sent.
  if (!data.SaveBonus(Bonus(type), "null")) return;
  switch (type) {
    case GameDef::Bonus_2:
      Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TYPE_2);
      break;
    case GameDef::Bonus_3:
      Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TYPE_3);
      break;
    case GameDef::Bonus_4:
      Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TYPE_4);
      break;
    case GameDef::Bonus_5:
      ++AddTile;
      Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TILE_LOGIC);
      break;
    // A ground upgrade sends no unlock message of its own; it is counted in GroundLv.
    case GameDef::Bonus_6:
      ++GroundLv;
      // The hand hangs on this bonus's row, so buying it ends the hint. The saved flag keeps
      // CreateGuideToClickFreeIsLand from bringing it back.
      if (_guideHand.Exists()) {
        _guideHand.Remove();
        GameFrameWork::UserFileData::GetInstance().SetBoolForKey(MergeDef::IF_HAVE_GET_FREE_ISLAND,
                                                                 true);
      }
      break;
    case GameDef::Bonus_7:
      Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TYPE_7);
      break;
    case GameDef::Bonus_8:
      Messenger::Broadcast(MergeMsg::MSG_BONUS_UNLOCK_TYPE_8);
      break;
    default:
      break;
  }
  // Must come before the refreshes below, which compare prices with the new balance. With 12 gems
  // and a price of 5, the other buttons are judged against 7.
  data.SavePlayDiamond(gems - price);
  if (engine::Node* row = button.parent()) RefreshItemStr(*row, type);
  CheckCanBuyItem();
  Messenger::Broadcast(MergeMsg::MSG_REFRESH_COINS);
  Messenger::Broadcast(MergeMsg::MSG_REFRESH_BONUS_TO_OUTPUT);
  services.PlaySound(GameDef::Audio_UI_Buy_01);
  if (const GameFrameWork::CSVDataObject* current = CurrentRow(type)) {
    // The name column is both the event value and the JSON key of the player property, which is
    // raised by 1 per purchase.
    const std::string& name = current->GetValue("Name");
    services.Event("gga_bonus", {"name"}, {name});
    PlayerStateSdk::AddUserProperties(nlohmann::json{{name, 1}}.dump());
  }
}

// Covers rows that are already built; one built later gets its state in MakeRow.
void BounsScrollMain::CheckCanBuyItem() {
  for (const auto& [index, item] : _itemCatch.Rows()) {
    engine::Node* row = item.itemObj.get();
    if (row != nullptr && item.logicIndex >= GameDef::Bonus_2) SetBuyBtState(*row, item.logicIndex);
  }
}

void BounsScrollMain::ResetInfo() {
  AddTile = 0;
  GroundLv = 0;
}

// Brings an existing list up to date: the gem balance may have changed elsewhere, and the hint
// gets another chance if the first row was missing earlier.
void BounsScrollMain::CheckState() {
  CheckCanBuyItem();
  CreateGuideToClickFreeIsLand();
}

// Shows the free ground hint at most once at a time, and no more once the free level has been
// taken. Row 0 is the ground bonus because kShownBonuses starts with Bonus_6; reordering that list
// would move the hand to another bonus.
void BounsScrollMain::CreateGuideToClickFreeIsLand() {
  if (_guideHand.Exists()) return;
  if (GameFrameWork::UserFileData::GetInstance().GetBoolForKey(MergeDef::IF_HAVE_GET_FREE_ISLAND,
                                                               false)) {
    return;
  }
  if (engine::Node* row = _itemCatch.Row(0))
    _guideHand.Show(*row, "helphand_1", kHandPlace, kHandScale);
}

}  // namespace GameProject
