/*
 * Keeps the links, placement and activation of scene nodes consistent with each other. A node
 * stores its local placement; the world matrix is a cache that changes mark dirty down the whole
 * subtree and that is rebuilt through the parents when read. Effective activation combines the
 * node's own flag with its parent's state and spreads downwards, telling the world which
 * components to switch. A node's parent pointer and the parent's child list must change together,
 * and a node moved to no parent goes into the world's root list. Handlers run in the middle of
 * several of these walks, so the loops expect components and children to change under them.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() = default;

Node* Node::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[index];
}

void Node::SetParent(Node* parent, bool keep_world) {
  if (parent == parent_ || parent == this || destroyed()) return;
  // A cycle would make the recursive walks over children and parents endless.
  if (parent && parent->IsChildOf(*this)) {
    LogError("SetParent: " + name_ + " cannot go under its own descendant");
    return;
  }
  // Read before the links change, since these values are computed through the old parent.
  const Vec3 world_position = position();
  const Quat world_rotation = rotation();
  const Vec3 world_scale = lossy_scale();
  const bool was_active = active_in_hierarchy_;

  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    world_->RemoveRoot(*this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    world_->AddRoot(*this);
  }
  // The setters convert through the new parent, so this has to follow the relinking.
  if (keep_world) {
    set_position(world_position);
    set_rotation(world_rotation);
    const Vec3 parent_scale = parent_ ? parent_->lossy_scale() : Vec3(1);
    auto safe_div = [](float a, float b) { return b == 0 ? a : a / b; };
    // World scale 6 under a parent scale of 2 gives local scale 3. On an axis where the parent's
    // scale is 0, the world scale is taken as it is.
    local_scale_ = {safe_div(world_scale.x, parent_scale.x),
                    safe_div(world_scale.y, parent_scale.y),
                    safe_div(world_scale.z, parent_scale.z)};
  }
  // Needed without keep_world too: the local values are unchanged, but the cached matrices still
  // come from the old parent.
  MarkPlacementDirty();
  // Indexed, with the size read again each turn, because a handler may add components. An
  // exception is logged so that the activation step below still runs.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed()) continue;
    try {
      c.OnParentChanged();
    } catch (const std::exception& e) {
      LogError("exception in OnParentChanged on " + name_ + ": " + e.what());
    }
  }
  // Handlers above already see the new parent but still the old activation state.
  const bool now_active = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  if (now_active != was_active) UpdateActiveInHierarchy(!parent_ || parent_->active_in_hierarchy_);
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the node is taken out: with 4 children, index 4 becomes 3, the last place.
  // SetAsLastSibling relies on this.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->child_count());
}

// With duplicate names the first in sibling order wins.
Node* Node::FindChild(std::string_view name) const {
  for (Node* c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

// "arm/hand" looks up "arm" here and then "hand" below it. Empty parts are skipped, so "arm//hand"
// finds the same node and an empty path gives this node.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty()) node = node->FindChild(part);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(node);
}

// A direct child wins over a deeper node of the same name, even one under an earlier sibling.
Node* Node::FindDescendant(std::string_view name) const {
  if (Node* direct = FindChild(name)) return direct;
  for (Node* c : children_) {
    if (Node* found = c->FindDescendant(name)) return found;
  }
  return nullptr;
}

// Strict: a node is not its own child.
bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == &ancestor) return true;
  }
  return false;
}

// For "hand" under "arm" under "body", the path from body is "arm/hand". If the ancestor is null
// or not above this node, the path starts with the topmost node's name.
std::string Node::PathFrom(const Node* ancestor) const {
  if (this == ancestor) return "";
  std::string path = name_;
  for (const Node* n = parent_; n && n != ancestor; n = n->parent_) path = n->name_ + "/" + path;
  return path;
}

// Under an inactive parent just the flag changes; it takes effect when the parent becomes active.
void Node::SetActive(bool active) {
  if (active == active_self_ || destroyed()) return;
  active_self_ = active;
  UpdateActiveInHierarchy(!parent_ || parent_->active_in_hierarchy_);
}

void Node::UpdateActiveInHierarchy(bool parent_active) {
  const bool now = parent_active && active_self_;
  // Also ends the walk at a child that is switched off itself, since its subtree is inactive
  // already.
  if (now == active_in_hierarchy_) return;
  // Set before any handler runs, so that a nested SetActive compares against the new state.
  active_in_hierarchy_ = now;
  if (now) {
    // Components of this node first, then the children, as a tree is built.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (!c.destroyed() && c.enabled_) world_->ActivateComponent(c);
      if (!active_in_hierarchy_) return;  // a handler switched the node off again
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) world_->DeactivateComponent(*components_[i]);
  }
  // Children may be re-parented by handlers: walk a copy, kept on the world's stack of them so
  // that switching a tree on and off allocates nothing once it was seen.
  std::vector<Node*>& copies = world_->child_copies_;
  // Positions rather than iterators, because nested calls append to the same vector and may move
  // its storage.
  const std::size_t begin = copies.size();
  copies.insert(copies.end(), children_.begin(), children_.end());
  const std::size_t end = copies.size();
  // Drops this call's entries on leaving, by exception too, so that the caller's entries are on
  // top again.
  struct Trim {
    std::vector<Node*>& copies;
    std::size_t begin;
    ~Trim() { copies.resize(begin); }
  } trim{copies, begin};
  for (std::size_t i = begin; i < end; ++i) {
    Node* c = copies[i];
    // A handler may have moved or destroyed the child since the copy was made. The flag is read
    // afresh because a handler may also have switched this node.
    if (c->parent_ == this && !c->destroyed()) c->UpdateActiveInHierarchy(active_in_hierarchy_);
  }
}

void Node::MarkPlacementDirty() {
  world_dirty_ = true;
  for (Node* c : children_) c->MarkPlacementDirty();
}

void Node::set_local_position(Vec3 position) {
  local_position_ = position;
  MarkPlacementDirty();
}
void Node::set_local_rotation(Quat rotation) {
  local_rotation_ = rotation;
  MarkPlacementDirty();
}
Vec3 Node::local_euler_angles() const { return EulerFromQuat(local_rotation_); }
void Node::set_local_euler_angles(Vec3 degrees) { set_local_rotation(QuatFromEuler(degrees)); }
void Node::set_local_scale(Vec3 scale) {
  local_scale_ = scale;
  MarkPlacementDirty();
}

// Scale applies first, then rotation, then translation. A child at local x 3 under an unrotated
// parent at x 10 with scale 2 lands at 10 + 2 * 3 = 16.
const Mat4& Node::local_to_world() const {
  if (world_dirty_) {
    Mat4 local = glm::translate(Mat4(1), local_position_) * glm::mat4_cast(local_rotation_) *
                 glm::scale(Mat4(1), local_scale_);
    local_to_world_ = parent_ ? parent_->local_to_world() * local : local;
    world_dirty_ = false;
  }
  return local_to_world_;
}

Mat4 Node::world_to_local() const { return glm::inverse(local_to_world()); }

// The fourth column of the matrix holds the translation.
Vec3 Node::position() const { return Vec3(local_to_world()[3]); }

void Node::set_position(Vec3 position) {
  set_local_position(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// Composed from quaternions instead of being taken out of the matrix, so scale does not disturb
// it.
Quat Node::rotation() const {
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void Node::set_rotation(Quat rotation) {
  set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 Node::euler_angles() const { return EulerFromQuat(rotation()); }
void Node::set_euler_angles(Vec3 degrees) { set_rotation(QuatFromEuler(degrees)); }

// A product per axis that ignores rotation. A rotated child of an unevenly scaled parent is
// sheared, which three numbers cannot express.
Vec3 Node::lossy_scale() const {
  return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_;
}

Vec3 Node::TransformPoint(Vec3 local) const { return Vec3(local_to_world() * Vec4(local, 1)); }

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  return Vec3(world_to_local() * Vec4(world, 1));
}

// Rotation alone, so the length is kept and neither position nor scale counts.
Vec3 Node::TransformDirection(Vec3 local) const { return rotation() * local; }

void Node::LookAt(Vec3 target, Vec3 world_up) {
  const Vec3 dir = target - position();
  // A direction this short cannot be normalized reliably, so the rotation is left as it is.
  if (glm::length(dir) < 1e-6f) return;
  // Left-handed: +z is forward.
  set_rotation(glm::quatLookAtLH(glm::normalize(dir), world_up));
}

// Takes ownership. The node and type are set before the world is told, so that it gets a component
// already linked to both.
Component& Node::AttachComponent(std::unique_ptr<Component> component, const std::type_info& type) {
  Component& c = *component;
  c.node_ = this;
  c.type_ = world_->types().Find(std::type_index(type));
  components_.push_back(std::move(component));
  world_->OnComponentAdded(c);
  return c;
}

Component* Node::AddComponentByName(std::string_view type_name) {
  const ComponentType* type = world_->types().Find(type_name);
  if (!type) return nullptr;
  return &type->add(*this);
}

namespace {

// Calls one method by name on every component that has it; float-only methods get 0 when no
// argument is given, argument-less methods ignore one that is.
bool CallByName(Node& node, std::string_view method, const float* argument) {
  bool taken = false;
  auto components = node.components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->destroyed() || !c->type()) continue;
    const MethodInfo* m = c->type()->FindMethod(method);
    if (!m) continue;
    // Set before the call, so a method that throws still counts as taken, and the remaining
    // components are still called.
    taken = true;
    try {
      if (m->call_float && (argument || !m->call)) {
        m->call_float(*c, argument ? *argument : 0.0f);
      } else if (m->call) {
        m->call(*c);
      }
    } catch (const std::exception& e) {
      LogError("exception in " + std::string(method) + " on " + node.name() + ": " + e.what());
    }
    // Growth may move the vector's storage and leave the old span dangling. Components added on
    // the way are reached by this loop as well.
    components = node.components();  // a handler may have added components
  }
  return taken;
}

}  // namespace

bool Node::SendMessage(std::string_view method) { return CallByName(*this, method, nullptr); }

bool Node::SendMessage(std::string_view method, float argument) {
  return CallByName(*this, method, &argument);
}

}  // namespace engine
