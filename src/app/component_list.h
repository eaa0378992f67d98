#pragma once
// Registers every component type of the game, so content can name them.
namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& types);
