#include "sensible_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string_view>

#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_global_data.h"
#include "platform_sdk/services/my_sdk_tool.h"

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
// The exit dialog first: it paints above every other popup, the offline reward that a return
// brings among them.
const PopupButtons kPopupButtons[] = {
    {"ExitLayer", {"nobt"}},
    {"OffLineRewardLayer", {"videobt", "getbt"}},  // doubled by a free video
    {"RoleDetialLayer", {"okbt"}},
    {"LevelUpLayer", {"okbt"}},
    {"GameboxLayer", {"getbt"}},
    {"AskChestOpenLayer", {}},  // free or by a video; for gems only with gems to spare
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
// How long the player waits for the bin's question, and then before it tries the bin again.
constexpr double kBinAnswerSeconds = 2;
constexpr double kBinRetrySeconds = 60;
// How often the player looks for a chest, the boost or a shop visit.
constexpr double kChestLookSeconds = 3;
constexpr double kBoostLookSeconds = 20;
constexpr double kShopLookSeconds = 15;
// What the gold chest's question asks in gems.
constexpr int kGoldChestGems = 10;
// The bonus kinds in the order the player prefers them when two steps cost the same: a cell
// first, then what raises the coins, then boxes and chests.
constexpr GameProject::GameDef::BonusType kBonusPreference[] = {
    GameProject::GameDef::Bonus_5, GameProject::GameDef::Bonus_6, GameProject::GameDef::Bonus_4,
    GameProject::GameDef::Bonus_2, GameProject::GameDef::Bonus_3, GameProject::GameDef::Bonus_7,
    GameProject::GameDef::Bonus_8};
constexpr int kTopBonusLevel = 5;
// Workers bought in one visit of the shop at most, while there is room and money.
constexpr int kShopBuysAVisit = 6;
// How long the player waits for the shop's rows to show.
constexpr double kShopRowsSeconds = 3;
// The tutorial opens the bonus list at this step.
constexpr int kBonusStep = 20;
// How far from the middle of the bonus list a row's button is still inside the list's window.
constexpr float kBonusListReach = 500;

// Coins a second of the workers at work, without the boost.
double WorkingOutput(const std::vector<SensiblePlayer::Cell>& board) {
  double sum = 0;
  for (const SensiblePlayer::Cell& cell : board) {
    if (cell.state != State::WORK || !GameProject::GameDef::IsItemLevel(cell.level)) continue;
    sum += MergeGlobalData::GetInstance().GetVideoBounsDragonOutPut(
        kScene, static_cast<GameProject::GameDef::MergeItemType>(cell.level));
  }
  return sum;
}

bool Idle(State s) { return s == State::IDLE || s == State::IDLE_SHOW; }

int FreeCells(const std::vector<SensiblePlayer::Cell>& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(),
                                        [](const auto& c) { return c.state == State::NO_ITEM; }));
}

// Workers of a level on the board, idle or at work.
int WorkersOf(const std::vector<SensiblePlayer::Cell>& board, int level) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [level](const auto& c) {
    return c.level == level && (Idle(c.state) || c.state == State::WORK);
  }));
}

// Whether a worker of `level` may go on the board: any while two cells or more are free; on the
// last free cell only one that finds a partner there, so that a box still has a place to fall.
bool WorthTheLastCell(const std::vector<SensiblePlayer::Cell>& board, int level) {
  return FreeCells(board) > 1 || WorkersOf(board, level) > 0;
}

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

bool SensiblePlayer::VideoReady() {
  using GameProject::MySdkTool;
  MySdkTool* sdk = MySdkTool::GetInstance();
  return sdk != nullptr && sdk->IfHaveVideoWithPlace(MySdkTool::VIDEO_PLACE_INDEX::Def) == 1;
}

