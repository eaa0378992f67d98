/*
 * Parses the settings text, copies the known fields into an AppSettings and checks the scrambling
 * key last. Absent text fields and ad unit lists become empty, and an absent bridge section keeps
 * its defaults. A refusal returns nothing and fills error; success leaves error as it was.
 */
#include "app/app_settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace GameProject {
namespace {

constexpr std::size_t kScrambleKeyLength = 7;

bool IsScrambleKey(const std::string& key) {
  return key.size() == kScrambleKeyLength &&
         std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::optional<AppSettings> ReadAppSettings(const std::string& text, std::string& error) {
  // With exceptions turned off, malformed text gives a discarded value. That is no object either,
  // so the one test below catches both bad syntax and a document such as a list.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    error = "the settings are not a JSON object";
    return std::nullopt;
  }
  // A field that is present with the wrong type, such as a number for package_identifier, throws
  // instead of taking its default; the handler turns that into a reason.
  try {
    AppSettings settings;
    settings.package_identifier = doc.value("package_identifier", "");
    settings.save_scramble_key = doc.value("save_scramble_key", "");
    if (doc.contains("bridge")) {
      settings.bridge = QuillonGame::Tools::ReadBridgeSettings(doc.at("bridge"));
    }
    if (doc.contains("ad_units")) {
      const nlohmann::json& units = doc.at("ad_units");
      settings.banner_units = units.value("banner", std::vector<std::string>{});
      settings.interstitial_units = units.value("interstitial", std::vector<std::string>{});
      settings.rewarded_video_units = units.value("rewarded_video", std::vector<std::string>{});
    }
    if (!IsScrambleKey(settings.save_scramble_key)) {
      error = "the save file's scrambling key must be seven lower-case letters";
      return std::nullopt;
    }
    return settings;
  } catch (const nlohmann::json::exception& e) {
    error = std::string("the settings do not read: ") + e.what();
    return std::nullopt;
  }
}

}  // namespace GameProject
