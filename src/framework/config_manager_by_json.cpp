/*
 * Parses a JSON list into a table that keeps list order in a vector and finds keys through a map
 * of positions. Loading runs inside the constructor, so a fault leaves no loader behind, only the
 * exception with a copy of the entries read so far.
 */
#include "framework/config_manager_by_json.h"

#include <nlohmann/json.hpp>

#include "framework/platform_services.h"

namespace GameFrameWork {

bool KeyValueTable::Add(std::string key, std::string value) {
  if (index_.contains(key)) return false;
  // The position is taken before the push, and the key is copied here because the next line moves
  // it away.
  index_.emplace(key, entries_.size());
  entries_.push_back({std::move(key), std::move(value)});
  return true;
}

// The pointer leads into the vector, so a later Add may invalidate it.
const std::string* KeyValueTable::Find(std::string_view key) const {
  const auto found = index_.find(key);
  return found == index_.end() ? nullptr : &entries_[found->second].Value;
}

ConfigManagerByJson::ConfigManagerByJson(std::string_view jsonPath) {
  InitAndAnalysisJson(jsonPath);
}

void ConfigManagerByJson::InitAndAnalysisJson(std::string_view jsonPath) {
  if (jsonPath.empty()) return;
  const auto fail = [&] {
    throw JsonAnlysisException(
        "GameFrameWork.ConfigManagerByJson/InitAndAnalysisJson()/Json Analysis Exception ! "
        "Parameter jsonPath=" +
            std::string(jsonPath),
        _dataStr);
  };
  const std::optional<std::string> text = LoadTextResource(jsonPath);
  if (!text) fail();
  // With exceptions switched off, bad syntax yields a discarded value, which the next check turns
  // into the same failure as a wrong shape.
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) fail();
  const auto list = root.find("ConfigInfo");
  if (list == root.end() || !list->is_array()) fail();
  for (const nlohmann::json& node : *list) {
    if (!node.is_object()) fail();
    const auto key = node.find("Key");
    const auto value = node.find("Value");
    if (key == node.end() || !key->is_string() || value == node.end() || !value->is_string()) {
      fail();
    }
    if (!_dataStr.Add(key->get<std::string>(), value->get<std::string>())) fail();
  }
}

}  // namespace GameFrameWork
