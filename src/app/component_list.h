#pragma once
// Registers every component type of the game, so content can name them. The engine's own types
// are registered separately (engine::RegisterEngineTypes).
namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& types);
