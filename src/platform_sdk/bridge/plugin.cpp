/*
 * Turns plug-in arguments into JSON, and a whole call into one line of text.
 */
#include "platform_sdk/bridge/plugin.h"

#include <nlohmann/json.hpp>

namespace QuillonGame::Tools {

nlohmann::json ToJson(const PluginValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

std::string DescribeCall(std::string_view method, std::span<const PluginValue> args) {
  std::string text(method);
  text += '(';
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    // With the replace handler a text of broken UTF-8 is still written; the default one would
    // throw.
    text += ToJson(args[i]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  text += ')';
  return text;
}

}  // namespace QuillonGame::Tools
