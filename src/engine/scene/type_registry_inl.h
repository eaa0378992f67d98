/*
 * Registers a component type: NewType makes or reuses the entry, then add gets a factory and
 * T::Describe, when T has one, fills in fields and methods.
 */
#pragma once
#include "engine/scene/node.h"

namespace engine {

template <class T>
void TypeRegistry::Add(std::string name, std::string_view base) {
  static_assert(std::is_base_of_v<Component, T>);
  ComponentType& type = NewType(std::move(name), typeid(T), base);
  type.add = [](Node& node) -> Component& { return node.AddComponent<T>(); };
  if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
    TypeBuilder<T> builder(type);
    T::Describe(builder);
  }
}

}  // namespace engine
