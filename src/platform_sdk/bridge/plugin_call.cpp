/*
 * Carries a call to the plug-in's class and supplies the error guard and the array reader that go
 * with it. A missing class handle becomes a PluginError, which Guarded can turn into a log line.
 */
#include "platform_sdk/bridge/plugin_call.h"

#include <exception>

#include "engine/core/log.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"

namespace QuillonGame::Tools {

PluginResult CallPlugin(std::string_view method, ResultKind kind,
                        std::span<const PluginValue> args) {
  PluginClass* plugin_class = QuillonIAPSDK::getPluginClass();
  if (!plugin_class) {
    throw PluginError("no plug-in: cannot call " + std::string(method) +
                      " without the plug-in's class handle");
  }
  return plugin_class->CallStatic(method, kind, args);
}

void Guarded(std::string_view name, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    engine::LogInfo("Error when QuillonIAPSDK." + std::string(name) + ":" + e.what());
  } catch (...) {
    engine::LogInfo("Error when QuillonIAPSDK." + std::string(name) + ":unknown error");
  }
}

TextArray Texts(const char* const* texts, int count) {
  TextArray array;
  if (!texts || count <= 0) return array;
  array.reserve(static_cast<size_t>(count));
  // A null entry still takes its place, so index i means the same in the result as in the input.
  for (int i = 0; i < count; ++i) array.emplace_back(texts[i] ? texts[i] : "");
  return array;
}

}  // namespace QuillonGame::Tools
