// Forms open, cover one another and close by name; the back key reaches the form shown last;
// PopUp forms share one mask and raise the UI camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "framework/ab_manager_depend.h"
#include "framework/base_ui_form.h"
#include "framework/scene_node_helper.h"
#include "framework/ui_manager.h"
#include "framework/ui_mask_mgr.h"
#include "package_fixture.h"

namespace framework_test {
namespace {

using GameFrameWork::UIFormLucenyType;
using GameFrameWork::UIFormShowMode;
using GameFrameWork::UIFormType;
using GameFrameWork::UIManager;

// One list for the whole process, because forms are created by the engine and have no link to the
// fixture. It outlives each test, so the fixture empties it first.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A form that writes down every operation the manager calls on it.
class TestForm : public GameFrameWork::BaseUIForm {
 public:
  // Plain integers that the template's JSON fills through the names given in Describe; Awake casts
  // them to the enums.
  int form_type = 0;
  int show_mode = 0;
  int luceny = 0;
  bool can_back = false;

  void Display() override {
    // Written before the base call, so a form's own entry precedes anything the base operation
    // sets off.
    Note("Display");
    BaseUIForm::Display();
  }
  void Hiding() override {
    Note("Hiding");
    BaseUIForm::Hiding();
  }
  void Redisplay() override {
    Note("Redisplay");
    BaseUIForm::Redisplay();
  }
  void Freeze() override {
    Note("Freeze");
    BaseUIForm::Freeze();
  }
  void Remove() override {
    Note("Remove");
    BaseUIForm::Remove();
  }
  // BackMsg and UpdateContent only record the call and do not run the base version.
  void BackMsg() override { Calls().push_back(node().name() + ".BackMsg"); }
  void UpdateContent() override { Calls().push_back(node().name() + ".UpdateContent"); }

  static void Describe(engine::TypeBuilder<TestForm>& t) {
    t.Field("form_type", &TestForm::form_type)
        .Field("show_mode", &TestForm::show_mode)
        .Field("luceny", &TestForm::luceny)
        .Field("can_back", &TestForm::can_back);
  }

 protected:
  // Relies on the template's values being in the fields already, and passes them on to the type
  // record that decides how the form is shown.
  void Awake() override {
    CurrentUIType().UIForms_Type = static_cast<UIFormType>(form_type);
    CurrentUIType().UIForms_ShowMode = static_cast<UIFormShowMode>(show_mode);
    CurrentUIType().UIForm_LucencyType = static_cast<UIFormLucenyType>(luceny);
    CurrentUIType().UI_IsCanBack = can_back;
  }

