#pragma once
// Registers the components of this module under the names content uses.
namespace engine {

class TypeRegistry;

void RegisterMotionComponents(TypeRegistry& types);

}  // namespace engine
