#pragma once
// The display settings every form writes into its UIType when its object is created, by form
// name. Fields a form does not name keep their defaults (no stack clearing, Normal show mode,
// Lucency mask, no back key).
#include <optional>
#include <string_view>

#include "framework/base_ui_form.h"
#include "framework/sys_define.h"

namespace GameProject::ScreenDisplay {

// The settings of a known form name; nothing for a name that is no screen of the game.
std::optional<GameFrameWork::UIType> For(std::string_view formName);

// Writes the settings of the form's own name into it; a form with no row keeps its defaults.
void Apply(GameFrameWork::BaseUIForm& form);

}  // namespace GameProject::ScreenDisplay
