#pragma once
// The base of every behaviour attached to a node.
//
// Life of a component:
// - Prepare: right after instantiation has set every field and reference of the tree, for every
//   component, active or not, before any Awake.
// - Awake (the creation step): once, when its node is first active in the hierarchy; at once
//   for a component added to an active node, or inside Instantiate before it returns.
// - OnEnable / OnDisable: whenever the component becomes active and enabled, or stops being so.
// - Start: once, before the first Update; waits for as long as the node is inactive.
// - Update: every frame while active and enabled, in the order components were created.
// - OnParentChanged: when its node is moved under another parent.
// - OnDestroy: when the component or its node is destroyed (at once); the memory is freed at the
//   end of the frame, so a handler may destroy its own node and go on.
// Routines and delayed calls belong to the component: they run while its node is inactive and
// end with it.
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
class World;
struct ComponentType;

class Component : public Object {
 public:
  Node& node() const { return *node_; }
  World& world() const;
  // The registered type, or nullptr for a type that was never registered.
  const ComponentType* type() const { return type_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled and on a node that is active in the hierarchy.
  bool active_and_enabled() const;
  bool started() const { return started_; }

  // Starts a step sequence owned by this component; it runs up to its first wait at once.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  // Calls fn after delay seconds of engine time.
  RoutineId Invoke(float delay, std::function<void()> fn);

  template <class T>
  T* GetComponent() const;

 protected:
  Component() = default;
  virtual void Prepare() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The base version only tells the world that this type does not update.
  virtual void Update(float dt) { updates_ = false; }
  virtual void OnDestroy() {}
  // The node was moved under another parent (SetParent), before any activation that follows.
  virtual void OnParentChanged() {}

 private:
  friend class World;
  friend class Node;
  Node* node_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t creation_order_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabled_called_ = false;  // OnEnable ran and OnDisable has not yet
  bool updates_ = true;          // cleared by the base Update
};

}  // namespace engine
