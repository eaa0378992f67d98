/*
 * Builds what the HUD needs to run in a test. Open starts the player state, writes the package to
 * a folder and loads it, installs recorders for sounds, events and scene control, then shows the
 * form and steps one frame. WritePackage describes the nodes as JSON through Rect, Label and
 * Template, and Bundle stores them as CBOR. After Open, the helpers find nodes below hud_ by name,
 * press them and step the world, and tests read the results from the recorded fields.
 */
#pragma once
// A player state with hand-made tables and a small package for the HUD: the canvas, the HUD's
// tree with every child it looks for, the flying icons and pack badges, and stand-ins for the
// screens the HUD opens. Sounds, analytics events and scene control are recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/component_list.h"
#include "engine/input/input.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/package.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "framework/ab_manager_depend.h"
#include "framework/event_trigger_listener.h"
#include "framework/platform_services.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "merge/state/player_state_fixture.h"
#include "screens/game_main_layer.h"
#include "screens/get_coin_andd_daimond_anim.h"
#include "screens/screen_services.h"

namespace screens_test {

using GameProject::MergeGlobalData;
using nlohmann::json;

// Puts the RectTransform first, so callers may reach it as components[0]. Null for extra adds no
// component, because iterating over a null json yields nothing, and null children leave the key
// out.
inline json Rect(const std::string& name, json extra = json::array(), json children = {}) {
  json components = json::array(
      {{{"type", "RectTransform"}, {"anchor_min", {0.5, 0.5}}, {"anchor_max", {0.5, 0.5}}}});
  for (json& c : extra) components.push_back(std::move(c));
  json node = {{"name", name}, {"components", components}};
  if (!children.is_null()) node["children"] = std::move(children);
  return node;
}
inline json Label(const std::string& name) { return Rect(name, json::array({{{"type", "Text"}}})); }
inline json Template(const std::string& name, json root) {
  return {{"name", name}, {"type", "Template"}, {"root", std::move(root)}};
}

// Forms the HUD opens that are only stand-ins here.
inline constexpr const char* kStandInForms[] = {
    "SetLayer",         "BoostLayer",        "StoreLayer", "StarterPackLayer",
    "AdvancePackLayer", "AskChestOpenLayer", "ShopLayer"};

class Hud : public merge_test::PlayerStateTest {
 protected:
  // The node types must be known before a template with those components is built, and the
  // language table is set before Start can read it.
  Hud() {
    engine::RegisterEngineTypes(world_.types());
    RegisterGameTypes(world_.types());
    tables_["JsonConfig/LauguageJSONConfig_En"] =
        R"({"ConfigInfo": [{"Key": "main_boost", "Value": "Boost"},
                           {"Key": "main_forever", "Value": "Forever"},
                           {"Key": "exit_title", "Value": "Leaving?"}]})";
  }

  // Starts the player state (after `before` wrote saved values) and opens the HUD as the game
  // does, on a screen of the given shape.
  template <class Before>
  GameProject::GameMainLayer& Open(Before before) {
    // Order matters: the package has to be loaded before ShowUIForms can find the form, and the
    // recorders are set before it so that what the HUD does while opening is recorded.
    Start(before);
    WritePackage();
    GameProject::ScreenServices& services = GameProject::ScreenServices::GetInstance();
    services.SetSoundPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    services.SetEventSender([this](std::string_view name, const std::vector<std::string>& keys,
                                   const std::vector<std::string>& values) {
      std::string event(name);
      // Each key is joined to the value at the same place, so event e with key k and value v
      // becomes "e k=v". There must be at least as many values as keys.
      for (std::size_t i = 0; i < keys.size(); ++i) event += " " + keys[i] + "=" + values[i];
      events.push_back(event);
    });
    services.SetSceneControl([this](bool) { ++pauses; }, [this] { ++resumes; });
    hud_ = GameFrameWork::UIManager::GetInstance().ShowUIForms("Gamemainlayer", "merge_ui_1");
    EXPECT_NE(hud_, nullptr);
    Step();
    return *hud_->GetComponent<GameProject::GameMainLayer>();
  }
  GameProject::GameMainLayer& Open() {
    return Open([](GameFrameWork::UserFileData&) {});
  }

  GameProject::GameMainLayer& hud() { return *hud_->GetComponent<GameProject::GameMainLayer>(); }
  bool Has(std::string_view name) {
    return GameFrameWork::SceneNodeHelper::FindTheChildNode(*hud_, name) != nullptr;
  }
  // The name has to exist, since the result is a reference; Has answers for a name that may be
  // missing.
  engine::Node& Child(std::string_view name) {
    engine::Node* found = GameFrameWork::SceneNodeHelper::FindTheChildNode(*hud_, name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  std::string TextOf(std::string_view name) {
    return Child(name).GetComponent<engine::Text>()->text;
  }
  float Fill() { return Child("progress").GetComponent<engine::Image>()->fill_amount; }
  // Calls the listener directly, with no pointer position or hit test. A node without a listener
  // fails the test, so each press also checks that the button was bound.
  void Press(std::string_view button) {
    auto* listener = Child(button).GetComponent<GameFrameWork::EventTriggerListener>();
    ASSERT_NE(listener, nullptr) << button << " is not bound";
    listener->OnPointerClick(engine::PointerEvent{});
  }
  void PressBack() {
    auto& input = world_.System<engine::Input>();
    // The press goes in after one BeginFrame and is followed by another, so that later steps start
    // from a new input frame and don't see it again.
    input.BeginFrame();
    input.PressBack();
    Step();
    input.BeginFrame();
  }
  bool Shown(std::string_view form) {
    return GameFrameWork::UIManager::GetInstance().IsShown(form);
  }
  GameProject::GetCoinAnddDaimondAnim& Anim() {
    return *hud_->GetComponent<GameProject::GetCoinAnddDaimondAnim>();
  }
  // Live icons of a template below the canvas node the HUD is on.
  int Flying(std::string_view icon) {
    int n = 0;
    // Direct children of the HUD's parent are counted, nothing deeper. A destroyed icon may still
    // be in the list, so it is skipped.
    for (engine::Node* child : hud_->parent()->children()) {
      if (child->name() == icon && !child->destroyed()) ++n;
    }
    return n;
  }

  void Step(float seconds = 1.0f / 60) { world_.Step(seconds); }
  void StepFor(float seconds) {
    // The margin absorbs rounding in the sum of 1/60 s steps: 0.5 s should take 30 frames, and
    // without it a sum just short of 0.5 would add a 31st.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Step();
  }

  std::vector<std::string> sounds;
  std::vector<std::string> events;
  int pauses = 0;
  int resumes = 0;

 private:
  void WritePackage() {
    json popup = Rect("PopUp");
    json mask = Rect("_UIMaskPanel", json::array({{{"type", "Image"}}}));
    mask["active"] = false;
    popup["children"] = json::array({mask});
    json canvas = Rect("UICanvas", json::array({{{"type", "Canvas"}}}),
                       json::array({Rect("Normal"), Rect("Fixed"), popup, Rect("_ScriptMgr")}));
    canvas["tag"] = "_TagCanvas";

    json bar = Rect("progress", json::array({{{"type", "Image"}, {"image_type", "Filled"}}}));
    json info = Rect(
        "playerinfo", {},
        json::array({Rect("coinicon"), Label("coinNum"), Rect("daimondicon"), Label("diamondNum"),
                     Rect("add"), Label("lvstr"), bar, Label("outputNum")}));
    json pack1 = Rect("pack1bt");
    // Both pack buttons start hidden, so a test that sees one active knows it was switched on
    // after loading.
    pack1["active"] = false;
    pack1["position"] = {-400, 500, 0};
    json pack2 = Rect("pack2bt");
    pack2["active"] = false;
    pack2["position"] = {-400, 350, 0};
    json hud =
        Rect("Gamemainlayer",
             json::array({{{"type", "GetCoinAnddDaimondAnim"}}, {{"type", "GameMainLayer"}}}),
             json::array({Rect("bg"), Rect("inforoot", {}, json::array({info})), Rect("setbt"),
                          Rect("fixscenebt"),
                          Rect("videobonus", {}, json::array({Label("videobonustimestr")})),
                          Rect("removebt"), pack1, pack2}));
    // Stretches the HUD over its whole parent, where Rect gave it a centred anchor. Component 0 is
    // the RectTransform.
    hud["components"][0]["anchor_min"] = {0, 0};
    hud["components"][0]["anchor_max"] = {1, 1};

    json assets =
        json::array({Template("UICanvas", canvas), Template("Gamemainlayer", hud),
                     Template("coin_preb", Rect("coin_preb")),
                     Template("daimond_store_preb", Rect("daimond_store_preb")),
                     Template("main_starterpack",
                              Rect("main_starterpack", {}, json::array({Label("timeStr")}))),
                     Template("main_advancepack",
                              Rect("main_advancepack", {}, json::array({Label("timeStr")})))});
    json registry = json::array({{{"Key", "Gamemainlayer"}, {"Value", "Gamemainlayer"}}});
    for (const char* form : kStandInForms) {
      // The chest dialog is the real one, so that the HUD's hand-over shows.
      const char* type = std::string_view(form) == "AskChestOpenLayer" ? form : "BaseUIForm";
      assets.push_back(Template(form, Rect(form, json::array({{{"type", type}}}))));
      registry.push_back({{"Key", form}, {"Value", form}});
    }
    // InOutShowAnim works on the Image and CanvasGroup beside it and on the node named root below,
    // so the dialog needs all of them.
    json exitDialog = Rect("ExitLayer",
                           json::array({{{"type", "Image"}},
                                        {{"type", "CanvasGroup"}},
                                        {{"type", "InOutShowAnim"}},
                                        {{"type", "ExitLayer"}}}),
                           json::array({Rect("root")}));
    assets.push_back(Template("ExitLayer", exitDialog));
    registry.push_back({{"Key", "ExitLayer"}, {"Value", "ExitLayer"}});
    resources_["JsonConfig/UIFormsConfigInfo"] = json{{"ConfigInfo", registry}}.dump();

    Bundle("multi/merge_ui_1", assets);
    json bundles = json::object();
    // The manifest lists the bundle with its dependencies, here none. It is stored as JSON text
    // inside a CBOR asset, hence the dump within to_cbor.
    bundles["multi/merge_ui_1"] = {{"dependencies", json::array()}};
    const auto bytes = json::to_cbor(
        json{{"assets", json::array({{{"name", "AssetBundleManifest"},
                                      {"type", "Text"},
                                      {"text", json{{"bundles", bundles}}.dump()}}})}});
    std::ofstream(folder_.File("StreamingAssets"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    std::string error;
    package_ = engine::Package::Open(folder_.path(), error);
    ASSERT_TRUE(package_) << error;
    UseResources();
    // The services are copied, changed and put back, so the ones set earlier keep their values.
    // The package goes in as a plain pointer; package_ stays the owner and has to live as long as
    // the services use it.
    GameFrameWork::PlatformServices services = GameFrameWork::GetPlatformServices();
    services.package = package_.get();
    GameFrameWork::SetPlatformServices(std::move(services));
    GameFrameWork::ABManagerDepend::GetInstance().LoadAssetBundle("merge_ui_1", true, false);
  }
  void Bundle(const std::string& key, json assets) {
    // The key holds a slash, as in multi/merge_ui_1, and a file stream makes no folders, so the
    // parent folder is created first.
    std::filesystem::create_directories(std::filesystem::path(folder_.File(key)).parent_path());
    const auto bytes = json::to_cbor(json{{"assets", std::move(assets)}});
    std::ofstream(folder_.File(key), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }

  std::unique_ptr<engine::Package> package_;
  // Set by Open and null before it, so the helpers that look below the HUD need Open first.
  engine::Node* hud_ = nullptr;
};

}  // namespace screens_test
