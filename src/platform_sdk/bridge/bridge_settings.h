#pragma once
// The bridge's settings. The defaults are plainly fictitious; the game's settings file gives the
// values the publisher supplies with the plug-in.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace QuillonGame::Tools {

struct BridgeSettings {
  // The plug-in's class: a dotted package path followed by the class name AdPlugIn.
  std::string plugin_class = "com.example.orebright.plugin.AdPlugIn";
  // The host activity class of the publisher's sample project.
  std::string activity_class = "com.example.orebright.plugin.SampleActivity";
  // The publisher's social page, opened by twitterFollow.
  std::string social_page_url = "https://social.example.com/orebright";
  // The publisher's feedback address.
  std::string feedback_email = "feedback@orebright.example.com";
};

// Takes the keys present in a JSON object ("plugin_class", "activity_class", "social_page_url",
// "feedback_email"); the others keep their defaults. Throws nlohmann::json::exception for a
// value that is not a text.
BridgeSettings ReadBridgeSettings(const nlohmann::json& object);

}  // namespace QuillonGame::Tools
