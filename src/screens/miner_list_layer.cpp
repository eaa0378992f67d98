/*
 * Lists the miners in a popup with a scrolling view. MinerListLayer handles the popup itself: its
 * title, its button and a close that runs once. MinerScrollMain fills the list: it builds a table
 * of entries, gives the scroll component a callback, and puts a row into each cell through the row
 * cache. A row is filled only when it is made, either with the miner's portrait, name and bars or
 * in its locked look.
 */
#include "screens/miner_list_layer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"
#include "screens/screen_text.h"

namespace GameProject {
namespace {

using GameFrameWork::SceneNodeHelper::FindTheChildNode;

// One row is listed per level, from 1 to this number.
constexpr int kLevels = 20;
constexpr int kRowType = 1;
constexpr float kScrollDelay = 0.3f;
// The Stone Golem is large: its portrait is drawn a little smaller.
constexpr int kLargePortraitLevel = 10;
constexpr float kLargePortraitScale = 0.95f;

struct Bar {
  const char* node;
  const char* title;
  const char* textId;
  int column;  // of the item table
};
// The first two names in each entry are lookup keys for nodes in the row, so spellings such as
// "speedtile" beside "valuetitle" have to match the row's own nodes.
constexpr Bar kBars[] = {
    {"speedprog", "speedtile", "new_miner_speed", 4},
    {"miningprog", "miningtile", "new_miner_mining", 5},
    {"transportprog", "transporttitle", "new_miner_transport", 6},
    {"valueprog", "valuetitle", "new_miner_earning", 7},
};

// Accepts nullptr, so the result of a node lookup can be passed straight in.
engine::Text* TextOf(const engine::Node* node) {
  return node == nullptr ? nullptr : node->GetComponent<engine::Text>();
}

}  // namespace

void MinerListLayer::Awake() { ScreenDisplay::Apply(*this); }

void MinerListLayer::Start() {
  // With all three rules off, the popup changes neither the index nor the scene pause, on opening
  // or on closing. _front serves here to let the close run only once.
  _front.Begin(*this, {.index = std::nullopt, .pausesScene = false, .restoresScene = false});
  if (MergeDef::GetInstance().IsFuLLScreen) {
    if (engine::Node* root = FindTheChildNode(node(), "root")) {
      root->set_local_scale(MergeDef::GetInstance().FullScreenScale);
    }
  }
  RigisterButtonObjectEvent(
      "closebt", [this](engine::Node& bt) { CloseFunc(bt); }, true, engine::Vec3(0),
      GameFrameWork::EventTriggerType::ONCLICK);
  ShowTextOn(node(), "title", "miner_list_title");
  engine::Node* list = FindTheChildNode(node(), "minerscroll");
  _MinerScroll = list ? list->GetComponent<GameFrameWork::ScrollContent>() : nullptr;
  Invoke(kScrollDelay, [] {});
}

void MinerListLayer::CloseFunc(engine::Node&) {
  // A repeated press stops here, before the sound. Finish still works after StartClosing because
  // it checks whether the form was closed, not whether closing has begun.
  if (!_front.StartClosing()) return;
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  _front.Finish(*this);
}

void MinerListLayer::BackMsg() {
  engine::LogInfo("BackMsg_MinerListLayer");
  CloseFunc(node());
}

// Closes without the button sound; if the form is already closed, Finish does nothing.
void MinerListLayer::DelayClose() { _front.Finish(*this); }

void MinerScrollMain::Start() {
  const GameFrameWork::ResourcesMgr& resources = GameFrameWork::ResourcesMgr::GetInstance();
  _itemObjTmp = resources.LoadResource<engine::NodeData>(GameUIDef::UILAYER_PATH_HOME, "mineritem",
                                                         false, true, false);
  // The table has to exist before InitContent, which is given _itemCount. The callback and the
  // cell template are also set before that call, so the list has them when it is set up.
  ItemSort();
  _scrollContent = GetComponent<GameFrameWork::ScrollContent>();
  if (_scrollContent == nullptr) return;
  _scrollContent->OnInitializeItem = [this](GameFrameWork::ScrollItem& item, int index) {
    onInitializeItem(item, index);
  };
  _scrollContent->ItemTemplate = resources.LoadResource<engine::NodeData>(
      GameUIDef::UILAYER_PATH_HOME, "mineritemroot", false, true, false);
  _scrollContent->InitContent(_itemCount, 0);
}

// Data indexes count from 0 and levels from 1, so index 9 holds level 10 and the last index is 19.
// The table is cleared first, so running this again gives the same result.
void MinerScrollMain::ItemSort() {
  _itemType.clear();
  int next = 0;
  for (int level = 1; level <= kLevels; ++level) {
    _itemType.emplace(next, GameFrameWork::ShopItemType(kRowType, level, next, true));
    ++next;
  }
  _itemCount = next;
}

void MinerScrollMain::onInitializeItem(GameFrameWork::ScrollItem& item, int dataIndex) {
  const auto entry = _itemType.find(dataIndex);
  if (entry == _itemType.end()) return;
  const int level = entry->second.logicIndex;
  // Returning nullptr leaves the cell empty. The captures by reference hold because Place calls
  // this before it returns and does not keep it.
  const auto make = [&](int) -> engine::Node* {
    if (entry->second.type != kRowType || _itemObjTmp == nullptr) return nullptr;
    return world().Instantiate(*_itemObjTmp, &item.node(), "mineritem");
  };
  // The row sits at half the cell's width and height: a cell of 600 by 200 puts it at (300, 100).
  const ScreenKit::RowCache::Placed placed = _itemCatch.Place(
      item, dataIndex, level, make, {_itemCellWidth * 0.5f, _itemCellHeight * 0.5f, 0});
  // Rows seen before return here and keep what they were given when made, so scrolling back does
  // not refresh their lock state or bars. `made` is true only with a non-null row, which the
  // dereference below relies on.
  if (!placed.made) return;
  engine::Node& row = *placed.row;
  row.set_name("item_" + std::to_string(level));
  if (engine::Text* lv = TextOf(FindTheChildNode(row, "lvstr"))) lv->text = std::to_string(level);
  CheckItemLock(row, level);
  for (const Bar& bar : kBars) ShowTextOn(row, bar.title, bar.textId);
}

void MinerScrollMain::CheckItemLock(engine::Node& itemRoot, int type) {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  engine::Node* icon = FindTheChildNode(itemRoot, "roleicon");
  engine::Image* portrait = icon ? icon->GetComponent<engine::Image>() : nullptr;
  engine::Text* name = TextOf(FindTheChildNode(itemRoot, "name"));
  // The miner counts as unlocked up to and including this index: with 7, levels 1 to 7 show their
  // details and levels 8 to 20 look locked.
  if (data.GetNewItenIndex(0) >= type) {
    if (portrait != nullptr) {
      portrait->sprite = MergeGlobalData::GetShopRoleItem(static_cast<float>(type));
      portrait->SetNativeSize();
      // Set for every unlocked portrait: 0.95 for level 10, 1 for the others.
      icon->set_local_scale(engine::Vec3(type == kLargePortraitLevel ? kLargePortraitScale : 1.0f));
    }
    for (const Bar& bar : kBars) {
      if (engine::Node* progress = FindTheChildNode(itemRoot, bar.node)) {
        SetProgress(type, bar.column, *progress);
      }
    }
    if (name != nullptr) name->text = data.GetItemShowName(type, false);
    return;
  }
  if (portrait != nullptr) {
    portrait->sprite = GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(
        MergeGlobalData::kShopRoleBundle, MergeGlobalData::kShopRoleAtlas,
        "shop_lock_role_" + std::to_string(type), false, true, false);
    portrait->SetNativeSize();
  }
  for (const Bar& bar : kBars) {
    engine::Node* progress = FindTheChildNode(itemRoot, bar.node);
    // Only the fill is hidden; the rest of the bar stays, and its title is still set by the
    // caller.
    if (engine::Node* cur = progress ? progress->FindChild("cur1") : nullptr) cur->SetActive(false);
  }
  if (name != nullptr) name->text = "???";
}

// `index` is the item table column from kBars, for example 4 for the speed bar, and `roleType` is
// the miner's level. The value is read for the scene that is current when the row is made.
void MinerScrollMain::SetProgress(int roleType, int index, engine::Node& progress) {
  engine::Node* cur = FindTheChildNode(progress, "cur1");
  engine::Image* fill = cur ? cur->GetComponent<engine::Image>() : nullptr;
  if (fill == nullptr) return;
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  fill->fill_amount = static_cast<float>(data.GetRoleProperty(
      data.CurSceneIndex, static_cast<GameDef::MergeItemType>(roleType), index));
}

}  // namespace GameProject
