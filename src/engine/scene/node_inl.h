/*
 * Finds components by dynamic_cast, so asking for a base class also returns derived ones, and
 * skips those already destroyed. The searches below a node share CollectInChildren, while the
 * upward search repeats GetComponent on each ancestor. AddComponent builds the object and hands it
 * to AttachComponent.
 */
#pragma once
// Template members of Node and Component, and what needs both.
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Taken before the move empties the pointer; the object itself stays at the same heap address.
  T& result = *component;
  AttachComponent(std::move(component), typeid(T));
  return result;
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyed()) continue;
    if (T* found = dynamic_cast<T*>(c.get())) return found;
  }
  return nullptr;
}

// Walks depth-first, a node before its children and children in list order. Without
// include_inactive, an inactive node cuts off its whole subtree.
template <class T>
void Node::CollectInChildren(const Node& node, std::vector<T*>& out, bool include_inactive) {
  if (!include_inactive && !node.active_in_hierarchy()) return;
  for (const auto& c : node.components_) {
    if (c->destroyed()) continue;
    if (T* found = dynamic_cast<T*>(c.get())) out.push_back(found);
  }
  for (Node* child : node.children_) CollectInChildren(*child, out, include_inactive);
}

template <class T>
T* Node::GetComponentInChildren(bool include_inactive) const {
  std::vector<T*> found;
  CollectInChildren(*this, found, include_inactive);
  return found.empty() ? nullptr : found.front();
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool include_inactive) const {
  CollectInChildren(*this, out, include_inactive);
}

// Starts at this node itself and looks at inactive nodes too.
template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (T* found = n->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}

template <class T>
T* FirstComponentOf(Node& node) {
  return node.GetComponent<T>();
}

template <class T>
nlohmann::json FieldCodec<Ref<T>>::Write(const Ref<T>& v, FieldWriteContext& ctx) {
  T* object = v.get();
  // An empty or dead reference is written as JSON null.
  if (!object) return nullptr;
  if constexpr (std::is_same_v<T, Node>) {
    return WriteObjectReference(object, object, ctx);
  } else {
    return WriteObjectReference(object, &object->node(), ctx);
  }
}

}  // namespace engine
