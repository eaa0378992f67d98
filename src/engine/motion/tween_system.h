#pragma once
// Runs every tween of the world once a frame, at FramePhase::Tweens (after routines, before
// animators). Tweens live in a pool of slots that is reused: stepping a frame allocates nothing,
// and making a tween allocates only when the pool must grow or its callbacks need it.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace engine {

enum class TweenKind : std::uint8_t {
  Position,
  LocalPosition,
  Rotation,
  LocalRotation,
  LocalScale,
  Path,
  LocalPath,
  Value,
  Sequence,
  Callback,
  Interval,
};

// One tween, sequence, interval or callback. Sequence members are slots too.
struct TweenSlot {
  static constexpr std::uint32_t kNone = 0xffffffffu;
  struct Member {
    std::uint32_t index;
    float at;  // start on the sequence's timeline
  };

  std::uint32_t generation = 1;
  bool live = false;
  bool dead = false;  // killed; freed once no pass can be touching it
  TweenKind kind = TweenKind::Value;
  ObjectId owner;                // the node of a node tween
  const void* key = nullptr;     // see TweenHandle::SetTarget
  std::uint32_t parent = kNone;  // the sequence it belongs to
  float duration = 0;            // one loop
  float delay = 0;
  float elapsed = 0;  // of a tween of its own: time since it was made
  int loops = 1;      // -1: forever
  LoopType loop_type = LoopType::Restart;
  Easing easing = kDefaultEasing;
  RotateMode rotate_mode = RotateMode::Shortest;
  bool auto_kill = true;
  bool paused = false;
  bool started = false;   // has taken its starting value
  bool complete = false;  // reached its end (for a member: in the sequence's current loop)
  bool has_from = false;  // the start was given when it was made
  Vec4 from{0};
  Vec4 to{0};
  std::function<void(const Vec4&)> setter;
  std::function<Vec4()> getter;
  std::function<void()> on_complete;  // also the call of a callback member
  std::vector<Vec3> waypoints;
  int path_resolution = CatmullRomPath::kDefaultResolution;
  CatmullRomPath path;
  // Sequences.
  std::vector<Member> members;  // in order of start
  float last_start = 0;         // where Join puts the next member
  float position = 0;           // on the timeline, within the current loop
  int loop = 0;                 // the current loop
  bool fresh = true;            // nothing at the position has been passed yet

  float Total() const { return loops < 0 ? -1.0f : delay + duration * static_cast<float>(loops); }
};

class TweenSystem final : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Tweens;
  explicit TweenSystem(World& world);
  ~TweenSystem() override;

  void Step(float dt) override;

  // Tweens of their own that are alive (a sequence counts once, with its members).
  int live_tween_count() const { return live_count_; }

  // The running world's system, made on first use; nullptr without a world.
  static TweenSystem* Current();
  static TweenSystem* Find();  // without making it

  // Used by the handles and by the Tween functions.
  TweenHandle Create(TweenKind kind, const Object& owner);
  TweenSlot* Resolve(const TweenHandle& handle);
  void Kill(std::uint32_t index, bool complete);
  void Restart(std::uint32_t index);
  bool AddMember(std::uint32_t sequence, std::uint32_t member, float at);
  void AddCallback(std::uint32_t sequence, std::function<void()> fn);
  int KillMatching(ObjectId owner, const void* key, bool complete);

 private:
  // While a pass, or a kill that calls back, runs, freed slots wait; the outermost guard frees
  // them and tidies the running list, so no callback ever sees a slot reused under it.
  struct PassGuard {
    explicit PassGuard(TweenSystem& system) : system(system) { ++system.pass_depth_; }
    ~PassGuard() {
      if (--system.pass_depth_ == 0) system.Flush();
    }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;
    TweenSystem& system;
  };

  void Flush();
  // Places a tween at time t of its timeline (delay included); true once it has reached its end.
  bool Evaluate(TweenSlot& s, float t);
  bool EvaluateSequence(TweenSlot& s, float t);
  // Plays a sequence's current loop from its position to `to`.
  void Run(TweenSlot& s, float to);
  void Rewind(TweenSlot& s);
  void KeepPrecise(TweenSlot& s);
  void Begin(TweenSlot& s, Node* node);
  void Apply(TweenSlot& s, float progress, Node* node);
  void Finish(std::uint32_t index);
  void Free(std::uint32_t index);
  void CallGuarded(std::function<void()>& fn);
  bool OwnerAlive(const TweenSlot& s) const;
  Node* TargetNode(const TweenSlot& s) const;

  World& world_;
  std::uint32_t serial_;
  std::deque<TweenSlot> slots_;  // element addresses stay put as it grows
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> running_;       // tweens of their own, in order of making
  std::vector<std::uint32_t> pending_free_;  // killed during a pass
  int live_count_ = 0;
  int pass_depth_ = 0;
  bool running_dirty_ = false;

  friend class TweenHandle;
};

}  // namespace engine
