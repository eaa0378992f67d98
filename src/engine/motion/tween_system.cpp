/*
 * Owns the slots behind tween handles and moves the running ones forward in each Step. Create
 * reuses or adds a slot, Evaluate turns a time into a loop and a progress, Begin takes the
 * starting value the first time, and Apply writes the result. A sequence evaluates its members
 * itself through Run, so they leave running_. Ending a tween only marks it dead and raises its
 * generation; Flush later tidies running_ and gives the slot back, so callbacks can make and kill
 * tweens in the middle of a pass.
 */
#include "engine/motion/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr std::size_t kInitialCapacity = 256;
// Serials start at 1, so a default handle, whose system_ is 0, matches no system, and a handle
// kept from an earlier system does not resolve in a later one.
std::uint32_t g_next_serial = 1;

// Vec4 keeps w last while the Quat constructor takes it first, so the two conversions must stay a
// pair.
Quat ToQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 FromQuat(const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); }

// Guards the cast in TargetNode: the owner of the kinds listed here may be an object that is not a
// node. A new kind without a node has to be added to the list.
bool IsNodeKind(TweenKind kind) {
  return kind != TweenKind::Value && kind != TweenKind::Sequence && kind != TweenKind::Callback &&
         kind != TweenKind::Interval;
}

// Clears a slot for reuse; keeps the capacity of its lists, and makes its handles stale.
void ResetSlot(TweenSlot& s) {
  // Read before the slot is overwritten below, which would put the generation back to its default
  // and could make old handles match again.
  const std::uint32_t generation = s.generation + 1;
  std::vector<TweenSlot::Member> members = std::move(s.members);
  std::vector<Vec3> waypoints = std::move(s.waypoints);
  CatmullRomPath path = std::move(s.path);
  members.clear();
  waypoints.clear();
  s = TweenSlot{};
  s.generation = generation;
  s.members = std::move(members);
  s.waypoints = std::move(waypoints);
  s.path = std::move(path);
}

}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world), serial_(g_next_serial++) {
  free_.reserve(kInitialCapacity);
  running_.reserve(kInitialCapacity);
  pending_free_.reserve(kInitialCapacity);
}

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
  World* world = World::Current();
  return world ? &world->System<TweenSystem>() : nullptr;
}

TweenSystem* TweenSystem::Find() {
  World* world = World::Current();
  return world ? world->FindSystem<TweenSystem>() : nullptr;
}

TweenHandle TweenSystem::Create(TweenKind kind, const Object& owner) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    // The three index lists grow together with the slots, ahead of need. With a capacity of 256,
    // the 257th slot reserves 514 in each.
    if (slots_.size() > running_.capacity()) {
      const std::size_t capacity = slots_.size() * 2;
      free_.reserve(capacity);
      running_.reserve(capacity);
      pending_free_.reserve(capacity);
    }
  }
  TweenSlot& s = slots_[index];
  s.live = true;
  s.kind = kind;
  s.owner = owner.id();
  if (kind == TweenKind::Sequence) s.easing = Easing::Linear;
  running_.push_back(index);
  ++live_count_;
  return TweenHandle(serial_, index, s.generation);
}

TweenSlot* TweenSystem::Resolve(const TweenHandle& handle) {
  // The serial and the index are tested first, so a handle from another system never indexes this
  // one's slots.
  if (handle.system_ != serial_ || handle.index_ >= slots_.size()) return nullptr;
  TweenSlot& s = slots_[handle.index_];
  // A dead slot waiting to be freed no longer resolves, even though its contents are still there.
  if (!s.live || s.dead || s.generation != handle.generation_) return nullptr;
  return &s;
}

bool TweenSystem::OwnerAlive(const TweenSlot& s) const {
  return world_.Resolve(s.owner) != nullptr;
}

Node* TweenSystem::TargetNode(const TweenSlot& s) const {
  return IsNodeKind(s.kind) ? static_cast<Node*>(world_.Resolve(s.owner)) : nullptr;
}

void TweenSystem::CallGuarded(std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(std::string("exception in a tween callback: ") + e.what());
  }
}

