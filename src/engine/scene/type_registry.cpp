/*
 * Keeps the registered component types in a list and finds them by name or C++ type with a linear
 * search. Each type is allocated on its own, so base links and pointers handed out stay valid
 * while the list grows.
 */
#include "engine/scene/type_registry.h"

#include "engine/core/log.h"

namespace engine {

// Searches the type itself, then its bases, so a derived field hides a base field of the same
// name.
const FieldInfo* ComponentType::FindField(std::string_view field) const {
  for (const ComponentType* t = this; t; t = t->base) {
    for (const FieldInfo& f : t->fields) {
      if (f.name == field) return &f;
    }
  }
  return nullptr;
}

const MethodInfo* ComponentType::FindMethod(std::string_view method) const {
  for (const ComponentType* t = this; t; t = t->base) {
    for (const MethodInfo& m : t->methods) {
      if (m.name == method) return &m;
    }
  }
  return nullptr;
}

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

ComponentType& TypeRegistry::NewType(std::string name, std::type_index type,
                                     std::string_view base) {
  for (auto& existing : types_) {
    if (existing->name == name || existing->type == type) {
      LogError("component type registered twice: " + name);
      // The old entry is reused, keeping its address, name and base; Add then describes its
      // members again.
      existing->fields.clear();
      existing->methods.clear();
      return *existing;
    }
  }
  auto t = std::make_unique<ComponentType>();
  t->name = std::move(name);
  t->type = type;
  if (!base.empty()) {
    // The base must be registered first; an unknown one is logged and the type goes on without
    // inherited members.
    t->base = Find(base);
    if (!t->base) LogError("unknown base type " + std::string(base) + " of " + t->name);
  }
  types_.push_back(std::move(t));
  return *types_.back();
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
  for (const auto& t : types_) {
    if (t->name == name) return t.get();
  }
  return nullptr;
}

const ComponentType* TypeRegistry::Find(std::type_index type) const {
  for (const auto& t : types_) {
    if (t->type == type) return t.get();
  }
  return nullptr;
}

std::vector<const ComponentType*> TypeRegistry::All() const {
  std::vector<const ComponentType*> all;
  for (const auto& t : types_) all.push_back(t.get());
  return all;
}

}  // namespace engine
