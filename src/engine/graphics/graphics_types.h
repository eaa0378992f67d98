#pragma once
#include "engine/scene/type_registry.h"

namespace engine {

// Registers Camera, Light, Figure, SpriteRenderer, TextMesh and BoxCollider under those names.
void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace engine
