#pragma once
// One run of the engine: every node, component, routine and system of it. Exactly one World
// exists at a time; references resolve in it and it destroys everything, in reverse order of
// making, when it goes.
//
// A frame (Step):
//   1. the host has already delivered plug-in answers, pause or resume, and touches;
//   2. pending start steps; 3. pointer events; 4. every active component's Update, in order of
//   creation; 5. routines and delayed calls; 6. tweens; 7. animators with their events;
//   8. particles; 9. start steps that became pending meanwhile; 10. destruction.
// Drawing and mixing happen after Step and only read the state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/asset_index.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_registry.h"

namespace engine {

struct BuildContext;

// The phases at which systems of other modules step, in frame order.
enum class FramePhase { Pointer, Tweens, Animators, Particles };

// A system that steps once a frame at its phase. Systems are made on first use by World::System.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step(float dt) = 0;
};

struct WorldSettings {
  Vec2 screen_size{1080, 1920};  // pixels of the fixed screen the game sees
};

class World {
 public:
  explicit World(WorldSettings settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The running world, or nullptr.
  static World* Current();

  // --- Nodes
  // A new empty root node, active.
  Node& NewNode(std::string name = "Node", Node* parent = nullptr);
  // Builds a tree from data (a template or a scene) under parent (nullptr: a root). Runs the
  // creation step of every component on an active node before it returns. On an unknown
  // component or field, or a reference that does not resolve, it logs one error naming the
  // template and returns nullptr (with strict set; otherwise the bad part is skipped).
  Node* Instantiate(const NodeData& data, Node* parent = nullptr, std::string_view source = {});
  // Copies a live node, active or not, like a template; the copy keeps its name.
  Node* Clone(const Node& original, Node* parent = nullptr);
  // Leaves lookups and references at once (OnDisable, then OnDestroy run now); freed at the end
  // of the frame. Destroying nullptr or a destroyed node does nothing.
  void Destroy(Node* node);
  void Destroy(Ref<Node> node) { Destroy(node.get()); }
  void DestroyComponent(Component* component);
  std::span<Node* const> roots() const { return roots_; }
  // First active-or-inactive node with the tag, in order of making; nullptr if none.
  Node* FindWithTag(std::string_view tag) const;
  // A path of names from the roots, such as "CollectRoot/3DCamera".
  Node* FindByPath(std::string_view path) const;
  // Destroys every root not kept across scenes (used when another scene is loaded).
  void DestroySceneRoots();
  std::size_t live_node_count() const { return live_nodes_; }
  // Nodes made since the world began, destroyed ones included.
  std::uint64_t made_node_count() const { return made_nodes_; }

  // --- Layers: names given by the content ("ChestBox") map to bit indices 0..31.
  int LayerIndex(std::string_view name);
  static std::uint32_t LayerMask(int index) { return 1u << index; }

  // --- Frame
  void Step(float dt);  // dt is clamped to 0..kMaxStep
  static constexpr float kMaxStep = 0.25f;
  double time() const { return time_; }        // engine time: the sum of steps
  float delta_time() const { return delta_; }  // the current step
  std::uint64_t frame() const { return frame_; }
  // Local wall clock in seconds since 1970, as the host read it once for this frame.
  double wall_clock() const { return wall_clock_; }
  void set_wall_clock(double seconds) { wall_clock_ = seconds; }
  Vec2 screen_size() const { return settings_.screen_size; }

  // --- Services
  TypeRegistry& types() { return types_; }
  AssetIndex& assets() { return assets_; }
  const AssetIndex& assets() const { return assets_; }
  Random& random() { return random_; }
  // Refuse unknown components, fields and broken references while instantiating (tests).
  void set_strict(bool strict) { strict_ = strict; }
  bool strict() const { return strict_; }

  template <class T>
  T& System();
  template <class T>
  T* FindSystem() const;

  // Resolves a reference; nullptr once destroyed.
  Object* Resolve(ObjectId id) const;

  // Routines (used by Component).
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component& owner);
  std::size_t live_routine_count() const;

 private:
  friend class Node;
  friend class Component;
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::unique_ptr<Node> node;  // nodes are owned here; components by their node
  };
  struct RoutineEntry;
  struct SystemEntry {
    std::type_index type;
    FramePhase phase;
    std::unique_ptr<FrameSystem> system;
  };

  Node& NewDetachedNode(std::string name, Node* parent);
  Node* BuildNode(const NodeData& data, Node* parent, BuildContext& ctx);
  void PrepareComponent(Component& component);
  ObjectId Register(Object& object);
  void Unregister(Object& object);
  void AddRoot(Node& node);
  void RemoveRoot(Node& node);
  void OnComponentAdded(Component& component);
  void ActivateComponent(Component& component);    // Awake if needed, then OnEnable
  void DeactivateComponent(Component& component);  // OnDisable if enabled before
  void DestroyTree(Node& node);
  void RunPendingStarts();
  void RunUpdates(float dt);
  void RunRoutines(float dt);
  void StepPhase(FramePhase phase, float dt);
  void FreeDestroyed();
  FrameSystem& AddSystem(std::type_index type, FramePhase phase, std::unique_ptr<FrameSystem> s);

  WorldSettings settings_;
  TypeRegistry types_;
  AssetIndex assets_;
  Random random_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<Node*> roots_;
  std::vector<Component*> pending_start_;  // creation order
  std::vector<Component*> updatables_;     // creation order; nullptr where destroyed
  std::vector<std::unique_ptr<Node>> doomed_nodes_;
  std::vector<std::unique_ptr<Component>> doomed_components_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<SystemEntry> systems_;
  std::vector<std::string> layer_names_;
  std::size_t live_nodes_ = 0;
  std::uint64_t made_nodes_ = 0;
  std::vector<Node*> child_copies_;  // Node::UpdateActiveInHierarchy's copies of children lists
  std::uint64_t next_creation_order_ = 1;
  RoutineId next_routine_id_ = 1;
  double time_ = 0;
  double wall_clock_ = 0;
  float delta_ = 0;
  std::uint64_t frame_ = 0;
  bool strict_ = false;
  bool in_routine_pass_ = false;
};

template <class T>
T& World::System() {
  if (T* found = FindSystem<T>()) return *found;
  return static_cast<T&>(AddSystem(typeid(T), T::kPhase, std::make_unique<T>(*this)));
}

template <class T>
T* World::FindSystem() const {
  for (const SystemEntry& entry : systems_) {
    if (entry.type == typeid(T)) return static_cast<T*>(entry.system.get());
  }
  return nullptr;
}

}  // namespace engine