void TweenSystem::Flush() {
  // Dropping a callback may run a destructor that kills another tween: that kill waits for the
  // next round here, after the running list has been tidied again.
  ++pass_depth_;
  while (running_dirty_ || !pending_free_.empty()) {
    // The running list is tidied before slots are freed. Otherwise a freed index could be reused
    // while its old entry remained, and the new tween would be stepped twice a frame.
    if (running_dirty_) {
      running_dirty_ = false;
      running_.erase(std::remove_if(running_.begin(), running_.end(),
                                    [this](std::uint32_t i) {
                                      const TweenSlot& s = slots_[i];
                                      return !s.live || s.dead || s.parent != TweenSlot::kNone;
                                    }),
                     running_.end());
    }
    // Only the entries present now are freed and erased. Freeing may append more, which stay
    // queued for the next round; indexing also survives the list moving as it grows.
    const std::size_t batch = pending_free_.size();
    for (std::size_t i = 0; i < batch; ++i) Free(pending_free_[i]);
    pending_free_.erase(pending_free_.begin(), pending_free_.begin() + static_cast<long>(batch));
  }
  --pass_depth_;
}

void TweenSystem::Free(std::uint32_t index) {
  TweenSlot& s = slots_[index];
  // Members are freed with their sequence, nested ones included, since Kill never queues a member
  // by itself. This has to come before the reset, which empties the list.
  for (const TweenSlot::Member& m : s.members) Free(m.index);
  ResetSlot(s);
  free_.push_back(index);
}

void TweenSystem::Kill(std::uint32_t index, bool complete) {
  PassGuard guard(*this);
  TweenSlot& s = slots_[index];
  if (!s.live || s.dead) return;
  const bool member = s.parent != TweenSlot::kNone;
  // Only a tween of its own, not yet complete and with a living owner, jumps to its end; a member
  // is just marked dead.
  const bool finish = complete && !member && !s.complete && OwnerAlive(s);
  if (finish) {
    if (s.loops < 0) {
      // Forever: the loop under way becomes the last.
      s.loops =
          s.kind == TweenKind::Sequence
              ? s.loop + 1
              : (s.duration > 0
                     ? static_cast<int>((std::max(0.0f, s.elapsed - s.delay)) / s.duration) + 1
                     : 1);
    }
    try {
      Evaluate(s, s.Total());
    } catch (const std::exception& e) {
      LogError(std::string("exception in a tween: ") + e.what());
    }
  }
  if (s.dead) return;  // a callback of the jump killed it
  s.dead = true;
  ++s.generation;
  // A member was taken off live_count_ when it joined and is freed with its sequence, so counting
  // or queueing it here would do either twice.
  if (!member) {
    --live_count_;
    running_dirty_ = true;
    pending_free_.push_back(index);
  }
  // Called last, when the handle is already stale, so the callback cannot end this tween a second
  // time. The slot is only queued, not freed, at this point.
  if (finish) {
    s.complete = true;
    CallGuarded(s.on_complete);
  }
}

void TweenSystem::Finish(std::uint32_t index) {
  PassGuard guard(*this);
  TweenSlot& s = slots_[index];
  // Set before the callback runs, so that with auto-kill off the callback may restart the tween
  // without the flag being set again afterwards. With auto-kill on, the handle is already stale
  // inside the callback.
  s.complete = true;
  if (s.auto_kill) {
    s.dead = true;
    ++s.generation;
    --live_count_;
    running_dirty_ = true;
    pending_free_.push_back(index);
  }
  CallGuarded(s.on_complete);
}

void TweenSystem::Restart(std::uint32_t index) {
  PassGuard guard(*this);
  TweenSlot& s = slots_[index];
  if (s.parent != TweenSlot::kNone) return;  // its sequence decides
  s.elapsed = 0;
  s.complete = false;
  s.paused = false;
  // A tween that never began has no starting value to return to; it simply waits out its delay
  // again.
  if (!s.started || !OwnerAlive(s)) return;
  if (s.kind == TweenKind::Sequence) {
    Rewind(s);
    s.loop = 0;
    s.position = 0;
    s.fresh = true;
  } else {
    // Writes the value at the start of the first loop at once, from the start kept in the slot.
    // elapsed is 0, so the delay then passes again before it moves.
    Evaluate(s, s.delay);
  }
}

int TweenSystem::KillMatching(ObjectId owner, const void* key, bool complete) {
  PassGuard guard(*this);
  int killed = 0;
  // Callbacks run by Kill may add tweens to running_; the fixed count leaves those alone, and
  // indexing copes with the list moving.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = running_[i];
    const TweenSlot& s = slots_[index];
    if (!s.live || s.dead || s.parent != TweenSlot::kNone) continue;
    // An owner id with slot 0 matches nothing, so a search by key does not pick up tweens by
    // owner.
    const bool match = (owner.slot != 0 && s.owner == owner) || (key && s.key == key);
    if (!match) continue;
    Kill(index, complete);
    ++killed;
  }
  return killed;
}

