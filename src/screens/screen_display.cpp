/*
 * Holds the display settings of the game's forms in one constant table and copies them into a
 * form's UIType. Apply passes the form's own name to For, which scans the table and returns the
 * matching settings or nothing. The table is fixed at compile time, so lookups share no changing
 * state and may come in any order.
 */
#include "screens/screen_display.h"

#include <array>

#include "merge/state/game_ui_def.h"

namespace GameProject::ScreenDisplay {
namespace {

using GameFrameWork::UIFormLucenyType;
using GameFrameWork::UIFormShowMode;
using GameFrameWork::UIFormType;

// The name is a view, so it must refer to text that lives as long as the table, as a constant
// does.
struct Row {
  std::string_view form;
  UIFormType type;
  UIFormShowMode mode;
  UIFormLucenyType mask;
  bool canBack;
};

// Both enums have a value called Normal; these short names keep the form type and the show mode
// apart in the rows.
constexpr UIFormType kNormal = UIFormType::Normal;
constexpr UIFormType kPopUp = UIFormType::PopUp;
constexpr UIFormShowMode kBeside = UIFormShowMode::Normal;
constexpr UIFormShowMode kStacked = UIFormShowMode::ReverseChange;
constexpr UIFormLucenyType kLucency = UIFormLucenyType::Lucency;
constexpr UIFormLucenyType kPentrate = UIFormLucenyType::Pentrate;

namespace Def = GameUIDef;
// The array takes its size from the rows, so a new form needs just one more line. Names should
// stay unique, because the first match wins. MERGE_PLAY, for example, gets type Normal, show mode
// Normal, mask Lucency and no back key.
constexpr std::array kRows{
    Row{Def::MERGE_MAIN_LAYER, kNormal, kBeside, kLucency, true},
    Row{Def::MERGE_PLAY, kNormal, kBeside, kLucency, false},
    Row{Def::MERGE_BOTTOM_LAYER, kNormal, kBeside, kLucency, false},
    Row{Def::MERGE_SHOP_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_STORE_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_GAMEBOX_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_ROLEDETIAL_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_LEVELUP_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_SET_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_REMOVE_ITEM_TIP_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_OFFLINE_REWARD_LAYER, kNormal, kBeside, kLucency, true},
    Row{Def::MERGE_MINER_LIST_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_ASK_CHEST_OPEN_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_STARTER_PACK_LAYER, kPopUp, kBeside, kLucency, true},
    Row{Def::MERGE_ADVANCE_PACK_LAYER, kPopUp, kBeside, kLucency, true},
    Row{Def::MERGE_BOOST_LAYER, kPopUp, kStacked, kLucency, true},
    Row{Def::MERGE_NOMOREGEMS_LAYER, kPopUp, kBeside, kLucency, true},
    Row{Def::MERGE_EXIT_LAYER, kPopUp, kBeside, kLucency, true},
    Row{Def::MERGE_CIRCLE_MASK_LAYER, kPopUp, kStacked, kPentrate, false},
    Row{Def::MERGE_CIRCLE_MASK_FORSHOP_LAYER, kPopUp, kBeside, kPentrate, false},
    Row{Def::MERGE_GUIDE_COIN_TIP_LAYER, kPopUp, kBeside, kLucency, false},
    Row{Def::MERGE_GUIDE_SWIPE_SCENE_LAYER, kPopUp, kBeside, kLucency, false},
    Row{Def::MERGE_GUIDE_ROTATE_SCENE_LAYER, kPopUp, kBeside, kLucency, false},
    Row{Def::MERGE_HIGHT_LIGHT_MASK_LAYER, kPopUp, kStacked, kPentrate, false},
    Row{Def::MERGE_HIGHT_LIGHT_MASK_FOR_SHOP_LAYER, kPopUp, kBeside, kPentrate, false},
};

}  // namespace

std::optional<GameFrameWork::UIType> For(std::string_view formName) {
  for (const Row& row : kRows) {
    if (row.form != formName) continue;
    // Starts from the type's own defaults, so a field not assigned below keeps its default.
    GameFrameWork::UIType type;
    type.UIForms_Type = row.type;
    type.UIForms_ShowMode = row.mode;
    type.UIForm_LucencyType = row.mask;
    type.UI_IsCanBack = row.canBack;
    return type;
  }
  return std::nullopt;
}

// The name is the sole key, so the form must already know it when this runs.
void Apply(GameFrameWork::BaseUIForm& form) {
  if (const std::optional<GameFrameWork::UIType> type = For(form.FormName())) {
    form.CurrentUIType() = *type;
  }
}

}  // namespace GameProject::ScreenDisplay
