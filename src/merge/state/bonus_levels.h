#pragma once
// Which row of the bonus table each bonus kind stands on, kept in the order the kinds were first
// set. Saved as entries joined by ",", each the kind and its row id joined by "*".
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "merge/state/game_def.h"

namespace GameProject {

class BonusLevels {
 public:
  // The row of a kind, or nullptr when it was never set.
  const std::string* Find(GameDef::BonusType kind) const;
  void Set(GameDef::BonusType kind, std::string row);
  bool empty() const { return entries_.empty(); }

  // The row a kind stands on before it was ever set: "1044" (no boost) for the boost and "1037"
  // to "1043" for kinds 2 to 8; "null" for anything else.
  static std::string DefaultRow(int kind);

  // Every entry of a kind 1 to 8 whose row `rowExists`; the others are logged and left out, as
  // is a second entry of one kind.
  static BonusLevels Parse(std::string_view text,
                           const std::function<bool(std::string_view)>& rowExists);
  std::string Format() const;

 private:
  std::vector<std::pair<GameDef::BonusType, std::string>> entries_;
};

}  // namespace GameProject
