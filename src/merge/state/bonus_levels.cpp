/*
 * Turns the saved bonus text into a list of kind and row id pairs, and back. Parse checks each
 * entry and hands the good ones to Set, Find searches the list from the front, and Format writes
 * it in stored order. Row ids stay text throughout, and the bonus table is consulted only through
 * the caller's rowExists.
 */
#include "merge/state/bonus_levels.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "merge/state/text_fields.h"

namespace GameProject {
namespace {

constexpr int kBoostOffRow = 1044;
constexpr int kFirstLevelRow = 1037;  // level 0 of kind 2; kinds 3 to 8 follow

}  // namespace

const std::string* BonusLevels::Find(GameDef::BonusType kind) const {
  for (const auto& [entryKind, row] : entries_) {
    // The pointer leads into the vector, so a later Set that adds a kind can leave it dangling.
    if (entryKind == kind) return &row;
  }
  return nullptr;
}

void BonusLevels::Set(GameDef::BonusType kind, std::string row) {
  for (auto& [entryKind, entryRow] : entries_) {
    if (entryKind == kind) {
      // Overwriting in place keeps the kind's position, so the saved order stays the same when a
      // bonus changes row.
      entryRow = std::move(row);
      return;
    }
  }
  entries_.emplace_back(kind, std::move(row));
}

std::string BonusLevels::DefaultRow(int kind) {
  if (kind == GameDef::Bonus_1) return std::to_string(kBoostOffRow);
  if (kind >= GameDef::Bonus_2 && kind <= GameDef::Bonus_8) {
    // Kind 5 gives 1037 + 5 - 2 = 1040.
    return std::to_string(kFirstLevelRow + kind - GameDef::Bonus_2);
  }
  return "null";
}

BonusLevels BonusLevels::Parse(std::string_view text,
                               const std::function<bool(std::string_view)>& rowExists) {
  BonusLevels levels;
  if (text.empty()) return levels;
  for (std::string_view entry : SplitText(text, ',')) {
    const std::vector<std::string_view> fields = SplitText(entry, '*');
    int kind = 0;
    // The size test comes first, so fields[0] here and fields[1] below are read only when both
    // exist.
    const bool readable = fields.size() == 2 && engine::ParseInt(fields[0], kind) &&
                          kind >= GameDef::Bonus_1 && kind <= GameDef::Bonus_8;
    if (!readable || !rowExists(fields[1])) {
      engine::LogWarning("The saved bonus \"" + std::string(entry) +
                         "\" names no bonus row; that bonus starts from its first level");
      continue;
    }
    const auto type = static_cast<GameDef::BonusType>(kind);
    if (levels.Find(type) != nullptr) {
      engine::LogWarning("The saved bonuses hold kind " + std::to_string(kind) +
                         " twice; the first is kept");
      continue;
    }
    levels.Set(type, std::string(fields[1]));
  }
  return levels;
}

std::string BonusLevels::Format() const {
  std::string text;
  for (const auto& [kind, row] : entries_) {
    if (!text.empty()) text += ',';
    text += std::to_string(static_cast<int>(kind)) + '*' + row;
  }
  return text;
}

}  // namespace GameProject
