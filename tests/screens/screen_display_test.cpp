/*
 * Checks the table that gives a form's name its display settings, first row by row for chosen
 * forms, then for the presence of the names in GameUIDef, and last by applying the settings to a
 * live form. The first two tests call the lookup alone and need no world; the last one builds a
 * node and a form component in the fixture's world.
 */
#include "screens/screen_display.h"

#include <gtest/gtest.h>

#include "merge/state/game_ui_def.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using GameFrameWork::UIFormLucenyType;
using GameFrameWork::UIFormShowMode;
using GameFrameWork::UIFormType;
namespace ScreenDisplay = GameProject::ScreenDisplay;

struct DisplayCase {
  std::string_view form;
  UIFormType type;
  UIFormShowMode mode;
  UIFormLucenyType mask;
  bool canBack;
};

TEST(ScreenDisplay, EachFormShowsAsItsRoleNeeds) {
  using enum UIFormType;
  // In these rows ReverseChange goes only with PopUp, and a form with the Pentrate mask cannot be
  // closed by going back. The reverse does not hold: mergeroot and GuideSwipeScene have the
  // Lucency mask and cannot go back either.
  const DisplayCase cases[] = {
      {"Gamemainlayer", Normal, UIFormShowMode::Normal, UIFormLucenyType::Lucency, true},
      {"mergeroot", Normal, UIFormShowMode::Normal, UIFormLucenyType::Lucency, false},
      {"GameBottomLayer", Normal, UIFormShowMode::Normal, UIFormLucenyType::Lucency, false},
      {"SetLayer", PopUp, UIFormShowMode::ReverseChange, UIFormLucenyType::Lucency, true},
      {"MinerListLayer", PopUp, UIFormShowMode::ReverseChange, UIFormLucenyType::Lucency, true},
      {"OffLineRewardLayer", Normal, UIFormShowMode::Normal, UIFormLucenyType::Lucency, true},
      {"NomoreGemsLayer", PopUp, UIFormShowMode::Normal, UIFormLucenyType::Lucency, true},
      {"ExitLayer", PopUp, UIFormShowMode::Normal, UIFormLucenyType::Lucency, true},
      {"CircleMask", PopUp, UIFormShowMode::ReverseChange, UIFormLucenyType::Pentrate, false},
      {"CircleMaskForShop", PopUp, UIFormShowMode::Normal, UIFormLucenyType::Pentrate, false},
      {"GuideSwipeScene", PopUp, UIFormShowMode::Normal, UIFormLucenyType::Lucency, false},
      {"HighlightMaskForshopLayer", PopUp, UIFormShowMode::Normal, UIFormLucenyType::Pentrate,
       false},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.form);
    // The lookup returns an optional, so the assertion has to come before the settings are read.
    // It ends the whole test at the first form without settings, while a wrong setting lets the
    // other rows run on.
    const auto type = ScreenDisplay::For(c.form);
    ASSERT_TRUE(type.has_value());
    EXPECT_EQ(type->UIForms_Type, c.type);
    EXPECT_EQ(type->UIForms_ShowMode, c.mode);
    EXPECT_EQ(type->UIForm_LucencyType, c.mask);
    EXPECT_EQ(type->UI_IsCanBack, c.canBack);
    // No form here clears the stack, so this is checked for each row and is not a column.
    EXPECT_FALSE(type->IsClearStack);
  }
}

TEST(ScreenDisplay, EveryNamedFormHasSettingsAndNoOtherNameDoes) {
  namespace Def = GameProject::GameUIDef;
  // A missing form is reported by name and the loop goes on, so one run shows all the gaps.
  for (std::string_view form : {Def::MERGE_PLAY,
                                Def::MERGE_MAIN_LAYER,
                                Def::MERGE_SHOP_LAYER,
                                Def::MERGE_STORE_LAYER,
                                Def::MERGE_GAMEBOX_LAYER,
                                Def::MERGE_ROLEDETIAL_LAYER,
                                Def::MERGE_LEVELUP_LAYER,
                                Def::MERGE_SET_LAYER,
                                Def::MERGE_BOTTOM_LAYER,
                                Def::MERGE_REMOVE_ITEM_TIP_LAYER,
                                Def::MERGE_OFFLINE_REWARD_LAYER,
                                Def::MERGE_MINER_LIST_LAYER,
                                Def::MERGE_ASK_CHEST_OPEN_LAYER,
                                Def::MERGE_HIGHT_LIGHT_MASK_LAYER,
                                Def::MERGE_HIGHT_LIGHT_MASK_FOR_SHOP_LAYER,
                                Def::MERGE_GUIDE_COIN_TIP_LAYER,
                                Def::MERGE_GUIDE_SWIPE_SCENE_LAYER,
                                Def::MERGE_GUIDE_ROTATE_SCENE_LAYER,
                                Def::MERGE_STARTER_PACK_LAYER,
                                Def::MERGE_ADVANCE_PACK_LAYER,
                                Def::MERGE_CIRCLE_MASK_LAYER,
                                Def::MERGE_CIRCLE_MASK_FORSHOP_LAYER,
                                Def::MERGE_BOOST_LAYER,
                                Def::MERGE_NOMOREGEMS_LAYER,
                                Def::MERGE_EXIT_LAYER}) {
    EXPECT_TRUE(ScreenDisplay::For(form).has_value()) << form;
  }
  // The lookup minds upper and lower case: the main layer is found above as Gamemainlayer, and
  // this spelling must miss.
  EXPECT_FALSE(ScreenDisplay::For("GameMainLayer").has_value());
  EXPECT_FALSE(ScreenDisplay::For("").has_value());
}

class ExitForm : public GameFrameWork::BaseUIForm {};

// A suite of its own, because googletest does not let TEST and TEST_F share one suite name.
class Display : public ScreenTest {};

TEST_F(Display, AFormTakesTheSettingsOfItsOwnName) {
  world().types().Add<GameFrameWork::BaseUIForm>("BaseUIForm");
  world().types().Add<ExitForm>("ExitLayer", "BaseUIForm");
  engine::Node& node = world().NewNode("ExitLayer");
  // The node and the registered type have the same name, ExitLayer. A failed creation stays null
  // through the cast and is caught by the assertion below.
  auto* form = static_cast<ExitForm*>(node.AddComponentByName("ExitLayer"));
  ASSERT_NE(form, nullptr);
  ScreenDisplay::Apply(*form);
  EXPECT_EQ(form->CurrentUIType().UIForms_Type, UIFormType::PopUp);
  EXPECT_TRUE(form->CurrentUIType().UI_IsCanBack);
}

}  // namespace
}  // namespace screens_test
