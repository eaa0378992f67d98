#pragma once
// The services manager on a player state with small tables, talking to a recording plug-in.
// Answers reach it the way the plug-in sends them: by receiver and method name.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The shipped tables are not read here.
#ifndef OREBRIGHT_CONTENT_DIR
#define OREBRIGHT_CONTENT_DIR ""
#endif
#include "merge/state/player_state_fixture.h"
#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/recording_plugin.h"
#include "platform_sdk/services/my_sdk_tool.h"

namespace sdk_tool_test {

using GameProject::MergeDef;
using GameProject::MySdkTool;
using QuillonGame::Tools::PluginBridge;
using QuillonGame::Tools::PluginValue;
using QuillonGame::Tools::test_support::ReceivedCall;
using QuillonGame::Tools::test_support::RecordingPlugin;

inline constexpr char kReceiver[] = "SdkTool";

class SdkToolTest : public merge_test::PlayerStateTest {
 protected:
  SdkToolTest() {
    tables_["JsonConfig/LauguageJSONConfig_En"] =
        R"({"ConfigInfo": [{"Key": "boost", "Value": "Gold Rush"},
                           {"Key": "bonus_2", "Value": "Walk Speed"}]})";
  }

  // Starts the player state (after `before` has written saved values) and the services manager,
  // and runs the frame in which it starts.
  template <class Before>
  MySdkTool& StartTool(Before before) {
    Start(before);
    plugin_.calls.clear();  // the player state's reminders
    tool_ = &world_.NewNode(kReceiver).AddComponent<MySdkTool>();
    world_.Step(kFrame);
    return *tool_;
  }
  MySdkTool& StartTool() {
    return StartTool([](GameFrameWork::UserFileData&) {});
  }
  // Ends the run and starts the next on the same data folder.
  MySdkTool& RestartTool() {
    world_.Destroy(&tool_->node());
    world_.Step(kFrame);
    Close();
    open_ = false;
    plugin_.calls.clear();
    return StartTool();
  }

  void Answer(const std::string& method, const std::string& text = {}) {
    bridge_.receivers().Deliver({kReceiver, method, text});
  }
  void Frame() { world_.Step(kFrame); }

  // The calls of one method since the last Take, oldest first.
  std::vector<ReceivedCall> Calls(std::string_view method) const {
    std::vector<ReceivedCall> found;
    for (const ReceivedCall& call : plugin_.calls) {
      if (call.method == method) found.push_back(call);
    }
    return found;
  }
  std::vector<std::string> MethodNames() const {
    std::vector<std::string> names;
    for (const ReceivedCall& call : plugin_.calls) names.push_back(call.method);
    return names;
  }
  // The text argument at `index` of a call, as JSON when `json` is set.
  static std::string TextArg(const ReceivedCall& call, size_t index) {
    return std::get<std::string>(call.args.at(index));
  }
  static nlohmann::json JsonArg(const ReceivedCall& call, size_t index) {
    return nlohmann::json::parse(TextArg(call, index));
  }

  static constexpr float kFrame = 1.0f / 60;
  RecordingPlugin plugin_;
  PluginBridge bridge_{&plugin_};
  MySdkTool* tool_ = nullptr;
};

}  // namespace sdk_tool_test