bool TweenSystem::AddMember(std::uint32_t sequence, std::uint32_t member, float at) {
  TweenSlot& seq = slots_[sequence];
  TweenSlot& m = slots_[member];
  if (member == sequence || m.parent != TweenSlot::kNone || m.started) {
    LogError("a tween that is running, or already in a sequence, cannot join a sequence");
    return false;
  }
  // Walks up from the sequence through its parents; meeting the new member there would close a
  // ring that Run and Free could never leave.
  for (std::uint32_t p = sequence; p != TweenSlot::kNone; p = slots_[p].parent) {
    if (p == member) {
      LogError("a sequence cannot be put inside itself");
      return false;
    }
  }
  if (m.loops < 0) {
    LogWarning("a tween that loops forever plays once inside a sequence");
    m.loops = 1;
  }
  m.parent = sequence;
  m.complete = false;
  // From here on the sequence plays it, so it stops counting as a tween of its own and Flush drops
  // it from running_.
  --live_count_;
  running_dirty_ = true;
  // upper_bound places a member after those with the same start, so simultaneous members keep the
  // order they were added in.
  auto it = std::upper_bound(seq.members.begin(), seq.members.end(), at,
                             [](float t, const TweenSlot::Member& other) { return t < other.at; });
  seq.members.insert(it, TweenSlot::Member{member, at});
  // A shorter joined tween does not shrink the sequence: 0.5 s joined to 0.8 s at time 0 leaves
  // 0.8, where the next Append starts.
  seq.duration = std::max(seq.duration, at + m.Total());
  seq.last_start = at;
  return true;
}

void TweenSystem::AddCallback(std::uint32_t sequence, std::function<void()> fn) {
  const Object* owner = world_.Resolve(slots_[sequence].owner);
  if (!owner) return;  // the sequence ends at its next step anyway
  // The callback becomes a member of its own kind at the present end of the timeline. AddMember
  // also moves last_start there, so a Join after it starts at the callback's time.
  const std::uint32_t index = Create(TweenKind::Callback, *owner).index_;
  slots_[index].on_complete = std::move(fn);
  AddMember(sequence, index, slots_[sequence].duration);
}

void TweenSystem::Step(float dt) {
  PassGuard guard(*this);
  const std::size_t count = running_.size();  // tweens made during the pass start next frame
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = running_[i];
    TweenSlot& s = slots_[index];
    if (!s.live || s.dead || s.parent != TweenSlot::kNone) continue;
    // Tested before the paused and complete flags, so a paused or finished tween also goes when
    // its owner does.
    if (!OwnerAlive(s)) {
      Kill(index, false);  // its target went: silently
      continue;
    }
    if (s.paused || s.complete) continue;
    s.elapsed += dt;
    if (s.loops < 0) KeepPrecise(s);
    bool done = false;
    try {
      done = Evaluate(s, s.elapsed);
    } catch (const std::exception& e) {
      LogError(std::string("exception in a tween: ") + e.what());
      // Ended without completing, so a setter that throws is logged once and not every frame.
      Kill(index, false);
      continue;
    }
    // A setter or callback may have killed the tween during Evaluate; finishing it as well would
    // lower live_count_ twice.
    if (done && !s.dead) Finish(index);
  }
}

void TweenSystem::KeepPrecise(TweenSlot& s) {
  // A tween that plays forever winds its clock back by whole pairs of loops now and then, so
  // that hours of play lose no precision; pairs keep a back-and-forth loop's direction.
  constexpr float kPairsBeforeWinding = 64;
  const float pair = 2 * s.duration;
  if (pair <= 0 || s.elapsed - s.delay < pair * kPairsBeforeWinding) return;
  // One pair fewer than fits is taken off. With a duration of 0.5 and no delay, 64.3 elapsed gives
  // 63 pairs and leaves 1.3: still loop 2 of a pair, at the same progress. A sequence's loop
  // counter drops by the same 126 loops, or EvaluateSequence would see it far ahead.
  const int pairs = static_cast<int>((s.elapsed - s.delay) / pair) - 1;
  s.elapsed -= static_cast<float>(pairs) * pair;
  if (s.kind == TweenKind::Sequence) s.loop -= 2 * pairs;
}

