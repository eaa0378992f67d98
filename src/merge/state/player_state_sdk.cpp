/*
 * Passes analytics and reminders on by two routes. Events go to a sender kept in the run's Hooks
 * instance, which SetTGAEventSender has to fill first; user properties and notifications go
 * straight to the plug-in through Guarded.
 */
#include "merge/state/player_state_sdk.h"

#include "engine/core/log.h"
#include "framework/run_scope.h"
#include "platform_sdk/bridge/plugin.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"

namespace GameProject::PlayerStateSdk {
namespace {

struct Hooks {
  TGAEventSender sender;
};

// Runs the call at once, so the callers' lambdas may capture their arguments by reference. Only
// PluginError is caught and logged; another exception type still reaches the caller.
template <class Call>
void Guarded(std::string_view name, Call call) {
  try {
    call();
  } catch (const QuillonGame::Tools::PluginError& e) {
    engine::LogInfo("Error when QuillonIAPSDK." + std::string(name) + ":" + e.what());
  }
}

}  // namespace

void SetTGAEventSender(TGAEventSender sender) {
  GameFrameWork::RunInstance<Hooks>().sender = std::move(sender);
}

void MyTGAEvent(std::string_view eventStr, const std::vector<std::string>& keyProperty,
                const std::vector<std::string>& valueProperty) {
  const Hooks* hooks = GameFrameWork::FindRunInstance<Hooks>();
  // Two cases drop the event: no Hooks instance exists yet in this run, or it holds an empty
  // function, which would throw if called.
  if (hooks != nullptr && hooks->sender) hooks->sender(eventStr, keyProperty, valueProperty);
}

void SetUserProperties(const std::string& userProperties) {
  Guarded("setTGAUserProperties",
          [&] { QuillonGame::Tools::QuillonIAPSDK::setTGAUserProperties(userProperties); });
}

void AddUserProperties(const std::string& userProperties) {
  Guarded("addTGAUserProperties",
          [&] { QuillonGame::Tools::QuillonIAPSDK::addTGAUserProperties(userProperties); });
}

void StartNotification(int notificationID, int day, int hour, int minute, std::string_view title,
                       std::string_view content) {
  Guarded("startNotification", [&] {
    QuillonGame::Tools::QuillonIAPSDK::startNotification(notificationID, day, hour, minute, title,
                                                         content);
  });
}

}  // namespace GameProject::PlayerStateSdk
