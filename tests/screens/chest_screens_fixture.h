/*
 * Brings up enough of the game to press real chest dialogs from a test and records what they send
 * out. Begin starts the services tool on a save, opens the package, loads the two bundles and
 * installs recorders, so it comes before Show, Press or Screen. After that a test drives forms by
 * node name and reads the public vectors, maps and counters. The recorders and message counters
 * write straight into the fixture, which ties them to its lifetime.
 */
#pragma once
// The chest dialog, the chest reward screen and the boost dialog as the game builds them: the
// baked package's templates, the shipped form registry and texts, a player state with small
// tables, and the services manager on a recording plug-in, so that videos are asked and answered
// the way the plug-in does. Sounds, analytics, user properties and scene control are recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/component_list.h"
#include "engine/input/input.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/package.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "framework/ab_manager_depend.h"
#include "framework/event_trigger_listener.h"
#include "framework/messenger.h"
#include "framework/platform_services.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "merge/state/merge_msg.h"
#include "platform_sdk/services/sdk_tool_fixture.h"
#include "screens/screen_services.h"

namespace screens_test {

using GameProject::MergeGlobalData;
using GameProject::MySdkTool;
using VIDEO_TYPE = MySdkTool::VIDEO_TYPE;

class ChestScreens : public sdk_tool_test::SdkToolTest {
 protected:
  // The engine and game types are registered here, ahead of Begin opening the package whose
  // templates refer to them. Each table is kept under its resource name without the extension.
  ChestScreens() {
    engine::RegisterEngineTypes(world_.types());
    RegisterGameTypes(world_.types());
    for (const char* table : {"JsonConfig/UIFormsConfigInfo", "JsonConfig/LauguageJSONConfig_En"}) {
      tables_[table] = merge_test::ReadContentFile(std::string("resources/") + table + ".json");
    }
  }
  // The counting listeners capture the fixture. Left registered, they would be called by a later
  // broadcast after the fixture is gone.
  ~ChestScreens() override {
    for (const auto& [message, listener] : counted_) {
      GameFrameWork::Messenger::RemoveListener(message, listener);
    }
    for (const auto& [message, listener] : countedInt_) {
      GameFrameWork::Messenger::RemoveListener(message, listener);
    }
  }

  // A returning player past the tutorial, after `before` wrote saved values.
  template <class Before>
  void Begin(Before before) {
    // Step 50 is written first, so a test that needs a tutorial step can overwrite id_14 in its
    // own callback.
    StartTool([&](GameFrameWork::UserFileData& save) {
      save.SetIntForKey("id_14", 50);
      before(save);
    });
    const char* folder = std::getenv("OREBRIGHT_PACKAGE");
    // A fatal assertion leaves only Begin, not the calling test, so the lines after Begin still
    // run when the package is missing.
    ASSERT_NE(folder, nullptr) << "the baked package is needed";
    std::string error;
    package_ = engine::Package::Open(folder, error);
    ASSERT_TRUE(package_) << error;
    // Only the package entry is replaced. The rest of the current platform services is copied and
    // put back, so what was set up before stays in place.
    GameFrameWork::PlatformServices platform = GameFrameWork::GetPlatformServices();
    platform.package = package_.get();
    GameFrameWork::SetPlatformServices(std::move(platform));
    for (const char* bundle : {"merge_ui_1", "merge_effect_1"}) {
      GameFrameWork::ABManagerDepend::GetInstance().LoadAssetBundle(bundle, true, false);
    }
    GameProject::ScreenServices& services = GameProject::ScreenServices::GetInstance();
    services.SetSoundPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    services.SetEventSender([this](std::string_view name, const std::vector<std::string>& keys,
                                   const std::vector<std::string>& values) {
      // Flattens an event into one comparable string: name "a" with keys {"k"} and values {"v"}
      // becomes "a k=v". The loop runs over the keys, so there must be at least as many values.
      std::string event(name);
      for (std::size_t i = 0; i < keys.size(); ++i) event += " " + keys[i] + "=" + values[i];
      events.push_back(event);
    });
    // Sums the increments per property: adding 1 and then 2 leaves 3, not two entries.
    services.SetUserPropertyAdder(
        [this](std::string_view name, int by) { properties[std::string(name)] += by; });
    services.SetSceneControl([this](bool) { ++pauses; }, [this] { ++resumes; });
  }
  void Begin() {
    Begin([](GameFrameWork::UserFileData&) {});
  }

