/*
 * Gives the screens' service object its default behaviour. The constructor fills each hook with a
 * small function that reaches the audio manager, the analytics services or the log, or does
 * nothing, and a hook stays in force until its setter replaces it.
 */
#include "screens/screen_services.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/run_scope.h"
#include "framework/single.h"
#include "platform_sdk/bridge/plugin.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"
#include "platform_sdk/services/my_sdk_tool.h"

namespace GameProject {

ScreenServices& ScreenServices::GetInstance() {
  return GameFrameWork::RunInstance<ScreenServices>();
}

ScreenServices::ScreenServices()
    : playSound_([](std::string_view clip) {
        // Looked up at each call, so constructing this object does not touch the audio manager.
        GameFrameWork::Single<GameFrameWork::ABAudioManagerDepend>::m_Instance().AddSound(clip, 1);
      }),
      quit_([] { engine::LogError("The application cannot quit: the host installed no quit"); }),
      stop_([](std::string_view reason) {
        engine::LogError("The application cannot stop (" + std::string(reason) +
                         "): the host installed no stop");
      }),
      pauseScene_([](bool) {}),
      resumeScene_([] {}),
      event_([](std::string_view name, const std::vector<std::string>& properties,
                const std::vector<std::string>& values) {
        MySdkTool* sdk = MySdkTool::GetInstance();
        // With no services manager the event is dropped silently.
        if (sdk == nullptr) return;
        // An event without properties travels as the empty text, not as an empty object.
        if (properties.empty() && values.empty()) {
          sdk->MyTGAEvent(name);
        } else {
          sdk->MyTGAEvent(name, properties, values);
        }
      }),
      addProperty_([](std::string_view name, int by) {
        // The change travels as a JSON object with one entry, the name mapped to the amount. A
        // bridge error is logged and goes no further, so it cannot interrupt the screen that
        // reported the property.
        try {
          QuillonGame::Tools::QuillonIAPSDK::addTGAUserProperties(
              nlohmann::json{{std::string(name), by}}.dump());
        } catch (const QuillonGame::Tools::PluginError& e) {
          engine::LogInfo(std::string("Error when QuillonIAPSDK.addTGAUserProperties:") + e.what());
        }
      }) {}

}  // namespace GameProject