bool SensiblePlayer::ClosePopup() {
  for (const PopupButtons& popup : kPopupButtons) {
    if (game_.Find(popup.form).empty()) {
      if (std::string_view(popup.form) == "AskChestOpenLayer") chest_counted_ = false;
      continue;
    }
    if (!MergeGlobalData::GetInstance().CanClick) return true;  // still opening or closing
    if (std::string(popup.form) == "AskChestOpenLayer") {
      AnswerTheChest();
      return true;
    }
    if (std::string(popup.form) == "RemoveItemTipLayer" && throwing_away_) {
      // The player dropped the worker on the bin itself: it means it.
      throwing_away_ = false;
      if (TapFirst("RemoveItemTipLayer/okbt")) ++workers_thrown_away_;
      return true;
    }
    // With no video to be had the video button only shows its tip: the player, having seen it,
    // takes the popup's other answer, and the video button only when there is none.
    const bool noVideo = !VideoReady();
    bool tapped = false;
    for (const char* button : popup.buttons) {
      if (noVideo && std::string_view(button) == "videobt") continue;
      if ((tapped = TapFirst(std::string(popup.form) + "/" + button))) break;
    }
    if (!tapped && noVideo) TapFirst(std::string(popup.form) + "/videobt");
    return true;
  }
  // The shop last: the popups above open over it.
  if (!game_.Find("ShopLayer").empty()) {
    if (MergeGlobalData::GetInstance().CanClick && !BuyInTheShop()) TapFirst("ShopLayer/closebt");
    return true;
  }
  return false;  // what the player sees is the board, whatever the screen-in-front index says
}

bool SensiblePlayer::AnswerTheChest() {
  // The gold chest shows its price in gems; the others open free or by a video.
  const bool costsGems = !game_.Find("AskChestOpenLayer/droot").empty();
  // A chest opened by a video shows the video's icon on its button.
  const bool byVideo = !game_.Find("AskChestOpenLayer/okbt/icon").empty();
  bool open = !byVideo || VideoReady();
  if (costsGems) {
    const int gems = MergeGlobalData::GetInstance().GetPlayDiamond();
    const int next = buy_bonuses ? NextBonusPrice() : -1;
    const int spare = next < 0 ? gems : gems - next;
    open = gems >= kGoldChestGems && spare >= kGoldChestGems;
  }
  const std::vector<drive::FoundNode> icon = game_.Find("AskChestOpenLayer/boxIcon");
  const std::string sprite = icon.empty() ? "" : icon.front().sprite.value_or("");
  if (!TapFirst(open ? "AskChestOpenLayer/okbt" : "AskChestOpenLayer/cancelbt")) return false;
  if (open && costsGems) ++gold_chests_bought_;
  if (open && !costsGems && !chest_counted_) {
    chest_counted_ = true;  // a video's chest is asked again while its video plays
    // The question shows the chest's picture: "chest_lv" and its kind, 1 to 4.
    const char kind = sprite.empty() ? '0' : sprite.back();
    if (kind == '1') ++wooden_chests_;
    if (kind == '2') ++silver_chests_;
    if (kind == '4') ++diamond_chests_;
  }
  return true;
}

int SensiblePlayer::NextBonusPrice() const {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (data.GetBonusLevel(GameProject::GameDef::Bonus_5) < kTopBonusLevel) {
    return data.GetBonusPrice(GameProject::GameDef::Bonus_5);
  }
  int cheapest = -1;
  for (GameProject::GameDef::BonusType kind : kBonusPreference) {
    if (data.GetBonusLevel(kind) >= kTopBonusLevel) continue;
    const int price = data.GetBonusPrice(kind);
    if (cheapest < 0 || price < cheapest) cheapest = price;
  }
  return cheapest;
}

