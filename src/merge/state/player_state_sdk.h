#pragma once
// What the player state asks of the plug-in and of the services manager: analytics and local
// reminders, all fire and forget. A call that fails (no plug-in, or the plug-in raises) is logged
// and play goes on, so that no report can stop a save.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GameProject::PlayerStateSdk {

// The services manager's event sender, MySdkTool::MyTGAEvent: an event name and its properties
// as parallel lists of names and values.
using TGAEventSender =
    std::function<void(std::string_view eventStr, const std::vector<std::string>& keyProperty,
                       const std::vector<std::string>& valueProperty)>;

// The services manager hands its sender over when it starts; until then events are dropped.
// Forgotten when the run ends.
void SetTGAEventSender(TGAEventSender sender);
void MyTGAEvent(std::string_view eventStr, const std::vector<std::string>& keyProperty,
                const std::vector<std::string>& valueProperty);

// Through the plug-in bridge; each property text is one JSON object.
void SetUserProperties(const std::string& userProperties);
void AddUserProperties(const std::string& userProperties);
void StartNotification(int notificationID, int day, int hour, int minute, std::string_view title,
                       std::string_view content);

}  // namespace GameProject::PlayerStateSdk
