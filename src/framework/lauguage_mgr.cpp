/*
 * Loads the text list when constructed and answers lookups from that cached table. Lookups never
 * throw for an unknown id; they return an empty text.
 */
#include "framework/lauguage_mgr.h"

#include "engine/core/log.h"
#include "framework/run_scope.h"

namespace GameFrameWork {
namespace {

constexpr std::string_view kLanguageList = "JsonConfig/LauguageJSONConfig_En";

}  // namespace

LauguageMgr& LauguageMgr::GetInstance() { return RunInstance<LauguageMgr>(); }

LauguageMgr::LauguageMgr() {
  try {
    ConfigManagerByJson loader(kLanguageList);
    _DicLauguageCache = loader.dataStr();
  } catch (const JsonAnlysisException& e) {
    engine::LogError(e.what());
    // The exception carries the entries read before the fault; keeping them lets those ids still
    // resolve.
    _DicLauguageCache = e.loaded();
  }
}

std::string LauguageMgr::ShowText(std::string_view lauguageID) const {
  // An empty id returns here, before the log line below.
  if (lauguageID.empty()) return {};
  if (!_DicLauguageCache.empty()) {
    const std::string* text = _DicLauguageCache.Find(lauguageID);
    // An entry with an empty text is treated like an unknown id and falls through to the log.
    if (text != nullptr && !text->empty()) return *text;
  }
  engine::LogInfo("GameFrameWork.LauguageMgr/ShowText()/ Query is Null!  Parameter lauguageID: " +
                  std::string(lauguageID));
  return {};
}

}  // namespace GameFrameWork
