/*
 * Drives the frames of the scene and manages the life of its objects. Ids name a slot and a
 * generation, so an id stops resolving once its object is unregistered, even if the slot is
 * reused. A new component is queued for Start and Update, which Step runs along with routines and
 * systems in a fixed order. Destruction has two stages: handlers run and the object is
 * unregistered at once, but its memory stays in the doomed lists until FreeDestroyed at the end of
 * the step. The frame loops walk their lists by index because callbacks may append to them.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"

namespace engine {
namespace {

World* g_current = nullptr;

// Runs one callback of game code; an exception that leaves it is logged and the frame goes on.
template <class Fn>
void Guarded(const char* what, const Component& c, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    const std::string type = c.type() ? c.type()->name : "component";
    LogError(std::string("exception in ") + what + " of " + type + " on " + c.node().name() + ": " +
             e.what());
  }
}

}  // namespace

struct World::RoutineEntry {
  RoutineId id = 0;
  ObjectId owner;
  // The outermost routine; empty once it has ended or been stopped, which marks the entry for
  // removal in RunRoutines.
  Routine::Handle handle;
  bool running = false;
  bool stop = false;  // stopped while running: destroyed once it suspends
};

Object* ResolveObject(ObjectId id) { return g_current ? g_current->Resolve(id) : nullptr; }

World::World(WorldSettings settings) : settings_(settings) {
  assert(!g_current && "one World at a time");
  g_current = this;
  slots_.emplace_back();  // slot 0 is never used
  layer_names_ = {"Default"};
  random_.Seed(1);
}

World::~World() {
  // Reverse order of making: the scene, then routines, then systems.
  std::vector<Node*> roots(roots_.rbegin(), roots_.rend());
  for (Node* root : roots) Destroy(root);
  FreeDestroyed();
  for (auto& entry : routines_) {
    if (entry->handle) entry->handle.destroy();
  }
  routines_.clear();
  while (!systems_.empty()) systems_.pop_back();
  // Cleared last, so ResolveObject and World::Current still work in the destructors run above.
  g_current = nullptr;
}

World* World::Current() { return g_current; }

Object* World::Resolve(ObjectId id) const {
  if (id.slot == 0 || id.slot >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}

ObjectId World::Register(Object& object) {
  std::uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].object = &object;
  object.id_ = {index, slots_[index].generation};
  return object.id_;
}

void World::Unregister(Object& object) {
  Slot& slot = slots_[object.id_.slot];
  slot.object = nullptr;
  // Makes old ids stale: after slot 5 with generation 1 is freed, its next object gets {5, 2}, and
  // {5, 1} resolves to nullptr.
  ++slot.generation;
  free_slots_.push_back(object.id_.slot);
}

Node& World::NewNode(std::string name, Node* parent) {
  Node& node = NewDetachedNode(std::move(name), parent);
  if (parent) {
    node.active_in_hierarchy_ = parent->active_in_hierarchy_;
  } else {
    AddRoot(node);
    node.active_in_hierarchy_ = true;
  }
  return node;
}

void World::AddRoot(Node& node) { roots_.push_back(&node); }

void World::RemoveRoot(Node& node) {
  auto it = std::find(roots_.begin(), roots_.end(), &node);
  if (it != roots_.end()) roots_.erase(it);
}

void World::OnComponentAdded(Component& c) {
  Register(c);
  c.creation_order_ = next_creation_order_++;
  // Both lists are filled before Awake can run, so components that Awake adds come after this one.
  updatables_.push_back(&c);
  pending_start_.push_back(&c);
  if (c.node_->active_in_hierarchy() && c.enabled_) ActivateComponent(c);
}

void World::ActivateComponent(Component& c) {
  if (c.destroyed()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guarded("Awake", c, [&] { c.Awake(); });
  }
  // Asked again because Awake may have disabled the component; OnEnable then waits for a later
  // activation.
  if (c.active_and_enabled() && !c.enabled_called_) {
    c.enabled_called_ = true;
    Guarded("OnEnable", c, [&] { c.OnEnable(); });
  }
}

void World::PrepareComponent(Component& c) {
  Guarded("Prepare", c, [&] { c.Prepare(); });
}

void World::DeactivateComponent(Component& c) {
  if (!c.enabled_called_) return;
  c.enabled_called_ = false;
  Guarded("OnDisable", c, [&] { c.OnDisable(); });
}

void World::Destroy(Node* node) {
  if (!node || node->destroyed()) return;
  // Unlinked before any handler runs, so searches from the roots no longer reach the tree.
  if (node->parent_) {
    auto& siblings = node->parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), node));
    node->parent_ = nullptr;
  } else {
    RemoveRoot(*node);
  }
  DestroyTree(*node);
}

void World::DestroyTree(Node& node) {
  node.destroyed_ = true;
  for (auto& c : node.components_) {
    if (c->destroyed()) continue;
    // OnDisable comes first, while destroyed() is still false; OnDestroy follows only if Awake has
    // run. With destroyed_ set, StartRoutine refuses new routines of this component.
    DeactivateComponent(*c);
    c->destroyed_ = true;
    if (c->awoken_) Guarded("OnDestroy", *c, [&] { c->OnDestroy(); });
    StopRoutinesOf(*c);
    Unregister(*c);
  }
  node.active_in_hierarchy_ = false;
  const std::vector<Node*> children = node.children_;  // handlers may change the list
  for (Node* child : children) {
    if (!child->destroyed()) DestroyTree(*child);
  }
  // Ownership leaves the slot before Unregister offers it for reuse; the memory lives on in
  // doomed_nodes_ until FreeDestroyed.
  std::unique_ptr<Node> owned = std::move(slots_[node.id_.slot].node);
  Unregister(node);
  --live_nodes_;
  doomed_nodes_.push_back(std::move(owned));
}

void World::DestroyComponent(Component* c) {
  if (!c || c->destroyed()) return;
  DeactivateComponent(*c);
  c->destroyed_ = true;
  if (c->awoken_) Guarded("OnDestroy", *c, [&] { c->OnDestroy(); });
  StopRoutinesOf(*c);
  Unregister(*c);
  auto& list = c->node_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
  doomed_components_.push_back(std::move(*it));
  list.erase(it);
}

void World::FreeDestroyed() {
  if (doomed_nodes_.empty() && doomed_components_.empty()) return;
  auto gone = [](Component* c) { return !c || c->destroyed(); };
  // Drops the raw pointers while the components still exist, since the test reads destroyed().
  updatables_.erase(std::remove_if(updatables_.begin(), updatables_.end(), gone),
                    updatables_.end());
  pending_start_.erase(std::remove_if(pending_start_.begin(), pending_start_.end(), gone),
                       pending_start_.end());
  // Freeing may destroy nodes that components still own (a component's own cleanup): loop.
  while (!doomed_nodes_.empty() || !doomed_components_.empty()) {
    auto nodes = std::move(doomed_nodes_);
    auto components = std::move(doomed_components_);
    doomed_nodes_.clear();
    doomed_components_.clear();
    // Children were detached from the freed tree's vectors only by ownership: clear the links
    // first so no destructor walks into freed memory.
    for (auto& n : nodes) n->children_.clear();
  }
}

// Depth-first through one root after another: a deep match under an earlier root wins over a later
// root itself.
Node* World::FindWithTag(std::string_view tag) const {
  struct Search {
    static Node* In(Node* node, std::string_view tag) {
      if (node->tag() == tag) return node;
      for (Node* c : node->children()) {
        if (Node* found = In(c, tag)) return found;
      }
      return nullptr;
    }
  };
  for (Node* root : roots_) {
    if (Node* found = Search::In(root, tag)) return found;
  }
  return nullptr;
}

Node* World::FindByPath(std::string_view path) const {
  // For "CollectRoot/3DCamera" slash is 11, first is "CollectRoot" and the rest, "3DCamera", goes
  // to Find. Roots may share a name, so a failed Find moves on to the next root.
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Node* root : roots_) {
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root;
    if (Node* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void World::DestroySceneRoots() {
  // A copy, because Destroy removes entries from roots_.
  std::vector<Node*> roots = roots_;
  for (Node* root : roots) {
    if (!root->kept_across_scenes()) Destroy(root);
  }
}

// An unknown name is added and gets the next index. Indices stay below 32 to fit LayerMask; beyond
// that the name falls back to 0, the "Default" layer.
int World::LayerIndex(std::string_view name) {
  for (size_t i = 0; i < layer_names_.size(); ++i) {
    if (layer_names_[i] == name) return static_cast<int>(i);
  }
  if (layer_names_.size() >= 32) {
    LogError("too many layers: " + std::string(name));
    return 0;
  }
  layer_names_.emplace_back(name);
  return static_cast<int>(layer_names_.size() - 1);
}

void World::Step(float dt) {
  // A dt of 1 second advances time by 0.25, and a negative one by 0.
  dt = std::clamp(dt, 0.0f, kMaxStep);
  // Raised before any callback, so waits begun in this step carry the frame number RunRoutines
  // compares with.
  ++frame_;
  delta_ = dt;
  time_ += dt;
  RunPendingStarts();
  StepPhase(FramePhase::Pointer, dt);
  RunUpdates(dt);
  RunRoutines(dt);
  StepPhase(FramePhase::Tweens, dt);
  StepPhase(FramePhase::Animators, dt);
  StepPhase(FramePhase::Particles, dt);
  RunPendingStarts();
  FreeDestroyed();
}

void World::RunPendingStarts() {
  bool ran = true;
  // Repeats until a pass starts nothing, because a Start may activate a component at an earlier
  // index. Inactive ones stay queued for a later call.
  while (ran) {
    ran = false;
    for (size_t i = 0; i < pending_start_.size(); ++i) {
      Component* c = pending_start_[i];
      if (!c) continue;
      if (c->destroyed() || c->started_) {
        pending_start_[i] = nullptr;
        continue;
      }
      if (!c->active_and_enabled()) continue;
      c->started_ = true;
      // Nulled, not erased: Start may append to this vector while the loop runs by index.
      pending_start_[i] = nullptr;
      Guarded("Start", *c, [&] { c->Start(); });
      ran = true;
    }
  }
  pending_start_.erase(std::remove(pending_start_.begin(), pending_start_.end(), nullptr),
                       pending_start_.end());
}

void World::RunUpdates(float dt) {
  bool dropped = false;
  for (size_t i = 0; i < updatables_.size(); ++i) {
    Component* c = updatables_[i];
    if (!c || c->destroyed()) continue;
    if (!c->updates_) {
      updatables_[i] = nullptr;
      dropped = true;
      continue;
    }
    if (!c->started_ || !c->active_and_enabled()) continue;
    Guarded("Update", *c, [&] { c->Update(dt); });
  }
  if (dropped) {
    updatables_.erase(std::remove(updatables_.begin(), updatables_.end(), nullptr),
                      updatables_.end());
  }
}

// Takes over the coroutine and runs it to its first wait. Returns 0 for an empty routine or a
// destroyed owner; a routine that ends at once still gets an id.
RoutineId World::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle || owner.destroyed()) {
    if (handle) handle.destroy();
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = next_routine_id_++;
  entry->owner = owner.id();
  entry->handle = handle;
  RoutineEntry& e = *entry;
  routines_.push_back(std::move(entry));
  e.running = true;
  handle.resume();  // up to the first wait
  e.running = false;
  const RoutineId id = e.id;
  if (e.stop || handle.done()) {
    handle.destroy();
    e.handle = {};
  }
  return id;
}

void World::StopRoutine(RoutineId id) {
  for (auto& e : routines_) {
    if (e->id != id || !e->handle) continue;
    if (e->running) {
      // A running coroutine must not be destroyed; the code that resumed it does so once it
      // suspends.
      e->stop = true;
    } else {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

void World::StopRoutinesOf(const Component& owner) {
  for (auto& e : routines_) {
    if (!(e->owner == owner.id()) || !e->handle) continue;
    if (e->running) {
      e->stop = true;
    } else {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

std::size_t World::live_routine_count() const {
  return std::count_if(routines_.begin(), routines_.end(),
                       [](const auto& e) { return static_cast<bool>(e->handle); });
}

void World::RunRoutines(float dt) {
  const size_t count = routines_.size();  // routines started in this pass wait for the next
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *routines_[i];
    if (!e.handle) continue;
    if (!Resolve(e.owner)) {
      e.handle.destroy();
      e.handle = {};
      continue;
    }
    // Only the innermost awaited routine has a wait to test; finishing it resumes its parent
    // directly.
    Routine::Handle leaf = e.handle;
    while (leaf.promise().child) leaf = leaf.promise().child;
    auto& p = leaf.promise();
    // A wait begun earlier in this frame is not counted yet. Seconds(0.1f) begun in frame 5 with
    // steps of 0.04 leaves 0.06, 0.02 and -0.02 in frames 6 to 8, and resumes in frame 8.
    if (p.wait_began == frame_) continue;
    bool ready;
    if (p.until) {
      try {
        ready = p.until();
      } catch (const std::exception& ex) {
        LogError(std::string("exception in a routine's condition: ") + ex.what());
        // A condition that throws counts as met, so the routine goes on instead of being tested
        // again.
        ready = true;
      }
    } else if (p.wait_frame) {
      ready = true;
    } else {
      p.wait_seconds -= dt;
      ready = p.wait_seconds <= 0;
    }
    if (!ready) continue;
    // Cleared before resuming, because the routine may store its next wait here. Overshoot is
    // dropped, not carried over.
    p.until = nullptr;
    p.wait_frame = false;
    p.wait_seconds = 0;
    e.running = true;
    leaf.resume();
    e.running = false;
    // e.handle is the outermost routine, so the end of an inner one does not end the entry.
    if (e.stop || e.handle.done()) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->handle; }),
      routines_.end());
}

FrameSystem& World::AddSystem(std::type_index type, FramePhase phase,
                              std::unique_ptr<FrameSystem> system) {
  systems_.push_back(SystemEntry{type, phase, std::move(system)});
  return *systems_.back().system;
}

void World::StepPhase(FramePhase phase, float dt) {
  // By index, since a Step may add systems by first use; one added for this phase still steps in
  // this pass.
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase) continue;
    try {
      systems_[i].system->Step(dt);
    } catch (const std::exception& e) {
      LogError(std::string("exception in a frame system: ") + e.what());
    }
  }
}

}  // namespace engine
