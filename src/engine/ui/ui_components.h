#pragma once
// Registers the canvas components under the names content uses.
namespace engine {

class TypeRegistry;
void RegisterUiComponents(TypeRegistry& types);

}  // namespace engine
