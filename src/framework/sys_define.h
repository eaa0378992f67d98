#pragma once
// The form manager's settings record and enumerations, and the framework's constants: resource
// folders, canvas node names, mask colours and bundle names.
#include <string_view>

namespace GameFrameWork {

// The canvas node a form is placed under; a PopUp form raises the modal mask when shown.
enum class UIFormType { Normal = 0, Fixed = 1, PopUp = 2 };
// How showing and closing a form affect the others: a table of independent forms, a stack of
// forms that cover one another, or one form that hides all others.
enum class UIFormShowMode { Normal = 0, ReverseChange = 1, HideOther = 2 };
// The look of the modal mask behind a PopUp form; Pentrate shows none.
enum class UIFormLucenyType { Lucency = 0, Translucence = 1, ImPenetrable = 2, Pentrate = 3 };

// Every form owns one, all zero or false until the screen fills it when it is created.
struct UIType {
  bool IsClearStack = false;
  UIFormType UIForms_Type = UIFormType::Normal;
  UIFormShowMode UIForms_ShowMode = UIFormShowMode::Normal;
  UIFormLucenyType UIForm_LucencyType = UIFormLucenyType::Lucency;
  bool UI_IsCanBack = false;
};

namespace SysDefine {

inline constexpr std::string_view SYS_PATH_CANVAS = "UICanvas";
inline constexpr std::string_view SYS_PATH_UIFORMS_CONFIG_INFO = "UIFormsConfigInfo";
inline constexpr std::string_view SYS_PATH_CONFIG_INFO = "SysConfigInfo";
inline constexpr std::string_view JSON_ROOT = "JsonConfig/";
inline constexpr std::string_view CSVFILE_ROOT = "CsvConfig/";

inline constexpr std::string_view SYS_TAG_CANVAS = "_TagCanvas";
inline constexpr std::string_view SYS_NORMAL_NODE = "Normal";
inline constexpr std::string_view SYS_FIXED_NODE = "Fixed";
inline constexpr std::string_view SYS_POPUP_NODE = "PopUp";
inline constexpr std::string_view SYS_SCRIPTMANAGER_NODE = "_ScriptMgr";

inline constexpr float SYS_UIMASK_LUCENCY_COLOR_RGB = 1.0f;
inline constexpr float SYS_UIMASK_LUCENCY_COLOR_RGB_A = 0.0f;
inline constexpr float SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB = 220.0f / 255.0f;
inline constexpr float SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB_A = 50.0f / 255.0f;
inline constexpr float SYS_UIMASK_IMPENETRABLE_COLOR_RGB = 50.0f / 255.0f;
inline constexpr float SYS_UIMASK_IMPENETRABLE_COLOR_RGB_A = 200.0f / 255.0f;

inline constexpr std::string_view UILAYER_INITFRAME = "InitGameFrameWork";
inline constexpr std::string_view ARTS_ROOT = "Arts/";
inline constexpr std::string_view UILAYER_PATH_ROOT = "multi/";
inline constexpr std::string_view UILAYER_PATH_DEFAULT = "merge_ui_1";
inline constexpr std::string_view UILAYER_TEX_PATH_DEFAULT = "merge_ui_tex";
inline constexpr std::string_view MERGE_PATH_DEFAULT = "merge_worker_preb";
inline constexpr std::string_view MERGE_WORKER_TEX_PATH_DEFAULT = "merge_worker_tex";
inline constexpr std::string_view MERGE_EFFECT_PATH_DEFAULT = "merge_effect_1";
inline constexpr std::string_view MERGE_LOADING_PATH_DEFAULT = "merge_loading";
inline constexpr std::string_view MERGE_GUIDE_PATH = "merge_guide";
inline constexpr std::string_view BACK_LAYER_MSG = "_backMsg";

}  // namespace SysDefine
}  // namespace GameFrameWork
