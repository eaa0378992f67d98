#include "engine/runtime/engine_types.h"

#include "engine/scene/type_registry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {}

}  // namespace engine
