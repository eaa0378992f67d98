#pragma once
// Tweens: a value of a node or of anything else moved from where it is to a target over time.
//
//   Tween::Scale(button, rest - Vec3(0.1f), 0.1f);
//   Tween::LocalPath(icon, waypoints, 1.2f).Ease(Easing::InCubic).OnComplete([&] { ... });
//   Sequence pop = Tween::Sequence(label);
//   pop.Append(Tween::Scale(label, 1.2f, 0.1f)).AppendInterval(0.1f).Append(Tween::Scale(label, 1,
//   0.1f));
//
// What a caller can rely on:
// - A tween takes its starting value when it begins to run (after its delay), not when it is
//   made. Tweens step once a frame, after routines and before animators; one made before that
//   point of a frame takes its first step in the same frame.
// - A tween goes on while its node is inactive, and ends silently (no callback) when its node,
//   or the owner of a value tween or sequence, is destroyed. It never touches a destroyed node.
// - The default easing is out-quadratic (sequences themselves run linearly).
// - Handles are generation-checked: killing through an empty or stale handle does nothing; any
//   other use of one throws DeadReference.
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/math.h"
#include "engine/motion/catmull_rom_path.h"
#include "engine/motion/easing.h"
#include "engine/scene/object.h"

namespace engine {

class Node;
class Sequence;
class TweenSystem;
struct TweenSlot;

namespace Tween {
::engine::Sequence Sequence(const Object& owner);
}

enum class LoopType { Restart, Yoyo };
// Shortest: the shortest turn to the target rotation. FullTurns: each Euler angle runs from the
// current one to the target as a plain number, so (0, 0, 360) from (0, 0, 0) is a whole turn.
enum class RotateMode { Shortest, FullTurns };

constexpr auto EnumEntries(LoopType) {
  return std::array{std::pair{"Restart", LoopType::Restart}, std::pair{"Yoyo", LoopType::Yoyo}};
}

class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& Ease(Easing easing);
  TweenHandle& Delay(float seconds);
  // count plays in all (1 by default); -1 plays forever. Yoyo plays every other one backwards.
  TweenHandle& Loops(int count, LoopType type = LoopType::Restart);
  // Called once, when the last loop ends; never when the tween is killed without completing or
  // when its target is destroyed.
  TweenHandle& OnComplete(std::function<void()> fn);
  // With auto-kill off a finished tween stays, at its end, until it is killed or restarted.
  TweenHandle& SetAutoKill(bool auto_kill);
  // Files the tween under a key besides its node or owner, for Tween::KillTweensOf(key): the
  // tweens of a material's parameters are filed under the material.
  TweenHandle& SetTarget(const void* key);

  // Ends the tween; with complete, it first jumps to its end and calls OnComplete.
  // Does nothing through an empty or stale handle.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // From the beginning, with the starting values it took the first time.
  void Restart();

  bool IsActive() const;  // alive: made and not yet killed or auto-killed
  bool IsPlaying() const;
  bool IsComplete() const;

  explicit operator bool() const { return IsActive(); }

 protected:
  friend class TweenSystem;
  friend class Sequence;
  TweenHandle(std::uint32_t system, std::uint32_t index, std::uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}
  TweenSlot* Find() const;     // nullptr when stale
  TweenSlot& Checked() const;  // throws when stale

  std::uint32_t system_ = 0;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// Tweens, intervals and callbacks on one timeline. A tween appended to a sequence is played by
// it and is no longer a tween of its own; the sequence ends with its owner.
class Sequence : public TweenHandle {
 public:
  Sequence() = default;

  Sequence& Append(const TweenHandle& tween);  // after everything added so far
  Sequence& Join(const TweenHandle& tween);    // with the last thing added
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  float Duration() const;  // one loop, without the delay

  Sequence& Ease(Easing easing) { return Chain(&TweenHandle::Ease, easing); }
  Sequence& Delay(float seconds) { return Chain(&TweenHandle::Delay, seconds); }
  Sequence& Loops(int count, LoopType type = LoopType::Restart) {
    TweenHandle::Loops(count, type);
    return *this;
  }
  Sequence& OnComplete(std::function<void()> fn) {
    TweenHandle::OnComplete(std::move(fn));
    return *this;
  }
  Sequence& SetAutoKill(bool auto_kill) { return Chain(&TweenHandle::SetAutoKill, auto_kill); }

