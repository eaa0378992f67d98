#pragma once
#include "engine/scene/type_registry.h"

namespace engine {

// Registers AudioSource and AudioListener under those names.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace engine
