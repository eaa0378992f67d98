/*
 * Adds the particle component to the type registry passed in.
 */
#include "engine/effects/effects_types.h"

#include "engine/effects/particle_system.h"

namespace engine {

void RegisterEffectsTypes(TypeRegistry& types) { types.Add<ParticleSystem>("ParticleSystem"); }

}  // namespace engine
