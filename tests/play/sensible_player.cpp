#include "sensible_player.h"

#include <algorithm>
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

// The button that closes each popup the way a player who takes what is free would, the popups
// that open over all others first.
struct PopupButton {
  const char* form;
  const char* button;
};
constexpr PopupButton kPopupButtons[] = {
    {"OffLineRewardLayer", "getbt"}, {"ExitLayer", "nobt"},
    {"RoleDetialLayer", "okbt"},     {"LevelUpLayer", "okbt"},
    {"GameboxLayer", "getbt"},       {"AskChestOpenLayer", "cancelbt"},
    {"StarterPackLayer", "nobt"},    {"AdvancePackLayer", "nobt"},
    {"NomoreGemsLayer", "nobt"},     {"RemoveItemTipLayer", "cancelbt"},
    {"BoostLayer", "closebt"},       {"ShopLayer", "closebt"},
    {"StoreLayer", "closebt"},       {"MinerListLayer", "closebt"},
    {"SetLayer", "closebt"},
};

bool Idle(State s) { return s == State::IDLE || s == State::IDLE_SHOW; }

}  // namespace

std::vector<SensiblePlayer::Cell> SensiblePlayer::Board() const {
  std::vector<Cell> cells;
  const std::vector<drive::FoundNode> stages = game_.Find("mergeroot/Stage");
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
  for (const PopupButton& popup : kPopupButtons) {
    if (game_.Find(popup.form).empty()) continue;
    if (!MergeGlobalData::GetInstance().CanClick) return true;  // still opening or closing
    TapFirst(std::string(popup.form) + "/" + popup.button);
    return true;
  }
  return MergeGlobalData::GetInstance().CurLayerIndex != GameProject::GameUIDef::MAIN;
}

bool SensiblePlayer::OpenABox(const std::vector<Cell>& board) {
  for (const Cell& cell : board) {
    if (cell.state == State::BOX_IDLE || cell.state == State::BOX_IDLE_SHOP) {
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
    } else if (QuickBuy(board)) {
      did = "quick buy";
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