 private:
  friend ::engine::Sequence Tween::Sequence(const Object& owner);
  explicit Sequence(const TweenHandle& handle) : TweenHandle(handle) {}
  template <class Arg>
  Sequence& Chain(TweenHandle& (TweenHandle::*method)(Arg), Arg arg) {
    (this->*method)(arg);
    return *this;
  }
};

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4>;

namespace Tween {

// Local scale, to a vector or to the same value on all three axes.
TweenHandle Scale(Node& node, Vec3 to, float seconds);
TweenHandle Scale(Node& node, float to, float seconds);
// World and local position.
TweenHandle Move(Node& node, Vec3 to, float seconds);
TweenHandle LocalMove(Node& node, Vec3 to, float seconds);
// World and local rotation to Euler angles in degrees.
TweenHandle Rotate(Node& node, Vec3 euler, float seconds, RotateMode mode = RotateMode::Shortest);
TweenHandle LocalRotate(Node& node, Vec3 euler, float seconds,
                        RotateMode mode = RotateMode::Shortest);
// Along a Catmull-Rom curve from where the node is through the waypoints, at an even speed (the
// easing applies to the distance along it). World or local positions.
TweenHandle Path(Node& node, std::span<const Vec3> waypoints, float seconds,
                 int resolution = CatmullRomPath::kDefaultResolution);
TweenHandle LocalPath(Node& node, std::span<const Vec3> waypoints, float seconds,
                      int resolution = CatmullRomPath::kDefaultResolution);

namespace detail {
using Setter = std::function<void(const Vec4&)>;
using Getter = std::function<Vec4()>;
TweenHandle NewValue(const Object& owner, const Vec4* from, Getter getter, Vec4 to, float seconds,
                     Setter setter);
template <TweenValue T>
Vec4 Widen(const T& v) {
  if constexpr (std::same_as<T, float>) {
    return Vec4(v, 0, 0, 0);
  } else if constexpr (std::same_as<T, Vec2>) {
    return Vec4(v, 0, 0);
  } else if constexpr (std::same_as<T, Vec3>) {
    return Vec4(v, 0);
  } else {
    return v;
  }
}
template <TweenValue T>
T Narrow(const Vec4& v) {
  if constexpr (std::same_as<T, float>) {
    return v.x;
  } else {
    return T(v);
  }
}
}  // namespace detail

// Any value (a colour, a fade, a fill amount, a size, a material parameter), from a given start
// to a target; setter is called with each new value. The tween lives as long as its owner.
template <TweenValue T, std::invocable<T> F>
TweenHandle Value(const Object& owner, T from, T to, float seconds, F setter) {
  const Vec4 start = detail::Widen(from);
  return detail::NewValue(
      owner, &start, nullptr, detail::Widen(to), seconds,
      [f = std::move(setter)](const Vec4& v) mutable { f(detail::Narrow<T>(v)); });
}
// The same, starting from getter() when the tween begins to run.
template <TweenValue T, class G, std::invocable<T> F>
requires std::convertible_to<std::invoke_result_t<G>, T> TweenHandle To(const Object& owner,
                                                                        G getter, F setter, T to,
                                                                        float seconds) {
  return detail::NewValue(
      owner, nullptr, [g = std::move(getter)]() mutable { return detail::Widen<T>(g()); },
      detail::Widen(to), seconds,
      [f = std::move(setter)](const Vec4& v) mutable { f(detail::Narrow<T>(v)); });
}

// An empty sequence that ends with its owner.
::engine::Sequence Sequence(const Object& owner);

// Tweens of their own that are alive in the running world (a sequence counts once).
int LiveCount();

// Kills every tween of a node or owner (sequences it owns included), or filed under a key;
// with complete, each first jumps to its end. Tweens inside another's sequence are left alone.
// Returns how many were killed.
int KillTweensOf(const Object& owner, bool complete = false);
int KillTweensOf(const Object* owner, bool complete = false);
int KillTweensOf(const void* key, bool complete = false);

}  // namespace Tween
}  // namespace engine
