/*
 * Gives callers handles to tweens whose state lives in slots of the TweenSystem. A factory creates
 * a slot, resolves the new handle and fills in target and duration; the chained setters then
 * change the same slot through Checked. Nothing here writes to a node: the starting value is read
 * and the target approached once the system evaluates the slot. Sequence methods work out a time
 * on the timeline and leave linking the member to the system.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/motion/tween_system.h"
#include "engine/scene/node.h"

namespace engine {

// --- TweenHandle

TweenSlot* TweenHandle::Find() const {
  // Generation 0 marks an empty handle, which is answered without looking for a world.
  if (generation_ == 0) return nullptr;
  TweenSystem* system = TweenSystem::Find();
  return system ? system->Resolve(*this) : nullptr;
}

// The setters go through here, so a stale handle throws before anything is changed.
TweenSlot& TweenHandle::Checked() const {
  TweenSlot* s = Find();
  if (!s) throw DeadReference("use of a tween that has ended");
  return *s;
}

TweenHandle& TweenHandle::Ease(Easing easing) {
  Checked().easing = easing;
  return *this;
}

TweenHandle& TweenHandle::Delay(float seconds) {
  Checked().delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::Loops(int count, LoopType type) {
  TweenSlot& s = Checked();
  // Negative counts become -1, forever, and 0 becomes 1, so a tween plays at least once.
  s.loops = count < 0 ? -1 : std::max(1, count);
  s.loop_type = type;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  Checked().on_complete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool auto_kill) {
  Checked().auto_kill = auto_kill;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* key) {
  Checked().key = key;
  return *this;
}

void TweenHandle::Kill(bool complete) {
  // A stale handle returns quietly here; past this test the system is known to exist, so the next
  // line needs no null check.
  if (!Find()) return;
  TweenSystem::Find()->Kill(index_, complete);
}

void TweenHandle::Pause() { Checked().paused = true; }
void TweenHandle::Play() { Checked().paused = false; }

void TweenHandle::Restart() {
  // Called only for its throw, which also guarantees a system for the next line.
  Checked();
  TweenSystem::Find()->Restart(index_);
}

bool TweenHandle::IsActive() const { return Find() != nullptr; }

// True during the delay as well, since only the paused and complete flags are looked at.
bool TweenHandle::IsPlaying() const {
  const TweenSlot* s = Find();
  return s && !s->paused && !s->complete;
}

bool TweenHandle::IsComplete() const {
  // A tween ended by auto-kill no longer resolves and reads as false here; with auto-kill off it
  // stays and reads as true.
  const TweenSlot* s = Find();
  return s && s->complete;
}

// --- Sequence

Sequence& Sequence::Append(const TweenHandle& tween) {
  // Read before AddMember, which may lengthen the sequence. After a 0.5 s tween and a 0.1 s
  // interval, the next one starts at 0.6.
  const float at = Checked().duration;
  tween.Checked();
  TweenSystem::Find()->AddMember(index_, tween.index_, at);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  // The start of the latest addition, not its end: joining after tweens at 0 and 0.5 starts at
  // 0.5.
  const float at = Checked().last_start;
  tween.Checked();
  TweenSystem::Find()->AddMember(index_, tween.index_, at);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenSlot& s = Checked();
  // An interval makes no member, only length. Moving last_start to its beginning lets a Join that
  // follows run during the interval.
  s.last_start = s.duration;
  s.duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  Checked();
  TweenSystem::Find()->AddCallback(index_, std::move(fn));
  return *this;
}

float Sequence::Duration() const { return Checked().duration; }

// --- Making tweens

namespace Tween {
namespace {

// Throws instead of returning null, so callers can use the result at once.
TweenSystem& SystemOf(const Object& owner) {
  TweenSystem* system = TweenSystem::Current();
  if (!system) throw std::logic_error("a tween needs a running world");
  return *system;
}

TweenHandle NodeTween(Node& node, TweenKind kind, Vec3 to, float seconds) {
  TweenSystem& system = node.world().System<TweenSystem>();
  const TweenHandle handle = system.Create(kind, node);
  TweenSlot& s = *system.Resolve(handle);
  // For rotations this holds Euler angles until the tween begins, when the shortest-turn mode
  // replaces them with a quaternion. A negative duration becomes 0, which ends the tween on its
  // first evaluation.
  s.to = Vec4(to, 0);
  s.duration = std::max(0.0f, seconds);
  return handle;
}

TweenHandle RotateTween(Node& node, TweenKind kind, Vec3 euler, float seconds, RotateMode mode) {
  const TweenHandle handle = NodeTween(node, kind, euler, seconds);
  node.world().System<TweenSystem>().Resolve(handle)->rotate_mode = mode;
  return handle;
}

TweenHandle PathTween(Node& node, TweenKind kind, std::span<const Vec3> waypoints, float seconds,
                      int resolution) {
  // The zero target is never used for the position: path kinds read it from s.path. The waypoints
  // are copied, so the caller's span need only last for this call.
  const TweenHandle handle = NodeTween(node, kind, Vec3(0), seconds);
  TweenSlot& s = *node.world().System<TweenSystem>().Resolve(handle);
  s.waypoints.assign(waypoints.begin(), waypoints.end());
  s.path_resolution = std::max(1, resolution);
  s.path.Reserve(waypoints.size() + 1, s.path_resolution);  // so the start allocates nothing
  return handle;
}

}  // namespace

TweenHandle Scale(Node& node, Vec3 to, float seconds) {
  return NodeTween(node, TweenKind::LocalScale, to, seconds);
}
TweenHandle Scale(Node& node, float to, float seconds) {
  return NodeTween(node, TweenKind::LocalScale, Vec3(to), seconds);
}
TweenHandle Move(Node& node, Vec3 to, float seconds) {
  return NodeTween(node, TweenKind::Position, to, seconds);
}
TweenHandle LocalMove(Node& node, Vec3 to, float seconds) {
  return NodeTween(node, TweenKind::LocalPosition, to, seconds);
}
TweenHandle Rotate(Node& node, Vec3 euler, float seconds, RotateMode mode) {
  return RotateTween(node, TweenKind::Rotation, euler, seconds, mode);
}
TweenHandle LocalRotate(Node& node, Vec3 euler, float seconds, RotateMode mode) {
  return RotateTween(node, TweenKind::LocalRotation, euler, seconds, mode);
}
TweenHandle Path(Node& node, std::span<const Vec3> waypoints, float seconds, int resolution) {
  return PathTween(node, TweenKind::Path, waypoints, seconds, resolution);
}
TweenHandle LocalPath(Node& node, std::span<const Vec3> waypoints, float seconds, int resolution) {
  return PathTween(node, TweenKind::LocalPath, waypoints, seconds, resolution);
}

TweenHandle detail::NewValue(const Object& owner, const Vec4* from, Getter getter, Vec4 to,
                             float seconds, Setter setter) {
  TweenSystem& system = SystemOf(owner);
  const TweenHandle handle = system.Create(TweenKind::Value, owner);
  TweenSlot& s = *system.Resolve(handle);
  // Without a given start has_from stays false, and the getter is asked when the tween begins.
  if (from) {
    s.from = *from;
    s.has_from = true;
  }
  s.getter = std::move(getter);
  s.setter = std::move(setter);
  s.to = to;
  s.duration = std::max(0.0f, seconds);
  return handle;
}

::engine::Sequence Sequence(const Object& owner) {
  // Qualified because inside this namespace plain Sequence names the function, not the class.
  return ::engine::Sequence(SystemOf(owner).Create(TweenKind::Sequence, owner));
}

int LiveCount() {
  TweenSystem* system = TweenSystem::Find();
  return system ? system->live_tween_count() : 0;
}

int KillTweensOf(const Object& owner, bool complete) {
  TweenSystem* system = TweenSystem::Find();
  return system ? system->KillMatching(owner.id(), nullptr, complete) : 0;
}

// A pointer to a class derived from Object prefers this overload to the const void* one, so
// passing a node pointer searches by owner and not by key.
int KillTweensOf(const Object* owner, bool complete) {
  return owner ? KillTweensOf(*owner, complete) : 0;
}

int KillTweensOf(const void* key, bool complete) {
  TweenSystem* system = TweenSystem::Find();
  // A null key kills nothing; the empty id leaves the search to the key alone.
  return system && key ? system->KillMatching(ObjectId{}, key, complete) : 0;
}

}  // namespace Tween
}  // namespace engine
