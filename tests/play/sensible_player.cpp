#include "sensible_player.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"

namespace play_support {
namespace {

using GameProject::MergeGlobalData;
using State = GameProject::MergeItemState;

// A sensible person's pace: a look at the board between two moves.
constexpr double kThinkSeconds = 0.4;
// After a quick buy was refused, the player waits a while before trying again.
constexpr double kQuickBuyRetrySeconds = 8;
constexpr int kScene = 0;

// The buttons that close each popup the way a player who takes what is free would, tried in
// order; the popups that open over all others first.
struct PopupButtons {
  const char* form;
  std::initializer_list<const char*> buttons;
};
const PopupButtons kPopupButtons[] = {
    {"OffLineRewardLayer", {"videobt", "getbt"}},  // doubled by a free video
    {"ExitLayer", {"nobt"}},
    {"RoleDetialLayer", {"okbt"}},
    {"LevelUpLayer", {"okbt"}},
    {"GameboxLayer", {"getbt"}},
    {"AskChestOpenLayer", {"okbt", "cancelbt"}},  // free, by a video, or for gems it has
    {"StarterPackLayer", {"nobt"}},
    {"AdvancePackLayer", {"nobt"}},
    {"NomoreGemsLayer", {"nobt"}},
    {"RemoveItemTipLayer", {"cancelbt"}},
    {"BoostLayer", {"videobt", "closebt"}},  // the boost for a free video
    {"StoreLayer", {"closebt"}},
    {"MinerListLayer", {"closebt"}},
    {"SetLayer", {"closebt"}},
};
// The scene's chest places.
constexpr int kChestSlots = 6;
// How often the player looks for a chest, the boost or a shop visit.
constexpr double kChestLookSeconds = 3;
constexpr double kBoostLookSeconds = 20;
constexpr double kShopLookSeconds = 15;

bool Idle(State s) { return s == State::IDLE || s == State::IDLE_SHOW; }

}  // namespace

std::vector<SensiblePlayer::Cell> SensiblePlayer::Board() const {
  std::vector<Cell> cells;
  // The cells in the saved board's order, rows from the top, each from the left: a board that
  // grew keeps its old cells first in the tree.
  std::vector<drive::FoundNode> stages = game_.Find("mergeroot/Stage");
  std::sort(stages.begin(), stages.end(), [](const drive::FoundNode& a, const drive::FoundNode& b) {
    if (std::abs(a.position.y - b.position.y) > 1) return a.position.y > b.position.y;
    return a.position.x < b.position.x;
  });
  const GameProject::MapData rows = MergeGlobalData::GetInstance().GetMapData(kScene);
  for (const auto& row : rows) {
    for (const GameProject::MapDataKey& key : row) {
      Cell cell;
      cell.state = key.state;
      cell.level = static_cast<int>(key.itemType);
      cells.push_back(cell);
    }
  }
  if (cells.size() != stages.size()) return {};
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i].position = stages[i].position;
  return cells;
}

bool SensiblePlayer::TapFirst(const std::string& path) {
  const std::vector<drive::FoundNode> found = game_.Find(path);
  if (found.empty()) return false;
  game_.Tap(found.front().position);
  ++touches_;
  return true;
}

bool SensiblePlayer::ClosePopup() {
  for (const PopupButtons& popup : kPopupButtons) {
    if (game_.Find(popup.form).empty()) continue;
    if (!MergeGlobalData::GetInstance().CanClick) return true;  // still opening or closing
    for (const char* button : popup.buttons) {
      if (TapFirst(std::string(popup.form) + "/" + button)) break;
    }
    return true;
  }
  // The shop last: the popups above open over it.
  if (!game_.Find("ShopLayer").empty()) {
    if (MergeGlobalData::GetInstance().CanClick && !BuyInTheShop()) TapFirst("ShopLayer/closebt");
    return true;
  }
  return false;  // what the player sees is the board, whatever the screen-in-front index says
}

bool SensiblePlayer::BuyInTheShop() {
  if (bought_in_shop_) return false;  // one worker a visit
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (data.GetNullItemTile() == 0) return false;
  for (int level = data.CanBuyItem(); level >= GameProject::GameDef::LV_1; --level) {
    const auto type = static_cast<GameProject::GameDef::MergeItemType>(level);
    if (data.GetPlayerCoins() < data.GetShopItemPrice(type, kScene)) continue;
    if (!TapFirst("ShopLayer/item_" + std::to_string(level) + "/AddItem")) continue;
    bought_in_shop_ = true;
    return true;
  }
  return false;
}

bool SensiblePlayer::OpenAChest() {
  if (game_.wall_clock() < next_chest_look_) return false;
  next_chest_look_ = game_.wall_clock() + kChestLookSeconds;
  for (int slot = 1; slot <= kChestSlots; ++slot) {
    const std::string place = "ground/chest" + std::to_string(slot);
    const std::vector<drive::FoundNode> finger = game_.Find(place + "/finger");
    const std::vector<drive::FoundNode> foot = game_.Find(place);
    if (finger.empty() || foot.empty()) continue;
    game_.Tap((finger.front().position + foot.front().position) * 0.5f);
    ++touches_;
    return true;
  }
  return false;
}

