/*
 * Lays the texts found in a JSON object over the default settings, using a table that pairs each
 * key with its field.
 */
#include "platform_sdk/bridge/bridge_settings.h"

#include <nlohmann/json.hpp>

namespace QuillonGame::Tools {

BridgeSettings ReadBridgeSettings(const nlohmann::json& object) {
  BridgeSettings settings;
  const struct {
    const char* key;
    std::string BridgeSettings::*field;
  } keys[] = {
      {"plugin_class", &BridgeSettings::plugin_class},
      {"activity_class", &BridgeSettings::activity_class},
      {"social_page_url", &BridgeSettings::social_page_url},
      {"feedback_email", &BridgeSettings::feedback_email},
  };
  for (const auto& k : keys) {
    // A missing key is no error; a null or a number makes get throw before anything is returned.
    if (object.contains(k.key)) settings.*k.field = object.at(k.key).get<std::string>();
  }
  return settings;
}

}  // namespace QuillonGame::Tools
