#pragma once
// A node of the scene graph: name, tag, layer, activation, placement and components.
// Nodes are made by the World (NewNode, Instantiate) and owned by it; keep them through Ref<Node>.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {

class Component;
class World;

class Node final : public Object {
 public:
  ~Node() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  // Hierarchy. Children are in sibling order, which is also painting order on the canvas.
  Node* parent() const { return parent_; }
  std::span<Node* const> children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Node* child(int index) const;
  // Moves the node under another parent (nullptr: a root). With keep_world the world placement
  // stays; otherwise the local placement stays. Moving into an active tree activates it.
  void SetParent(Node* parent, bool keep_world = true);
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Direct child by name; then a path "a/b/c" of direct children. Inactive nodes are seen.
  Node* FindChild(std::string_view name) const;
  Node* Find(std::string_view path) const;
  // Depth-first search of all descendants by name (children before grandchildren of a child).
  Node* FindDescendant(std::string_view name) const;
  bool IsChildOf(const Node& ancestor) const;
  // Path from the given ancestor ("" for the ancestor itself), names joined by '/'.
  std::string PathFrom(const Node* ancestor) const;

  // Activation.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // Placement relative to the parent. Rotations are quaternions; Euler helpers are in degrees.
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 position);
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat rotation);
  Vec3 local_euler_angles() const;
  void set_local_euler_angles(Vec3 degrees);
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 scale);
  // World placement.
  Vec3 position() const;
  void set_position(Vec3 position);
  Quat rotation() const;
  void set_rotation(Quat rotation);
  Vec3 euler_angles() const;
  void set_euler_angles(Vec3 degrees);
  Vec3 lossy_scale() const;
  const Mat4& local_to_world() const;
  Mat4 world_to_local() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const;
  Vec3 forward() const { return TransformDirection({0, 0, 1}); }
  Vec3 up() const { return TransformDirection({0, 1, 0}); }
  Vec3 right() const { return TransformDirection({1, 0, 0}); }
  void LookAt(Vec3 target, Vec3 world_up = {0, 1, 0});
  // Counts every change of placement of this node or one above it; lets caches notice moves.

  // Components, in the order they were added.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool include_inactive = true) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = true) const;
  template <class T>
  T* GetComponentInParent() const;
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  // Adds a component by its registered type name; nullptr if the name is unknown.
  Component* AddComponentByName(std::string_view type_name);

  // Calls the named method on every component of this node that has one (animation events and
  // other calls by name). Returns whether any component took it.
  bool SendMessage(std::string_view method);
  bool SendMessage(std::string_view method, float argument);

  // Survives the loading of another scene (roots only; a child goes with its root).
  void KeepAcrossScenes() { keep_across_scenes_ = true; }
  bool kept_across_scenes() const { return keep_across_scenes_; }

 private:
  friend class World;
  friend class Component;
  explicit Node(World& world, std::string name);
  Component& AttachComponent(std::unique_ptr<Component> component, const std::type_info& type);
  void MarkPlacementDirty();
  void UpdateActiveInHierarchy(bool parent_active);
  template <class T>
  static void CollectInChildren(const Node& node, std::vector<T*>& out, bool include_inactive);

  World* world_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;  // set when the node joins an active tree
  bool keep_across_scenes_ = false;
  Vec3 local_position_{0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1};
  mutable Mat4 local_to_world_{1};
  mutable bool world_dirty_ = true;
};

}  // namespace engine

#include "engine/scene/node_inl.h"