int SensiblePlayer::WantedBonus() const {
  const MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (!buy_bonuses || data.GetNewPlayerGuide() < kBonusStep) return 0;
  for (GameProject::GameDef::BonusType kind : kBonusPreference) {
    if (data.GetBonusLevel(kind) < kTopBonusLevel && data.GetBonusPrice(kind) == 0) return kind;
  }
  // A place on the board first, saving for it: every other bonus works through what stands there.
  if (data.GetBonusLevel(GameProject::GameDef::Bonus_5) < kTopBonusLevel) {
    return data.GetPlayDiamond() >= data.GetBonusPrice(GameProject::GameDef::Bonus_5)
               ? GameProject::GameDef::Bonus_5
               : 0;
  }
  const int price = NextBonusPrice();
  if (price < 0 || data.GetPlayDiamond() < price) return 0;
  for (GameProject::GameDef::BonusType kind : kBonusPreference) {
    if (data.GetBonusLevel(kind) < kTopBonusLevel && data.GetBonusPrice(kind) == price) return kind;
  }
  return 0;
}

bool SensiblePlayer::BuyABonus(int kind) {
  if (!TapFirst("ShopLayer/bonusbt")) return false;
  game_.Wait(0.5);
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  const auto type = static_cast<GameProject::GameDef::BonusType>(kind);
  const std::string button = "ShopLayer/bounsscroll/item_" + std::to_string(kind) + "/AddItem";
  bool bought = false;
  for (int attempt = 0; attempt < 6 && !bought; ++attempt) {
    const std::vector<drive::FoundNode> list = game_.Find("ShopLayer/bounsscroll");
    if (list.empty()) break;
    const engine::Vec2 middle = list.front().position;
    const std::vector<drive::FoundNode> row = game_.Find(button);
    if (!row.empty() && std::abs(row.front().position.y - middle.y) < kBonusListReach) {
      BonusBought step;
      const std::vector<Cell> board = Board();
      step.clock = game_.wall_clock();
      step.kind = kind;
      step.gems = data.GetBonusPrice(type);
      step.workingBefore = WorkingOutput(board);
      step.boardOutput = data.GetMapAllItemOutput(kScene);
      const int level = data.GetBonusLevel(type);
      step.curBefore = data.GetBonusCur(type);
      game_.Tap(row.front().position);
      ++touches_;
      bought = data.GetBonusLevel(type) > level;
      if (bought) {
        step.level = data.GetBonusLevel(type);
        step.curAfter = data.GetBonusCur(type);
        step.workingAfter = WorkingOutput(board);
        bonuses_bought_.push_back(step);
      }
      break;
    }
    // Rows not made yet lie below the window; a row outside it is scrolled towards the middle
    // (the list glides on after the finger, about as far again).
    const float by = row.empty()
                         ? (attempt < 3 ? 300.0f : -300.0f)
                         : std::clamp((middle.y - row.front().position.y) / 2, -300.0f, 300.0f);
    game_.Drag(middle, middle + engine::Vec2{0, by});
    ++touches_;
    game_.Wait(0.8);
  }
  TapFirst("ShopLayer/itembt");
  game_.Wait(0.3);
  return bought;
}