void TweenSystem::Begin(TweenSlot& s, Node* node) {
  switch (s.kind) {
    case TweenKind::Position:
      s.from = Vec4(node->position(), 0);
      break;
    case TweenKind::LocalPosition:
      s.from = Vec4(node->local_position(), 0);
      break;
    case TweenKind::LocalScale:
      s.from = Vec4(node->local_scale(), 0);
      break;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
      const bool local = s.kind == TweenKind::LocalRotation;
      if (s.rotate_mode == RotateMode::FullTurns) {
        s.from = Vec4(local ? node->local_euler_angles() : node->euler_angles(), 0);
      } else {
        s.from = FromQuat(local ? node->local_rotation() : node->rotation());
        // Converts the target in place, so Begin must run only once per tween; started is never
        // cleared on a restart for that reason to hold.
        s.to = FromQuat(QuatFromEuler(Vec3(s.to)));
      }
      break;
    }
    case TweenKind::Path:
    case TweenKind::LocalPath:
      s.path.Build(s.kind == TweenKind::Path ? node->position() : node->local_position(),
                   s.waypoints, s.path_resolution);
      break;
    case TweenKind::Value:
      // A given start wins; the getter is asked only now, so it sees the value as it is after the
      // delay.
      if (!s.has_from && s.getter) s.from = s.getter();
      break;
    case TweenKind::Sequence:
    case TweenKind::Callback:
    case TweenKind::Interval:
      break;
  }
}

void TweenSystem::Apply(TweenSlot& s, float p, Node* node) {
  // p may leave 0..1 with the back and elastic curves, and the value then passes its target. Paths
  // do not overshoot, because At clamps the fraction.
  const Vec4 v = s.from + (s.to - s.from) * p;
  switch (s.kind) {
    case TweenKind::Position:
      node->set_position(Vec3(v));
      break;
    case TweenKind::LocalPosition:
      node->set_local_position(Vec3(v));
      break;
    case TweenKind::LocalScale:
      node->set_local_scale(Vec3(v));
      break;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
      const bool local = s.kind == TweenKind::LocalRotation;
      if (s.rotate_mode == RotateMode::FullTurns) {
        local ? node->set_local_euler_angles(Vec3(v)) : node->set_euler_angles(Vec3(v));
      } else {
        const Quat q = glm::slerp(ToQuat(s.from), ToQuat(s.to), p);
        local ? node->set_local_rotation(q) : node->set_rotation(q);
      }
      break;
    }
    case TweenKind::Path:
      node->set_position(s.path.At(p));
      break;
    case TweenKind::LocalPath:
      node->set_local_position(s.path.At(p));
      break;
    case TweenKind::Value:
      if (s.setter) s.setter(v);
      break;
    case TweenKind::Sequence:
    case TweenKind::Callback:
    case TweenKind::Interval:
      break;
  }
}

bool TweenSystem::Evaluate(TweenSlot& s, float t) {
  if (s.kind == TweenKind::Sequence) return EvaluateSequence(s, t);
  // Time t includes the delay. Before it is over nothing is written and no starting value is
  // taken.
  if (t < s.delay) return false;
  Node* node = TargetNode(s);
  if (IsNodeKind(s.kind) && !node) return false;
  if (!s.started) {
    s.started = true;
    Begin(s, node);
  }
  const float local = t - s.delay;
  int loop = 0;
  float u = 1;
  bool done = false;
  // A duration of 0 goes straight to the end of the last loop, since u stays 1. With two Yoyo
  // loops that is the end of a backward one, the starting value.
  if (s.duration <= 0) {
    loop = std::max(0, s.loops - 1);
    done = true;
  } else {
    // With delay 0.2, duration 0.5 and two Yoyo loops, t = 0.8 gives n = 1.2, so loop 1 at u =
    // 0.2, eased from 0.8 as it runs backward. At t = 1.2 n reaches 2 and the tween is done.
    const float n = local / s.duration;
    if (s.loops >= 0 && n >= static_cast<float>(s.loops)) {
      loop = s.loops - 1;
      done = true;
    } else {
      loop = static_cast<int>(std::floor(n));
      u = n - static_cast<float>(loop);
    }
  }
  const bool backward = s.loop_type == LoopType::Yoyo && loop % 2 == 1;
  Apply(s, ApplyEasing(s.easing, backward ? 1 - u : u), node);
  return done;
}

