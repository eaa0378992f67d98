/*
 * Turns the price book into its saved text and back, and looks entries up by level. Parse checks
 * each entry as a whole, reads its unit through ReadUnit and stores it through Add; Format writes
 * the same four fields in the same order, so a change to one needs the same change in the other.
 */
#include "merge/state/price_book.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "merge/state/game_def.h"
#include "merge/state/text_fields.h"

namespace GameProject {
namespace {

constexpr std::size_t kEntryFields = 4;

}  // namespace

std::optional<char16_t> ReadUnit(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned code = 0;
  if (text.size() == 1 && byte(0) < 0x80) {
    code = byte(0);
  } else if (text.size() == 2 && (byte(0) & 0xE0) == 0xC0 && (byte(1) & 0xC0) == 0x80) {
    // Joins the payload bits of a two-byte UTF-8 character: 0xC3 0xA9 gives (3 << 6) | 0x29 = 233.
    code = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  } else if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 &&
             (byte(2) & 0xC0) == 0x80) {
    // Three bytes give at most 0xFFFF, so the cast to char16_t below loses nothing.
    code = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  } else {
    return std::nullopt;
  }
  if (code < MergeCoin::kNoUnit) return std::nullopt;
  return static_cast<char16_t>(code);
}

ShopItemDataKV* PriceBook::Find(int level) {
  for (auto& [entryLevel, entry] : entries_) {
    if (entryLevel == level) return &entry;
  }
  return nullptr;
}

const ShopItemDataKV* PriceBook::Find(int level) const {
  return const_cast<PriceBook*>(this)->Find(level);
}

// The returned reference, like a pointer from Find, holds only until the next Add, which may move
// the vector's storage.
ShopItemDataKV& PriceBook::Add(int level, ShopItemDataKV entry) {
  return entries_.emplace_back(level, entry).second;
}

PriceBook PriceBook::Parse(std::string_view text) {
  PriceBook book;
  if (text.empty()) return book;
  for (std::string_view entryText : SplitText(text, ',')) {
    const std::vector<std::string_view> fields = SplitText(entryText, '*');
    int level = 0;
    int count = 0;
    float num = 0;
    std::optional<char16_t> unit;
    // The field count is tested first so that fields[0] to fields[3] exist, and a true result
    // means that unit holds a value to dereference below. NaN has to be caught here, because num <
    // 0 is false for it.
    const bool readable = fields.size() == kEntryFields && engine::ParseInt(fields[0], level) &&
                          engine::ParseInt(fields[1], count) &&
                          engine::ParseFloat(fields[2], num) && std::isfinite(num) &&
                          (unit = ReadUnit(fields[3])).has_value();
    if (!readable || !GameDef::IsItemLevel(level) || count < 1 || num < 0) {
      engine::LogWarning("The saved shop price \"" + std::string(entryText) +
                         "\" is unreadable; that level starts from its first price");
      continue;
    }
    // Add does not look for duplicates itself, so its precondition is kept here.
    if (book.Find(level) != nullptr) {
      engine::LogWarning("The saved shop prices hold level " + std::to_string(level) +
                         " twice; the first is kept");
      continue;
    }
    book.Add(level, ShopItemDataKV(count, num, *unit));
  }
  return book;
}

std::string PriceBook::Format() const {
  std::string text;
  for (const auto& [level, entry] : entries_) {
    if (!text.empty()) text += ',';
    text += std::to_string(level) + '*' + std::to_string(entry.count) + '*' +
            NumberText(entry.coin.GetPriceNum()) + '*' + UnitText(entry.coin.GetPriceUnit());
  }
  return text;
}

}  // namespace GameProject