  // Counts a message without arguments, or with one int (the chest slot, the tutorial step).
  void Count(std::string_view message) {
    // The name is copied into the lambda because the view passed in need not outlive this call,
    // while the listener does.
    auto listener =
        GameFrameWork::MsgCallback<>([this, name = std::string(message)] { ++heard[name]; });
    GameFrameWork::Messenger::AddListener(message, listener);
    counted_.emplace_back(std::string(message), listener);
  }
  // Needed for messages that carry an int, since the callback type has to match the broadcast's
  // arguments. Only the latest value is kept, next to the number of times heard.
  void CountWithInt(std::string_view message) {
    auto listener = GameFrameWork::MsgCallback<int>([this, name = std::string(message)](int v) {
      ++heard[name];
      lastInt[name] = v;
    });
    GameFrameWork::Messenger::AddListener(message, listener);
    countedInt_.emplace_back(std::string(message), listener);
  }

  engine::Node* Show(std::string_view form) {
    return GameFrameWork::UIManager::GetInstance().ShowUIForms(form, "merge_ui_1");
  }
  bool Cached(std::string_view form) const {
    return GameFrameWork::UIManager::GetInstance().IsCached(form);
  }
  template <class T>
  T* Screen(std::string_view form) {
    // Looking in the cache first keeps a query from opening the form itself: for a form not opened
    // yet the answer is nullptr. For a cached one, Show is called again to get its node.
    if (!Cached(form)) return nullptr;
    engine::Node* node = Show(form);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
  engine::Node* Child(engine::Node& form, std::string_view name) {
    return GameFrameWork::SceneNodeHelper::FindTheChildNode(form, name);
  }
  // Calls the click handler directly with an empty event, so the button's place on the screen
  // plays no part. The button must already carry its listener, which the second assertion reports
  // by name.
  void Press(engine::Node& form, std::string_view button) {
    engine::Node* bt = Child(form, button);
    ASSERT_NE(bt, nullptr) << button;
    auto* listener = bt->GetComponent<GameFrameWork::EventTriggerListener>();
    ASSERT_NE(listener, nullptr) << button << " is not bound";
    listener->OnPointerClick(engine::PointerEvent{});
  }
  // The press lies between two BeginFrame calls with one Frame in the middle, so the screens see
  // it for that frame and not again on the next.
  void PressBack() {
    auto& input = world_.System<engine::Input>();
    input.BeginFrame();
    input.PressBack();
    Frame();
    input.BeginFrame();
  }
  // Sets what the plug-in will answer when asked for a video. Call it before the step that asks.
  void VideoReady(bool ready) {
    plugin_.results["ifSucFetchIncentivizedVideoWithAny"].int_value = ready ? 1 : 0;
  }
  void VideoWatched() { Answer("OnRewardedVideoFinishCallBack", "video1"); }
  // Runs whole frames until the time is covered. The small tolerance keeps rounding in the float
  // sum from adding one frame too many.
  void StepFor(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) Frame();
  }
  int Gems() const { return MergeGlobalData::GetInstance().GetPlayDiamond(); }

  std::vector<std::string> sounds;
  std::vector<std::string> events;
  std::map<std::string, int> properties;
  std::map<std::string, int> heard;
  // Filled by CountWithInt alone. Indexing a message not heard yet yields 0, so check heard as
  // well where 0 is a possible value.
  std::map<std::string, int> lastInt;
  int pauses = 0;
  int resumes = 0;

 private:
  // Owns the package. The platform services hold just the raw pointer given to them in Begin.
  std::unique_ptr<engine::Package> package_;
  std::vector<std::pair<std::string, GameFrameWork::MsgCallback<>>> counted_;
  std::vector<std::pair<std::string, GameFrameWork::MsgCallback<int>>> countedInt_;
};

}  // namespace screens_test