 private:
  void Note(const char* what) { Calls().push_back(node().name() + "." + what); }
};

// A form whose type is registered under a dotted name.
class DottedForm : public TestForm {};

// A node stretched over its parent by anchors 0 to 1. The extra pair of braces after "components"
// matters: it makes an array holding one object instead of the object itself.
json Rect(const std::string& name) {
  return {{"name", name},
          {"components",
           {{{"type", "RectTransform"}, {"anchor_min", {0, 0}}, {"anchor_max", {1, 1}}}}}};
}

json Form(const std::string& name, UIFormType type, UIFormShowMode mode, bool back = true,
          UIFormLucenyType luceny = UIFormLucenyType::Lucency) {
  // The root is called "A_template" for form "A", while the recorded calls read "A.Display": a
  // shown form has to carry its registered name, not that of its template. TestForm must stay the
  // second component, since DottedTemplate changes it by index.
  return TemplateAsset(name, {{"name", name + "_template"},
                              {"components",
                               {{{"type", "RectTransform"}},
                                {{"type", "TestForm"},
                                 {"form_type", static_cast<int>(type)},
                                 {"show_mode", static_cast<int>(mode)},
                                 {"luceny", static_cast<int>(luceny)},
                                 {"can_back", back}}}}});
}

// Sets up a package with a canvas, a set of forms and the registry that maps form names to
// templates. Types are registered and all content is written before the package is opened; the
// bundle is loaded last, so each test can show forms at once.
class Forms : public PackageTest {
 protected:
  Forms() {
    world_.types().Add<TestForm>("TestForm", "BaseUIForm");
    // Registered after TestForm, which it names as its base.
    world_.types().Add<DottedForm>("Screens.DottedForm", "TestForm");
    Calls().clear();
    json popup = Rect("PopUp");
    json mask = Rect("_UIMaskPanel");
    // The mask starts inactive, so finding it active later means that a form switched it on.
    mask["active"] = false;
    mask["components"].push_back({{"type", "Image"}, {"color", {1, 1, 1, 0}}});
    popup["children"] = json::array({mask});
    // The node names and tags here are the ones the tests look up, such as "PopUp/_UIMaskPanel"
    // and "_TagUICamera"; renaming one breaks the helpers below.
    json canvas = {
        {"name", "UICanvas"},
        {"tag", "_TagCanvas"},
        {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
        {"children",
         {Rect("Normal"),
          Rect("Fixed"),
          popup,
          Rect("_ScriptMgr"),
          {{"name", "UICamera"},
           {"tag", "_TagUICamera"},
           {"components", {{{"type", "Camera"}, {"canvas", true}, {"depth", kDepth}}}}}}}};
    const auto pop = UIFormType::PopUp;
    const auto stacked = UIFormShowMode::ReverseChange;
    Bundle("multi/merge_ui_1",
           json::array({TemplateAsset("UICanvas", canvas), Form("A", pop, stacked),
                        Form("B", pop, stacked), Form("C", pop, stacked),
                        Form("Side", UIFormType::Normal, UIFormShowMode::Normal),
                        Form("Over", UIFormType::Normal, UIFormShowMode::HideOther),
                        Form("Spot", pop, stacked, false, UIFormLucenyType::Pentrate),
                        TemplateAsset("Plain", {{"name", "Plain"}}), DottedTemplate()}));
    json registry = json::array();
    for (const char* name : {"A", "B", "C", "Side", "Over", "Spot", "Plain", "DottedForm"}) {
      registry.push_back({{"Key", name}, {"Value", name}});
    }
    // Registered, but with a template the bundle does not hold, so showing it gets past the
    // registry and fails at the asset.
    registry.push_back({{"Key", "Unmade"}, {"Value", "NoSuchTemplate"}});
    resources_["JsonConfig/UIFormsConfigInfo"] = json{{"ConfigInfo", registry}}.dump();
    OpenPackage();
    GameFrameWork::ABManagerDepend::GetInstance().LoadAssetBundle("merge_ui_1", true, false);
  }

  // The camera's starting depth. Each open PopUp form adds 50 to it, so two forms give 110 and
  // closing both must return exactly 10.
  static constexpr float kDepth = 10;

  static json DottedTemplate() {
    json dotted = Form("DottedForm", UIFormType::PopUp, UIFormShowMode::ReverseChange);
    // Index 1 is the TestForm entry written by Form. Only the type name gets the dotted prefix;
    // the registry key stays "DottedForm".
    dotted["root"]["components"][1]["type"] = "Screens.DottedForm";
    return dotted;
  }

  UIManager& ui() { return UIManager::GetInstance(); }
  engine::Node* Show(const std::string& name) { return ui().ShowUIForms(name, "merge_ui_1"); }
  // Hands the list over and leaves it empty, so each check sees only the calls made since the
  // previous one.
  std::vector<std::string> TakeCalls() { return std::exchange(Calls(), {}); }
  float CameraDepth() {
    return world_.FindWithTag("_TagUICamera")->GetComponent<engine::Camera>()->depth;
  }
  engine::Node& Mask() { return *world_.FindWithTag("_TagCanvas")->Find("PopUp/_UIMaskPanel"); }
  engine::Node& PopUpNode() { return *world_.FindWithTag("_TagCanvas")->FindChild("PopUp"); }
  // The names of the shown nodes under "PopUp", in painting order.
  std::vector<std::string> PopUpOrder() {
    std::vector<std::string> names;
    for (engine::Node* n : PopUpNode().children()) {
      // Hidden nodes are left out, so forms that were closed or frozen but still exist do not
      // appear.
      if (n->active_self()) names.push_back(n->name());
    }
    return names;
  }
  // The press belongs to a single step: the second BeginFrame starts a fresh input frame, so that
  // later steps do not meet it again.
  void PressBack() {
    auto& input = world_.System<engine::Input>();
    input.BeginFrame();
    input.PressBack();
    Step();
    input.BeginFrame();
  }
  std::string BackOf(const std::string& name) { return name + "_backMsg"; }
};

TEST_F(Forms, StackedPopUpsCoverOneAnotherAndShareTheMask) {
  Show("A");
  Show("B");
  // Showing B freezes A before B is displayed. A then counts as hidden, which is why only the mask
  // and B appear in the painting order.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"A.Display", "A.Freeze", "B.Display"}));
  EXPECT_EQ(ui().StackNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(CameraDepth(), kDepth + 100);
  EXPECT_EQ(PopUpOrder(), (std::vector<std::string>{"_UIMaskPanel", "B"}));
  EXPECT_EQ(ui().BackMessages().back(), BackOf("B"));

  ui().CloseUIForms("B");
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"B.Hiding", "A.Redisplay"}));
  EXPECT_EQ(CameraDepth(), kDepth + 50);
  EXPECT_EQ(PopUpOrder(), (std::vector<std::string>{"_UIMaskPanel", "A"}));
  // The mask is shared, so closing B must not switch it off while A still needs it.
  EXPECT_TRUE(Mask().active_self());

