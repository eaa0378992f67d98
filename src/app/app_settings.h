#pragma once
// The game's settings file: the package identifier, the plug-in's class and the publisher's
// addresses, the save file's scrambling key and the ad units. It lies in the package's text
// resources; every value in it is fictitious.
#include <optional>
#include <string>
#include <vector>

#include "platform_sdk/bridge/bridge_settings.h"

namespace GameProject {

struct AppSettings {
  static constexpr const char* kResource = "Settings/GameSettings";

  std::string package_identifier;
  std::string save_scramble_key;
  QuillonGame::Tools::BridgeSettings bridge;
  std::vector<std::string> banner_units;
  std::vector<std::string> interstitial_units;
  std::vector<std::string> rewarded_video_units;
};

// Reads the settings from the text of the file; nothing, with a reason, when it is not usable.
std::optional<AppSettings> ReadAppSettings(const std::string& text, std::string& error);

}  // namespace GameProject
