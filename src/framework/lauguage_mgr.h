#pragma once
// The text table: every text shown to the player, by text id, in one language, loaded once per
// run from the key-value list "JsonConfig/LauguageJSONConfig_En". Main thread only.
#include <string>
#include <string_view>

#include "framework/config_manager_by_json.h"

namespace GameFrameWork {

class LauguageMgr {
 public:
  // Made and loaded on first use. A missing or malformed list is logged as an error and leaves
  // the texts read before the fault.
  static LauguageMgr& GetInstance();
  LauguageMgr();

  // The text of an id; the empty text when the id is empty, unknown or has an empty text (the
  // last two are logged).
  std::string ShowText(std::string_view lauguageID) const;

 private:
  KeyValueTable _DicLauguageCache;
};

}  // namespace GameFrameWork