bool SensiblePlayer::TakeTheBoost() {
  if (game_.wall_clock() < next_boost_look_) return false;
  next_boost_look_ = game_.wall_clock() + kBoostLookSeconds;
  if (MergeGlobalData::GetInstance().VideoBonusResTime > 0) return false;
  return TapFirst("Gamemainlayer/videobonus");
}

bool SensiblePlayer::VisitTheShop(const std::vector<Cell>& board) {
  if (game_.wall_clock() < next_shop_look_) return false;
  next_shop_look_ = game_.wall_clock() + kShopLookSeconds;
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  const int top = data.CanBuyItem();
  const bool room = std::any_of(board.begin(), board.end(),
                                [](const Cell& c) { return c.state == State::NO_ITEM; });
  const auto type = static_cast<GameProject::GameDef::MergeItemType>(top);
  if (top < GameProject::GameDef::LV_2 || !room ||
      data.GetPlayerCoins() < data.GetShopItemPrice(type, kScene)) {
    return false;
  }
  bought_in_shop_ = false;
  return TapFirst("GameBottomLayer/shopbt");
}

bool SensiblePlayer::OpenABox(const std::vector<Cell>& board) {
  for (const Cell& cell : board) {
    // The saved board may still call a landed box falling: the player taps what looks like a box.
    if (cell.state >= State::BOX_SHOW_NORMAL && cell.state <= State::BOX_IDLE_SHOP) {
      game_.Tap(cell.position);
      ++touches_;
      return true;
    }
  }
  return false;
}

bool SensiblePlayer::MergeAPair(const std::vector<Cell>& board) {
  std::map<int, const Cell*> first;
  for (const Cell& cell : board) {
    if (!Idle(cell.state) || cell.level >= GameProject::GameDef::kMaxItemLevel) continue;
    auto [it, fresh] = first.try_emplace(cell.level, &cell);
    if (!fresh) {
      game_.Drag(cell.position, it->second->position);
      ++touches_;
      return true;
    }
  }
  return false;
}

bool SensiblePlayer::CallBackAPartner(const std::vector<Cell>& board) {
  std::map<int, int> items;
  for (const Cell& cell : board) {
    if (Idle(cell.state) || cell.state == State::WORK) ++items[cell.level];
  }
  for (const Cell& cell : board) {
    if (cell.state != State::WORK || cell.level >= GameProject::GameDef::kMaxItemLevel) continue;
    if (items[cell.level] < 2) continue;
    game_.Tap(cell.position);
    ++touches_;
    return true;
  }
  return false;
}

bool SensiblePlayer::QuickBuy(const std::vector<Cell>& board) {
  if (game_.wall_clock() < next_quick_buy_) return false;
  const bool room = std::any_of(board.begin(), board.end(),
                                [](const Cell& c) { return c.state == State::NO_ITEM; });
  if (!room) return false;
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (data.GetPlayerCoins() < data.GetShopItemPrice(GameProject::GameDef::LV_1, kScene)) {
    next_quick_buy_ = game_.wall_clock() + kQuickBuyRetrySeconds;
    return false;
  }
  if (!TapFirst("GameBottomLayer/quickbuy")) return false;
  next_quick_buy_ = game_.wall_clock() + 1;
  return true;
}

bool SensiblePlayer::SendToTheMine(const std::vector<Cell>& board) {
  const Cell* best = nullptr;
  for (const Cell& cell : board) {
    if (cell.state == State::IDLE && (best == nullptr || cell.level > best->level)) best = &cell;
  }
  if (best == nullptr) return false;
  const engine::Vec2 screen = game_.options().screen;
  game_.Drag(best->position, {best->position.x, screen.y * 0.8f});
  ++touches_;
  return true;
}

std::string SensiblePlayer::Act() {
  std::string did;
  if (ClosePopup()) {
    did = "popup";
  } else {
    const std::vector<Cell> board = Board();
    if (OpenABox(board)) {
      did = "box";
    } else if (MergeAPair(board)) {
      did = "merge";
    } else if (CallBackAPartner(board)) {
      did = "call back";
    } else if (VisitTheShop(board)) {
      did = "shop";
    } else if (QuickBuy(board)) {
      did = "quick buy";
    } else if (OpenAChest()) {
      did = "chest";
    } else if (TakeTheBoost()) {
      did = "boost";
    } else if (SendToTheMine(board)) {
      did = "to the mine";
    }
  }
  game_.Wait(kThinkSeconds);
  return did;
}

bool SensiblePlayer::PlayUntil(const std::function<bool()>& done, double seconds) {
  const double end = game_.wall_clock() + seconds;
  while (!done()) {
    if (game_.wall_clock() >= end || game_.QuitRequested()) return false;
    Act();
  }
  return true;
}

}  // namespace play_support
