/*
 * Runs a state machine whose states play clips on a pose. Bind turns the controller's names into
 * indices; after that, Play, CrossFade, triggers and successors all go through ChangeState, which
 * only sets up clocks and the fade. Advance then moves the clocks, fires the events passed and
 * writes the pose, in that order. Event handlers may call back into the animator at any point, so
 * serial_ counts state changes and lets a running step notice that its state is no longer current.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/motion/animator_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kEmptyStateLength = 1;  // seconds: a state without a clip still has a time
constexpr float kShortestClip = 1e-4f;
constexpr float kSlowestSpeed = 1e-4f;
constexpr long kMostPassesPerStep = 10000;  // bounds the work of a degenerate clip

// current_state returns a reference, so the empty name has to be an object that outlives the call.
const std::string kNoState;

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
}

std::string Animator::Who() const { return "Animator on \"" + node().PathFrom(nullptr) + "\""; }

void Animator::Prepare() { Bind(); }

void Animator::Awake() { EnsureBound(); }

void Animator::OnEnable() {
  EnsureBound();
  world().System<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
  if (AnimatorSystem* system = world().FindSystem<AnimatorSystem>()) system->Remove(*this);
  // Whatever happens while the node is inactive is kept for its next activation.
  EnterDefault();
}

void Animator::OnDestroy() {
  if (AnimatorSystem* system = world().FindSystem<AnimatorSystem>()) system->Remove(*this);
}

void Animator::SetController(const ControllerData* c) {
  controller = c;
  Bind();
}

// Comparing with the controller last bound catches a change made directly through the public
// field. False means there is no controller, and so no states to index.
bool Animator::EnsureBound() {
  if (controller != bound_controller_) Bind();
  return bound_controller_ != nullptr;
}

// Rebuilds everything from the controller. All states must be listed before successors and
// triggers are resolved, as these may name a later state, and the pose's buffers can be sized only
// after the last clip has added its channels.
void Animator::Bind() {
  pose_.Clear();
  states_.clear();
  transitions_.clear();
  trigger_names_.clear();
  pending_.clear();
  default_ = current_ = from_ = -1;
  bound_controller_ = controller;
  if (!controller) return;
  const std::string who = Who();
  World& w = world();
  for (const ControllerState& s : controller->states) {
    State state;
    state.data = &s;
    if (!s.clip.empty()) {
      if (const ClipData* clip = w.assets().Find<ClipData>(s.clip)) {
        state.clip = pose_.Bind(node(), *clip, s.clip, who);
        // The lower bound keeps the divisions by length in normalized_time and FireEvents away
        // from zero.
        state.length = std::max(clip->length, kShortestClip);
        state.loop = clip->loop;
      } else {
        LogError(who + ": state \"" + s.name + "\" plays the clip \"" + s.clip +
                 "\", which is not loaded");
      }
    }
    // A state whose clip is missing is kept all the same: it poses nothing, lasts 1 second and can
    // still be entered and left.
    states_.push_back(std::move(state));
  }
  for (State& state : states_) {
    if (state.data->next.empty()) continue;
    state.next = FindState(state.data->next);
    if (state.next < 0) {
      LogError(who + ": state \"" + state.data->name + "\" hands over to \"" + state.data->next +
               "\", which is no state");
    }
  }
  for (const ControllerTrigger& t : controller->triggers) {
    const int from = t.from.empty() ? -1 : FindState(t.from);
    const int to = FindState(t.to);
    // FindState also gives -1 for an unknown name, which would read as "any state"; only an empty
    // name may mean that.
    if (to < 0 || (from < 0 && !t.from.empty())) {
      LogError(who + ": trigger \"" + t.name + "\" joins unknown states (\"" + t.from + "\" to \"" +
               t.to + "\")");
      continue;
    }
    // Triggers sharing a name share one index and one pending flag, but each adds its own
    // transition, tried in the controller's order.
    int name = FindTrigger(t.name);
    if (name < 0) {
      trigger_names_.push_back(t.name);
      name = static_cast<int>(trigger_names_.size() - 1);
    }
    transitions_.push_back({name, from, to, t.fade});
  }
  pending_.assign(trigger_names_.size(), 0);
  pose_.FinishBinding();
  default_ = controller->default_state.empty() ? 0 : FindState(controller->default_state);
  if (default_ < 0) {
    LogError(who + ": the default state \"" + controller->default_state + "\" is no state");
    default_ = 0;
  }
  if (states_.empty()) default_ = -1;
  EnterDefault();
}

// Resets the clocks and forgets waiting triggers without touching the pose; the nodes change at
// the next step. Raising serial_ stops an event loop that is still running for the old state.
void Animator::EnterDefault() {
  std::fill(pending_.begin(), pending_.end(), 0);
  from_ = -1;
  current_ = default_;
  time_ = 0;
  entered_ = true;
  ended_ = false;
  ++serial_;
}

int Animator::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].data->name == name) return static_cast<int>(i);
  }
  return -1;
}

int Animator::FindTrigger(std::string_view name) const {
  for (std::size_t i = 0; i < trigger_names_.size(); ++i) {
    if (trigger_names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool Animator::HasState(std::string_view state) const { return FindState(state) >= 0; }

bool Animator::CurrentStateIs(std::string_view state) const { return current_state() == state; }

const std::string& Animator::current_state() const {
  return current_ >= 0 ? states_[current_].data->name : kNoState;
}

float Animator::normalized_time() const {
  return current_ >= 0 ? time_ / states_[current_].length : 0.0f;
}

// Turns a fade given in lengths of the current state into seconds, so it must be worked out before
// current_ changes. A quarter of a 2-second clip at state speed 0.5 is 0.25 * 2 / 0.5 = 1 second.
// The animator's own speed is left out because Advance scales fade_elapsed_ by it.
float Animator::FadeSeconds(float normalized) const {
  if (current_ < 0 || normalized <= 0) return 0;
  const State& s = states_[current_];
  return normalized * s.length / std::max(kSlowestSpeed, std::abs(s.data->speed));
}

void Animator::Play(std::string_view state, float normalized_time) {
  if (!EnsureBound()) {
    LogError(Who() + ": Play(\"" + std::string(state) + "\") without a controller");
    return;
  }
  const int index = FindState(state);
  if (index < 0) {
    LogError(Who() + " has no state \"" + std::string(state) + "\"");
    return;
  }
  ChangeState(index, normalized_time, 0);
}

void Animator::CrossFade(std::string_view state, float normalized_duration, float normalized_time) {
  if (!EnsureBound()) {
    LogError(Who() + ": CrossFade(\"" + std::string(state) + "\") without a controller");
    return;
  }
  const int index = FindState(state);
  if (index < 0) {
    LogError(Who() + " has no state \"" + std::string(state) + "\"");
    return;
  }
  ChangeState(index, normalized_time, FadeSeconds(normalized_duration));
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!EnsureBound()) return;
  const int name = FindTrigger(trigger);
  if (name < 0) {
    LogError(Who() + " has no trigger \"" + std::string(trigger) + "\"");
    return;
  }
  // Marked first and cleared by FireTrigger if a transition takes it; otherwise the mark stays for
  // a later state.
  pending_[name] = 1;
  FireTrigger(name);
}

bool Animator::FireTrigger(int name) {
  for (const Transition& t : transitions_) {
    if (t.name != name || (t.from >= 0 && t.from != current_)) continue;
    // Cleared before the change, because ChangeState looks at the pending triggers again and would
    // otherwise fire this one without end.
    pending_[name] = 0;
    ChangeState(t.to, 0, FadeSeconds(t.fade));
    return true;
  }
  return false;
}

// Calls itself through FireTrigger and ChangeState, so one call can pass through several states.
// Each round clears a flag, which bounds the chain.
void Animator::TakePendingTriggers() {
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i] && FireTrigger(static_cast<int>(i))) return;  // that change took the rest
  }
}

void Animator::ChangeState(int state, float normalized_time, float fade_seconds) {
  if (fade_seconds > 0 && current_ >= 0) {
    // A fade already running is replaced: its outgoing state is dropped and the current one
    // becomes the source. The old time is saved before time_ is overwritten, so a state can also
    // fade into itself.
    from_ = current_;
    from_time_ = time_;
    fade_elapsed_ = 0;
    fade_seconds_ = fade_seconds;
    pose_.Snapshot(states_[state].clip);
  } else {
    from_ = -1;
  }
  current_ = state;
  time_ = std::max(0.0f, normalized_time) * states_[state].length;
  entered_ = true;
  ended_ = false;
  ++serial_;
  TakePendingTriggers();
}

// At time 2.5 with length 1, a looping state samples at 0.5 and any other holds its end at 1.
float Animator::ClipTime(const State& state, float time) const {
  if (!state.loop) return std::min(time, state.length);
  return std::fmod(time, state.length);
}

// Fires the events after from and up to to, with from itself included only on a state's first
// step. For a looping clip of length 1 with an event at 0.25, a step from 0.9 to 2.3 fires it at
// 1.25 and 2.25. Without a loop there is one pass, and time growing past the end fires nothing
// twice.
void Animator::FireEvents(float from, float to, bool include_from) {
  const State& state = states_[current_];
  if (state.clip.events.empty() || to < from) return;
  const std::uint64_t serial = serial_;
  const float length = state.length;
  long first = 0, last = 0;
  if (state.loop) {
    first = static_cast<long>(std::floor(from / length));
    last = static_cast<long>(std::floor(to / length));
    first = std::max(first - 1, last - kMostPassesPerStep);  // an event at the very end of a pass
  }
  for (long pass = first; pass <= last; ++pass) {
    const float base = static_cast<float>(pass) * length;
    for (const ClipEvent* e : state.clip.events) {
      const float at = base + e->time;
      // The events are sorted by time, so the rest of this pass lies beyond the step too.
      if (at > to) break;
      if (at < from || (at == from && !include_from)) continue;
      const bool taken = e->has_argument ? node().SendMessage(e->function, e->argument)
                                         : node().SendMessage(e->function);
      if (!taken) {
        LogWarning(Who() + ": nothing takes the event \"" + e->function + "\"");
      }
      // An event may change the state, or switch the animator off: the rest is not due.
      if (serial_ != serial || !active_and_enabled()) return;
    }
  }
}

void Animator::Advance(float dt) {
  if (!EnsureBound() || current_ < 0) return;
  // Ended in an earlier step: game code has had one whole update to see it there.
  if (ended_ && states_[current_].next >= 0) {
    // The successor starts at 0 and is moved on by this same step; time the old state ran past its
    // end is not passed on.
    const State& ending = states_[current_];
    ChangeState(ending.next, 0, FadeSeconds(ending.data->next_fade));
  }
  const State& state = states_[current_];
  // Negative speeds count as 0, so time never runs backwards.
  const float scale = std::max(0.0f, speed);
  const float before = time_;
  time_ += dt * scale * std::max(0.0f, state.data->speed);
  // Taken and cleared before the events fire, since a handler that changes the state sets the flag
  // anew for the state it enters.
  const bool include_start = entered_;
  entered_ = false;
  const std::uint64_t serial = serial_;
  FireEvents(before, time_, include_start);
  if (destroyed() || !active_and_enabled()) return;
  if (serial != serial_) {
    Pose();  // an event changed the state: the new one starts from here next step
    return;
  }
  ended_ = time_ >= state.length;
  if (from_ >= 0) {
    // The outgoing state's clock runs on so that its motion continues under the fade, but its
    // events do not fire.
    from_time_ += dt * scale * std::max(0.0f, states_[from_].data->speed);
    fade_elapsed_ += dt * scale;
    // Ended before posing, so the weight in Pose stays below 1 and the new clip is then sampled
    // alone.
    if (fade_elapsed_ >= fade_seconds_) from_ = -1;
  }
  Pose();
}

void Animator::Pose() {
  const State& state = states_[current_];
  if (from_ >= 0) {
    const State& old = states_[from_];
    pose_.Sample(old.clip, ClipTime(old, from_time_));
    // A channel that only the old clip has keeps its full old value during the fade, and is no
    // longer written afterwards.
    pose_.BlendOver(state.clip, ClipTime(state, time_), fade_elapsed_ / fade_seconds_);
  } else {
    pose_.Sample(state.clip, ClipTime(state, time_));
  }
  pose_.Apply();
}

}  // namespace engine
