/*
 * Runs the exit dialog on a small package written in JSON and checks its words, its two buttons
 * and the back key. The fixture's constructor describes the canvas, the dialog and the tables,
 * opens the package and installs recorders for sounds and quitting. Each test then opens the
 * dialog through the UI manager, presses a button or the key, and steps time to see whether the
 * form is still shown.
 */
#include "screens/exit_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "framework/ab_manager_depend.h"
#include "framework/event_trigger_listener.h"
#include "framework/package_fixture.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "screens/screen_services.h"

namespace screens_test {
namespace {

using framework_test::json;
using framework_test::TemplateAsset;
using GameFrameWork::UIManager;

// Builds a node description: a RectTransform stretched over the whole parent, then the extra
// components in their order. The arrays are spelled json::array because a plain brace list of
// string-first pairs turns into an object, which is what the returned name and components pair
// relies on.
json Rect(const std::string& name, json extra = json::array()) {
  json components =
      json::array({{{"type", "RectTransform"}, {"anchor_min", {0, 0}}, {"anchor_max", {1, 1}}}});
  for (json& c : extra) components.push_back(std::move(c));
  return {{"name", name}, {"components", components}};
}

json Label(const std::string& name) { return Rect(name, json::array({{{"type", "Text"}}})); }

// The HUD's canvas and the exit dialog's template, with the texts of the language table.
class ExitDialog : public framework_test::PackageTest {
 protected:
  ExitDialog() {
    json popup = Rect("PopUp");
    json mask = Rect("_UIMaskPanel", json::array({{{"type", "Image"}}}));
    // The mask starts switched off, as no popup is open when the canvas is created.
    mask["active"] = false;
    popup["children"] = json::array({mask});
    json canvas = Rect("UICanvas", json::array({{{"type", "Canvas"}}}));
    canvas["tag"] = "_TagCanvas";
    canvas["children"] = json::array({Rect("Normal"), Rect("Fixed"), popup, Rect("_ScriptMgr")});

    // The child names are the contract with the tests and the dialog: Press and TextOf look them
    // up by these strings.
    json body = Rect("root");
    body["children"] = json::array({Rect("yesbt"), Rect("nobt"), Label("titleStr"), Label("tip"),
                                    Label("noStr"), Label("yesStr")});
    json dialog = Rect("ExitLayer", json::array({{{"type", "Image"}},
                                                 {{"type", "CanvasGroup"}},
                                                 {{"type", "InOutShowAnim"}},
                                                 {{"type", "ExitLayer"}}}));
    dialog["children"] = json::array({body});
    // The bundle is written under the "multi/" path but loaded further down by its short name,
    // merge_ui_1.
    Bundle("multi/merge_ui_1",
           json::array({TemplateAsset("UICanvas", canvas), TemplateAsset("ExitLayer", dialog)}));
    resources_["JsonConfig/UIFormsConfigInfo"] =
        json{{"ConfigInfo", json::array({{{"Key", "ExitLayer"}, {"Value", "ExitLayer"}}})}}.dump();
    json texts = json::array();
    // Only the first entry names std::pair. The element type is deduced from it, and the bare
    // braces after it are converted to that type.
    for (const auto& [id, text] : {std::pair{"exit_title", "Leaving?"},
                                   {"exit_tip", "See you"},
                                   {"bt_no", "No"},
                                   {"bt_yes", "Yes"}}) {
      texts.push_back({{"Key", id}, {"Value", text}});
    }
    resources_["JsonConfig/LauguageJSONConfig_En"] = json{{"ConfigInfo", texts}}.dump();
    // Opening comes after the bundle and both tables are filled in, so that the package and the
    // resources are complete when the UI manager first asks for them.
    OpenPackage();
    GameFrameWork::ABManagerDepend::GetInstance().LoadAssetBundle("merge_ui_1", true, false);

    GameProject::ScreenServices& services = GameProject::ScreenServices::GetInstance();
    services.SetSoundPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    services.SetQuit([this] { ++quits; });
  }

  // Steps once after showing, so the dialog's first frame has run before a test reads texts or
  // presses buttons.
  engine::Node* Open() {
    engine::Node* node = UIManager::GetInstance().ShowUIForms("ExitLayer", "merge_ui_1");
    Step();
    return node;
  }
  bool Shown() { return UIManager::GetInstance().IsShown("ExitLayer"); }
  // The fatal assertions end only this helper. A missing button is reported here, and the test
  // goes on to its own checks.
  void Press(engine::Node& dialog, std::string_view button) {
    engine::Node* bt = GameFrameWork::SceneNodeHelper::FindTheChildNode(dialog, button);
    ASSERT_NE(bt, nullptr);
    auto* listener = bt->GetComponent<GameFrameWork::EventTriggerListener>();
    ASSERT_NE(listener, nullptr) << button << " is not bound";
    listener->OnPointerClick(engine::PointerEvent{});
  }
  // One step runs between the two BeginFrame calls, so the key counts as pressed for that single
  // step.
  void PressBack() {
    auto& input = world_.System<engine::Input>();
    input.BeginFrame();
    input.PressBack();
    Step();
    input.BeginFrame();
  }
  // Expects the child to exist and to carry a Text, as the four made with Label do.
  std::string TextOf(engine::Node& dialog, std::string_view child) {
    return GameFrameWork::SceneNodeHelper::FindTheChildNode(dialog, child)
        ->GetComponent<engine::Text>()
        ->text;
  }

  std::vector<std::string> sounds;
  int quits = 0;
};

// Ties each label to its id: exit_title to titleStr, exit_tip to tip, bt_no to noStr and bt_yes to
// yesStr. All four texts differ, so a swapped pair would show.
TEST_F(ExitDialog, AsksInTheLanguageTableWords) {
  engine::Node* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(*dialog, "titleStr"), "Leaving?");
  EXPECT_EQ(TextOf(*dialog, "tip"), "See you");
  EXPECT_EQ(TextOf(*dialog, "noStr"), "No");
  EXPECT_EQ(TextOf(*dialog, "yesStr"), "Yes");
}

TEST_F(ExitDialog, YesQuitsAtOnce) {
  engine::Node* dialog = Open();
  Press(*dialog, "yesbt");
  // No time is stepped between the press and this check, so quitting may not wait for an
  // animation.
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"audio_ui_button_01"});
}

TEST_F(ExitDialog, NoClosesAfterTheOutAnimationAndNeverQuits) {
  engine::Node* dialog = Open();
  Press(*dialog, "nobt");
  EXPECT_EQ(sounds, std::vector<std::string>{"audio_ui_button_01"});
  // Brackets the closing time: the form is still shown 0.2 s after the press and gone at 0.3 s. A
  // change to the out animation's length has to keep to this window or move it.
  StepFor(0.2f);
  EXPECT_TRUE(Shown());
  StepFor(0.1f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(quits, 0);
}

TEST_F(ExitDialog, BackKeyClosesItAndItOpensAnewAfterwards) {
  Open();
  ASSERT_TRUE(Shown());
  // The key press already runs one step, and the 0.3 s after it leaves time for the out animation.
  PressBack();
  StepFor(0.3f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(quits, 0);

  // Opening again shows that closing left the form usable, not stuck in its faded-out state.
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace screens_test