  ui().CloseUIForms("A");
  EXPECT_EQ(CameraDepth(), kDepth);
  EXPECT_FALSE(Mask().active_self());
  EXPECT_TRUE(ui().BackMessages().empty());
}

TEST_F(Forms, BackKeyReachesTheFormShownLast) {
  PressBack();  // with no form: nothing
  Show("A");
  Show("B");
  TakeCalls();
  PressBack();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"B.BackMsg"}));
  // Closing B removes its back message as well, which makes A's the last one again.
  ui().CloseUIForms("B");
  TakeCalls();
  PressBack();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"A.BackMsg"}));
}

// Closing a stacked form below the top closes that form; the top stays shown, keeps its back
// message and stays above the mask.
TEST_F(Forms, ClosingAFormBelowTheTopClosesThatForm) {
  // Both passes share one world, so the second starts with forms that were closed but cached. It
  // also shows that the first pass left no trace in the stack or in the camera depth.
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "closed and uncached" : "closed");
    Show("A");
    Show("B");
    TakeCalls();
    clear ? ui().CloseUIFormsAndClearCatch("A") : ui().CloseUIForms("A");
    // Only A is told anything. B gets neither a Redisplay nor a Freeze, because it was on top
    // before and still is.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{clear ? "A.Remove" : "A.Hiding"});
    EXPECT_EQ(ui().StackNames(), std::vector<std::string>{"B"});
    EXPECT_EQ(ui().IsCached("A"), !clear);
    EXPECT_EQ(ui().BackMessages(), std::vector<std::string>{BackOf("B")});
    EXPECT_TRUE(Mask().active_self());
    EXPECT_EQ(PopUpOrder(), (std::vector<std::string>{"_UIMaskPanel", "B"}));
    EXPECT_GT(CameraDepth(), kDepth);

    ui().CloseUIForms("B");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"B.Hiding"});
    EXPECT_TRUE(ui().StackNames().empty());
    // Closing A below the top must take back its share of the depth too, or the camera would end
    // above 10 here.
    EXPECT_EQ(CameraDepth(), kDepth);
  }
}

TEST_F(Forms, ShowingAShownFormOnlyRefreshesIt) {
  // Covers both ways of keeping shown forms: Side is a normal form outside the stack, while A is a
  // stacked PopUp.
  for (const char* name : {"Side", "A"}) {
    SCOPED_TRACE(name);
    engine::Node* first = Show(name);
    const auto back = ui().BackMessages();
    TakeCalls();
    EXPECT_EQ(Show(name), first);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{std::string(name) + ".UpdateContent"});
    // A repeated back message would need two closes to go away.
    EXPECT_EQ(ui().BackMessages(), back);
  }
  EXPECT_EQ(ui().StackNames(), std::vector<std::string>{"A"});
}