bool SensiblePlayer::BuyInTheShop() {
  if (const int kind = WantedBonus(); kind != 0 && BuyABonus(kind)) return true;
  if (bought_in_shop_ >= kShopBuysAVisit) return false;
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (data.GetNullItemTile() == 0) return false;
  const std::vector<Cell> board = Board();
  // The best worker the shop sells, or the one below it once the best has grown too dear.
  const int top = data.CanBuyItem();
  for (int level = top; level >= std::max<int>(GameProject::GameDef::LV_1, top - 1); --level) {
    const auto type = static_cast<GameProject::GameDef::MergeItemType>(level);
    if (data.GetPlayerCoins() < data.GetShopItemPrice(type, kScene)) continue;
    if (!board.empty() && !WorthTheLastCell(board, level)) continue;
    const std::vector<drive::FoundNode> row =
        game_.Find("ShopLayer/item_" + std::to_string(level) + "/AddItem");
    if (row.empty()) continue;
    // The rows grow in after the shop opens; the player waits for them a little.
    if (!std::isfinite(row.front().position.x) || !std::isfinite(row.front().position.y)) {
      return game_.wall_clock() < shop_opened_ + kShopRowsSeconds;
    }
    const int before = data.GetShopItemBuyCount(type, kScene);
    game_.Tap(row.front().position);
    ++touches_;
    if (data.GetShopItemBuyCount(type, kScene) == before) return false;
    ++bought_in_shop_;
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
  const bool room =
      FreeCells(board) > 0 && (WorthTheLastCell(board, top) || WorthTheLastCell(board, top - 1));
  const auto type = static_cast<GameProject::GameDef::MergeItemType>(top);
  const bool worker = top >= GameProject::GameDef::LV_2 && room &&
                      data.GetPlayerCoins() >= data.GetShopItemPrice(type, kScene);
  if (!worker && WantedBonus() == 0) return false;
  bought_in_shop_ = 0;
  shop_opened_ = game_.wall_clock();
  return TapFirst("GameBottomLayer/shopbt");
}

bool SensiblePlayer::OpenABox(const std::vector<Cell>& board) {
  for (const Cell& cell : board) {
    // The board is saved when a box is placed, not when it falls or lands: the saved board may
    // still call a landed box falling, or a shop box that fell hidden. The player taps what looks
    // like a box; a tap on one still hidden does nothing.
    if (cell.state >= State::BOX_PRE_SHOP && cell.state <= State::BOX_IDLE_SHOP) {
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
  if (FreeCells(board) == 0 || !WorthTheLastCell(board, GameProject::GameDef::LV_1)) return false;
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

bool SensiblePlayer::ThrowAwayALoneWorker(const std::vector<Cell>& board) {
  // Only a board that is full of workers of which no two pair is stuck; the tutorial has its own
  // use of the bin.
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  if (throwing_away_ && game_.wall_clock() > bin_dropped_ + kBinAnswerSeconds) {
    // The drop on the bin asked nothing: the player tries again a while later.
    throwing_away_ = false;
    next_bin_try_ = game_.wall_clock() + kBinRetrySeconds;
    if (bin_refusals_++ == 0) {
      std::fprintf(stderr, "the bin asked nothing; screen-in-front index %d\n",
                   static_cast<int>(data.CurLayerIndex));
    }
  }
  if (data.IfNewPlayerGuide || throwing_away_ || game_.wall_clock() < next_bin_try_) return false;
  const Cell* lowest = nullptr;
  for (const Cell& cell : board) {
    if (cell.state == State::TILE_LOCK) continue;
    if (cell.state == State::NO_ITEM) return false;
    if (!Idle(cell.state) && cell.state != State::WORK) return false;  // a box still to open
    if (cell.level >= GameProject::GameDef::kMaxItemLevel) continue;
    if (WorkersOf(board, cell.level) > 1) return false;
    if (lowest == nullptr || cell.level < lowest->level) lowest = &cell;
  }
  if (lowest == nullptr) return false;
  if (lowest->state == State::WORK) {  // called back first, thrown away at the next look
    game_.Tap(lowest->position);
    ++touches_;
    return true;
  }
  const std::vector<drive::FoundNode> bin = game_.Find("Gamemainlayer/removebt");
  if (bin.empty()) return false;
  game_.Drag(lowest->position, bin.front().position);
  ++touches_;
  throwing_away_ = true;
  bin_dropped_ = game_.wall_clock();
  return true;
}

void SensiblePlayer::NoteBusy() { last_busy_ = game_.wall_clock(); }

std::string SensiblePlayer::Act() {
  if (last_busy_ < 0) NoteBusy();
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
    } else if (ThrowAwayALoneWorker(board)) {
      did = "bin";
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
  if (!did.empty() && did != "popup") {
    NoteBusy();
  } else {
    longest_idle_ = std::max(longest_idle_, game_.wall_clock() - last_busy_);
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
