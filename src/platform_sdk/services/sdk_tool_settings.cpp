/*
 * Setting assigns into the same run-scoped object that the getter returns, so references taken
 * earlier see the new values.
 */
#include "platform_sdk/services/sdk_tool_settings.h"

#include "framework/run_scope.h"

namespace GameProject {

const SdkToolSettings& GetSdkToolSettings() {
  return GameFrameWork::RunInstance<SdkToolSettings>();
}

void SetSdkToolSettings(SdkToolSettings settings) {
  GameFrameWork::RunInstance<SdkToolSettings>() = std::move(settings);
}

}  // namespace GameProject
