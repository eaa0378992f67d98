#pragma once
// The shop's price book of one merge scene: per worker level the current price and how often it
// was bought, kept in the order the entries were first made. Saved as entries joined by ",",
// each "level*count*mantissa*unit", the unit as its own character ("@" for a plain price).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "merge/state/merge_coin.h"

namespace GameProject {

struct ShopItemDataKV {
  int count = 1;   // 1 when the entry is made, +1 per purchase
  MergeCoin coin;  // the current price

  ShopItemDataKV() = default;
  ShopItemDataKV(int buyCount, float num, char16_t unit) : count(buyCount), coin(num, unit) {}
};

class PriceBook {
 public:
  // The entry of a level, or nullptr.
  ShopItemDataKV* Find(int level);
  const ShopItemDataKV* Find(int level) const;
  // Adds an entry at the end; the level must not have one.
  ShopItemDataKV& Add(int level, ShopItemDataKV entry);
  bool empty() const { return entries_.empty(); }
  const std::vector<std::pair<int, ShopItemDataKV>>& entries() const { return entries_; }

  // Every entry that reads as a level 1 to 20, a count of 1 or more, a finite price and a unit;
  // the others are logged and left out, as is a second entry of one level.
  static PriceBook Parse(std::string_view text);
  std::string Format() const;

 private:
  std::vector<std::pair<int, ShopItemDataKV>> entries_;
};

// The single character of a unit as saved, or nothing when the text is not one unit.
std::optional<char16_t> ReadUnit(std::string_view text);

}  // namespace GameProject
