#pragma once
// The component of the logo screen; the start-up shows the screen for two seconds.
#include "engine/scene/component.h"

namespace GameProject {

class LogoLayer : public engine::Component {};

}  // namespace GameProject