bool TweenSystem::EvaluateSequence(TweenSlot& s, float t) {
  if (t < s.delay) return false;
  if (!s.started) {
    s.started = true;
    s.position = 0;
    s.loop = 0;
    s.fresh = true;
  }
  const float length = s.duration;
  const float local = t - s.delay;
  int loop = 0;
  float u = 1;
  bool done = false;
  if (length <= 0) {
    loop = std::max(0, s.loops - 1);
    done = true;
  } else {
    const float n = local / length;
    if (s.loops >= 0 && n >= static_cast<float>(s.loops)) {
      loop = s.loops - 1;
      done = true;
    } else {
      loop = static_cast<int>(std::floor(n));
      u = n - static_cast<float>(loop);
    }
  }
  auto backward = [&](int l) { return s.loop_type == LoopType::Yoyo && l % 2 == 1; };
  const std::uint32_t generation = s.generation;
  // A step that crosses a loop's end first plays that loop out, so no member or callback is
  // skipped. With length 1, going from 0.7 to 1.2 runs to 1, then rewinds and runs to 0.2; under
  // Yoyo it turns and runs from 1 to 0.8.
  while (s.loop < loop) {
    Run(s, backward(s.loop) ? 0.0f : length);  // the rest of the loop under way
    if (s.generation != generation) return false;
    ++s.loop;
    // Lets the members' own OnComplete fire again in the next loop.
    for (const TweenSlot::Member& m : s.members) slots_[m.index].complete = false;
    if (s.loop_type == LoopType::Restart) {
      Rewind(s);
      s.position = 0;
      s.fresh = true;
    }
  }
  const float eased = ApplyEasing(s.easing, u) * length;
  Run(s, backward(loop) ? length - eased : eased);
  return done && s.generation == generation;
}

void TweenSystem::Run(TweenSlot& s, float to) {
  const float from = s.position;
  const bool forward = to >= from;
  const float lo = std::min(from, to), hi = std::max(from, to);
  const std::uint32_t generation = s.generation;
  const std::size_t n = s.members.size();
  for (std::size_t k = 0; k < n; ++k) {
    // A copy, since a callback below may add to this sequence and move the list's storage.
    // Backward runs visit the members in reverse.
    const TweenSlot::Member m = s.members[forward ? k : n - 1 - k];
    TweenSlot& c = slots_[m.index];
    if (!c.live || c.dead) continue;
    if (c.kind == TweenKind::Callback) {
      // Once per pass over its place: the place a run starts from was passed by the run before,
      // unless the loop has just begun.
      const bool at_start = s.fresh && m.at == from;
      // The range leaves out its start and includes its end: a callback at 0.5 fires on the run
      // from 0.3 to 0.5 and not again on 0.5 to 0.7. One at 0 would never fire without at_start.
      const bool hit =
          at_start || (forward ? m.at > from && m.at <= to : m.at < from && m.at >= to);
      if (hit) CallGuarded(c.on_complete);
    } else {
      const float total = c.Total();
      if (hi < m.at || lo > m.at + total || !OwnerAlive(c)) continue;
      // A large step still finishes what it jumps over: a 0.5 s member at 0.5, on a run from 0.1
      // to 2, gets local 0.5, its end.
      float local = std::clamp(to - m.at, 0.0f, total);
      // Evaluate writes nothing before the delay, so running backward past it stops at the delay,
      // which puts the member at its starting value.
      if (!forward && c.started) local = std::max(local, c.delay);
      const bool done = Evaluate(c, local);
      // complete keeps a member's callback to once per loop, as later runs may evaluate the
      // finished member again. Backward runs do not call it.
      if (forward && done && !c.complete) {
        c.complete = true;
        CallGuarded(c.on_complete);
      }
    }
    if (s.generation != generation) return;  // a callback killed the sequence
  }
  s.position = to;
  s.fresh = false;
}

void TweenSystem::Rewind(TweenSlot& s) {
  // Latest first, so a value tweened by several members ends at the first one's start.
  for (std::size_t k = s.members.size(); k-- > 0;) {
    TweenSlot& c = slots_[s.members[k].index];
    c.complete = false;
    // A member that never started has written nothing, so there is nothing to put back.
    if (!c.live || c.dead || !c.started || !OwnerAlive(c)) continue;
    if (c.kind == TweenKind::Sequence) {
      // The nested sequence first restores its own members, then its clock state is reset so that
      // it plays from the start again.
      Rewind(c);
      c.loop = 0;
      c.position = 0;
      c.fresh = true;
    } else if (c.kind != TweenKind::Callback) {
      Evaluate(c, c.delay);
    }
  }
}

}  // namespace engine
