#pragma once
// Registers every component type of the engine, so content can name them.
namespace engine {
class TypeRegistry;
void RegisterEngineTypes(TypeRegistry& types);
}  // namespace engine
