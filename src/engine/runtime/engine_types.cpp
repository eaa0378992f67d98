/*
 * Fills the caller's registry by passing it to the registration function of each engine module in
 * turn, and keeps no state of its own.
 */
#include "engine/runtime/engine_types.h"

#include "engine/audio/audio_types.h"
#include "engine/effects/effects_types.h"
#include "engine/graphics/graphics_types.h"
#include "engine/motion/motion_types.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/ui_components.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  RegisterUiComponents(types);
  RegisterMotionComponents(types);
  RegisterGraphicsTypes(types);
  RegisterEffectsTypes(types);
  RegisterAudioTypes(types);
}

}  // namespace engine
