#include "app/component_list.h"

#include "engine/scene/type_registry.h"

void RegisterGameTypes(engine::TypeRegistry& types) {}
