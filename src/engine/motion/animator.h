#pragma once
// Plays the states of a controller over the nodes below its own node.
//
// What a caller can rely on:
// - It is bound and in its default state, at normalised time 0, before any creation step of
//   the tree runs (it binds in Prepare, or when given a controller in code).
// - Play, CrossFade and a trigger make the new state current at once, at normalised time 0
//   unless another is given; a cross-fade blends only the pose, the old state's events stop.
// - Normalised time keeps growing past 1, looping or not.
// - A state with a successor stays current for one whole update at normalised time 1 or more
//   (game code in Update sees it there once) and hands over in the following animator step.
// - Deactivating the node returns it to its default state at time 0, so activating it shows
//   that state, and a trigger fired right after activation holds. A trigger that no transition
//   of the current state takes waits until a state that takes it becomes current.
// - An event fires exactly once per pass over its time, however large the step; several passed
//   in one step fire in time order. It calls the method of that name on the components of the
//   animator's node (Node::SendMessage).
// - Steps after tweens (FramePhase::Animators): where both move a property, the pose wins.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animator_pose.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {

class Animator : public Component {
 public:
  // Content fields.
  const ControllerData* controller = nullptr;
  float speed = 1;

  static void Describe(TypeBuilder<Animator>& t);

  // Binds to another controller (nullptr: none) and enters its default state.
  void SetController(const ControllerData* controller);

  // An unknown state or trigger is logged as an error and changes nothing.
  void Play(std::string_view state, float normalized_time = 0);
  // normalized_duration is in lengths of the state being left.
  void CrossFade(std::string_view state, float normalized_duration, float normalized_time = 0);
  void SetTrigger(std::string_view trigger);

  bool CurrentStateIs(std::string_view state) const;
  // "" without a bound controller. A controller set through the field in code binds at the next
  // activation, play, trigger or step; SetController binds at once.
  const std::string& current_state() const;
  float normalized_time() const;
  bool HasState(std::string_view state) const;
  bool IsInTransition() const { return from_ >= 0; }
  bool bound() const { return bound_controller_ != nullptr; }

  // One animator step (by AnimatorSystem).
  void Advance(float dt);

 protected:
  void Prepare() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimatorSystem;
  struct State {
    const ControllerState* data = nullptr;
    AnimatorPose::Clip clip;
    float length = 1;  // seconds of clip time; 1 for a state that poses nothing
    bool loop = false;
    int next = -1;
  };
  struct Transition {
    int name;  // index into trigger_names_
    int from;  // -1: any state
    int to;
    float fade;
  };

  void Bind();
  bool EnsureBound();
  void EnterDefault();
  void ChangeState(int state, float normalized_time, float fade_seconds);
  bool FireTrigger(int name);
  void TakePendingTriggers();
  void FireEvents(float from, float to, bool include_from);
  void Pose();
  int FindState(std::string_view name) const;
  int FindTrigger(std::string_view name) const;
  float ClipTime(const State& state, float time) const;
  float FadeSeconds(float normalized) const;
  std::string Who() const;

  const ControllerData* bound_controller_ = nullptr;
  AnimatorPose pose_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<std::string> trigger_names_;
  std::vector<std::uint8_t> pending_;  // per trigger name
  int default_ = -1;
  int current_ = -1;
  float time_ = 0;            // seconds of clip time in the current state
  bool entered_ = true;       // the current state has not stepped yet: events at its start are due
  bool ended_ = false;        // a step of the current state ended at normalised time 1 or more
  std::uint64_t serial_ = 0;  // counts state changes
  int from_ = -1;             // the state faded out of, or -1
  float from_time_ = 0;
  float fade_elapsed_ = 0;
  float fade_seconds_ = 0;
  int system_index_ = -1;
};

}  // namespace engine
