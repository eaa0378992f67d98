#pragma once
#include "engine/scene/type_registry.h"

namespace engine {

// Registers ParticleSystem under that name.
void RegisterEffectsTypes(TypeRegistry& types);

}  // namespace engine