TEST_F(Forms, ClosedFormsComeBackFromTheCacheUnlessCleared) {
  engine::Node* first = Show("Side");
  // The reference tells whether the node still exists; the raw pointer cannot be asked once the
  // node is gone.
  const engine::Ref<engine::Node> first_ref(first);
  ui().CloseUIForms("Side");
  EXPECT_FALSE(first->active_self());
  TakeCalls();
  EXPECT_EQ(Show("Side"), first);
  // A form from the cache is refreshed before it is displayed; a newly made one logs only Display.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Side.UpdateContent", "Side.Display"}));

  ui().CloseUIFormsAndClearCatch("Side");
  EXPECT_FALSE(ui().IsCached("Side"));
  // Lets the world finish with the cleared node before the same name is shown again.
  Step();
  engine::Node* again = Show("Side");
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(first_ref) << "the cleared form was destroyed";
  EXPECT_EQ(again->name(), "Side");
}

TEST_F(Forms, HideOtherHidesEverythingUntilItCloses) {
  Show("Side");
  Show("A");
  TakeCalls();
  Show("Over");
  // Over hides the plain form and the stacked one before it appears itself, and closing it brings
  // both back in the same order.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Side.Hiding", "A.Hiding", "Over.Display"}));
  Show("Side");
  // Side is hidden at this point but still counts as open, so showing it only refreshes it and
  // does not bring it out from under Over.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Side.UpdateContent"}) << "still in the table";
  ui().CloseUIForms("Over");
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"Over.Hiding", "Side.Redisplay", "A.Redisplay"}));
}

TEST_F(Forms, PenetrableFormShowsNoMaskButStillRises) {
  // The Pentrate setting only keeps the mask off; the camera still rises by 50 as for other PopUp
  // forms.
  Show("Spot");
  EXPECT_FALSE(Mask().active_self());
  EXPECT_EQ(PopUpOrder().back(), "Spot");
  EXPECT_EQ(CameraDepth(), kDepth + 50);
}

TEST_F(Forms, FormsThatCannotBeMadeGiveNothing) {
  // Four different failures: an empty name, a name missing from the registry, a registered
  // template that is not in the bundle, and a template without a form component. The last one must
  // not leave its node in the cache.
  EXPECT_EQ(Show(""), nullptr);
  EXPECT_EQ(Show("Unregistered"), nullptr);
  EXPECT_EQ(Show("Unmade"), nullptr);
  EXPECT_EQ(Show("Plain"), nullptr) << "a template without a form";
  EXPECT_FALSE(ui().IsCached("Plain"));
  ui().CloseUIForms("Unregistered");
  ui().CloseUIFormsAndClearCatch("");
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Forms, AFormClosesItselfByItsTypeName) {
  engine::Node* node = Show("DottedForm");
  ASSERT_NE(node, nullptr);
  auto* form = node->GetComponent<DottedForm>();
  // The name is the part of the type name after the dot: "Screens.DottedForm" gives "DottedForm".
  // It has to match the registry key, otherwise RemoveUIForm would not find the form to close.
  EXPECT_EQ(form->FormName(), "DottedForm");
  form->RemoveUIForm();
  EXPECT_FALSE(ui().IsCached("DottedForm"));
  // No Step lies in between: the node is marked as destroyed at once and can still be queried.
  EXPECT_TRUE(node->destroyed());
  EXPECT_EQ(CameraDepth(), kDepth);
}

TEST(SceneNodeHelper, DirectChildFirstThenSubtreesInSiblingOrder) {
  engine::World world;
  engine::Node& root = world.NewNode("root");
  engine::Node& a = world.NewNode("a", &root);
  engine::Node& deep_in_a = world.NewNode("x", &world.NewNode("a1", &a));
  engine::Node& b = world.NewNode("b", &root);
  engine::Node& in_b = world.NewNode("x", &b);
  // The "x" under b is nearer to the root, but a comes first among the siblings and its whole
  // subtree is searched before b.
  EXPECT_EQ(GameFrameWork::SceneNodeHelper::FindTheChildNode(root, "x"), &deep_in_a);
  // Added last, yet found first, because direct children are checked before any subtree.
  engine::Node& direct = world.NewNode("x", &root);
  EXPECT_EQ(GameFrameWork::SceneNodeHelper::FindTheChildNode(root, "x"), &direct);
  EXPECT_EQ(GameFrameWork::SceneNodeHelper::FindTheChildNode(b, "x"), &in_b);
  EXPECT_EQ(GameFrameWork::SceneNodeHelper::FindTheChildNode(root, "none"), nullptr);
}

}  // namespace
}  // namespace framework_test
