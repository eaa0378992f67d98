/*
 * Maps clip curves onto nodes and components, and writes the sampled values back. Binding gives
 * each animated property of a node one channel shared by all clips, which is what lets two clips
 * blend. In a step, Sample and perhaps BlendOver fill the channel values and mark them written;
 * Apply then gathers the marked ones per node, writes them and clears the marks. Bind must run for
 * every clip before FinishBinding sizes the buffers, and Snapshot must precede a fade's first
 * BlendOver.
 */
#include "engine/motion/animator_pose.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/animation_targets.h"
#include "engine/scene/keyframes.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The component of the vector or colour that a property drives; the X properties, red, and those
// with a single value get 0.
int Axis(ClipProperty p) {
  switch (p) {
    case ClipProperty::PositionY:
    case ClipProperty::RotationY:
    case ClipProperty::ScaleY:
    case ClipProperty::ColorG:
      return 1;
    case ClipProperty::PositionZ:
    case ClipProperty::RotationZ:
    case ClipProperty::ScaleZ:
    case ClipProperty::ColorB:
      return 2;
    case ClipProperty::ColorA:
      return 3;
    default:
      return 0;
  }
}

// Relies on the four colour values standing together in the enum, with ColorR first and ColorA
// last.
bool IsColor(ClipProperty p) { return p >= ClipProperty::ColorR && p <= ClipProperty::ColorA; }

// Gives the first live component that also implements T. The owner's id is kept beside the pointer
// because T has no id of its own: resolving the id later tells whether the pointer may still be
// used.
template <class T>
T* FindOnNode(Node& node, ObjectId& owner) {
  for (const auto& c : node.components()) {
    if (c->destroyed()) continue;
    if (T* found = dynamic_cast<T*>(c.get())) {
      owner = c->id();
      return found;
    }
  }
  return nullptr;
}

}  // namespace

// Channel numbers held by clips bound earlier mean nothing after this, so those clips must be
// dropped as well.
void AnimatorPose::Clear() {
  targets_.clear();
  channels_.clear();
  values_.clear();
  snapshot_.clear();
  written_.clear();
  written_list_.clear();
}

int AnimatorPose::FindOrAddTarget(Node& node) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].node.id() == node.id()) return static_cast<int>(i);
  }
  Target t;
  t.node = Ref<Node>(node);
  t.tint = FindOnNode<Tintable>(node, t.tint_owner);
  targets_.push_back(t);
  return static_cast<int>(targets_.size() - 1);
}

int AnimatorPose::FindOrAddChannel(int target, const ClipCurve& curve, std::string_view clip_name,
                                   std::string_view who, const std::string& path) {
  const bool is_float = curve.property == ClipProperty::Float;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const Channel& c = channels_[i];
    // Float curves on one node share a property, so only the parameter's name tells them apart.
    if (c.target == target && c.property == curve.property && (!is_float || c.param == curve.param))
      return static_cast<int>(i);
  }
  Channel c;
  c.target = target;
  c.property = curve.property;
  if (is_float) c.param = curve.param;
  Node& node = *targets_[target].node;
  const std::string where = std::string(who) + ": clip \"" + std::string(clip_name) + "\"";
  // An existing channel was returned above, so these checks run only when a property is first met.
  // A failure adds no channel and is logged again for the next clip that tries it.
  if (IsColor(curve.property) && !targets_[target].tint) {
    LogError(where + " animates the colour of \"" + path + "\", which has no graphic to tint");
    return -1;
  }
  if (is_float) {
    for (const auto& component : node.components()) {
      auto* params = dynamic_cast<FloatParameterTarget*>(component.get());
      if (!params || component->destroyed() || !params->HasFloatParameter(curve.param)) continue;
      c.params = params;
      c.params_owner = component->id();
      break;
    }
    if (!c.params) {
      LogError(where + " animates the parameter \"" + curve.param + "\" of \"" + path +
               "\", which nothing there has");
      return -1;
    }
  }
  channels_.push_back(std::move(c));
  return static_cast<int>(channels_.size() - 1);
}

// The clip keeps pointers into data, which must therefore outlive it and keep its curves and
// events in place. curves and channels run in parallel; a curve that cannot be bound is left out
// of both, and the rest still play.
AnimatorPose::Clip AnimatorPose::Bind(Node& root, const ClipData& data, std::string_view clip_name,
                                      std::string_view who) {
  Clip clip;
  clip.data = &data;
  for (const ClipCurve& curve : data.curves) {
    Node* node = curve.path.empty() ? &root : root.Find(curve.path);
    // The root is animated through an empty path only; a written path that leads back to it is
    // refused.
    if (!node || (node == &root && !curve.path.empty())) {
      LogError(std::string(who) + ": clip \"" + std::string(clip_name) + "\" animates \"" +
               curve.path + "\", which is not below it");
      continue;
    }
    const int channel = FindOrAddChannel(FindOrAddTarget(*node), curve, clip_name, who,
                                         curve.path.empty() ? root.name() : curve.path);
    if (channel < 0) continue;
    clip.curves.push_back(&curve);
    clip.channels.push_back(channel);
  }
  for (const ClipEvent& e : data.events) clip.events.push_back(&e);
  // Animator::FireEvents stops at the first event past its step and so needs this order. Events at
  // the same time keep the order of the data.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const ClipEvent* a, const ClipEvent* b) { return a->time < b->time; });
  return clip;
}

void AnimatorPose::FinishBinding() {
  values_.assign(channels_.size(), 0.0f);
  snapshot_.assign(channels_.size(), 0.0f);
  written_.assign(channels_.size(), 0);
  written_list_.clear();
  // A channel enters the list at most once per step, so this room is enough and stepping does not
  // allocate.
  written_list_.reserve(channels_.size());
}

void AnimatorPose::Sample(const Clip& clip, float clip_time) {
  for (std::size_t i = 0; i < clip.curves.size(); ++i) {
    const int ch = clip.channels[i];
    // Replaces whatever the channel held, so this has to come before BlendOver in a step.
    values_[ch] = SampleKeys<ClipKey>(clip.curves[i]->keys, clip_time);
    if (!written_[ch]) {
      written_[ch] = 1;
      written_list_.push_back(ch);
    }
  }
}

void AnimatorPose::BlendOver(const Clip& clip, float clip_time, float weight) {
  for (std::size_t i = 0; i < clip.curves.size(); ++i) {
    const int ch = clip.channels[i];
    const float value = SampleKeys<ClipKey>(clip.curves[i]->keys, clip_time);
    // A channel the outgoing clip does not pose fades from the value its node had when the fade
    // began. With base 10, value 20 and weight 0.25 the result is 12.5.
    const float base = written_[ch] ? values_[ch] : snapshot_[ch];
    values_[ch] = base + (value - base) * weight;
    if (!written_[ch]) {
      written_[ch] = 1;
      written_list_.push_back(ch);
    }
  }
}

float AnimatorPose::Read(const Channel& c) const {
  const Target& t = targets_[c.target];
  const Node* node = t.node.get();
  // A node destroyed since binding reads as 0, as do a tint or parameter whose component is gone.
  if (!node) return 0;
  const int axis = Axis(c.property);
  switch (c.property) {
    case ClipProperty::PositionX:
    case ClipProperty::PositionY:
    case ClipProperty::PositionZ:
      return node->local_position()[axis];
    case ClipProperty::RotationX:
    case ClipProperty::RotationY:
    case ClipProperty::RotationZ:
      return node->local_euler_angles()[axis];
    case ClipProperty::ScaleX:
    case ClipProperty::ScaleY:
    case ClipProperty::ScaleZ:
      return node->local_scale()[axis];
    case ClipProperty::Active:
      return node->active_self() ? 1.0f : 0.0f;
    case ClipProperty::ColorR:
    case ClipProperty::ColorG:
    case ClipProperty::ColorB:
    case ClipProperty::ColorA:
      return ResolveObject(t.tint_owner) ? t.tint->tint()[axis] : 0.0f;
    case ClipProperty::Float:
      return ResolveObject(c.params_owner) ? c.params->GetFloatParameter(c.param) : 0.0f;
  }
  return 0;
}

void AnimatorPose::Snapshot(const Clip& clip) {
  // Covers just the incoming clip's channels; other entries keep older values, which blending this
  // clip does not read.
  for (const int ch : clip.channels) snapshot_[ch] = Read(channels_[ch]);
}

// Works in three passes: gather the values per node, write placement and tint, then switch nodes
// on or off. Anything destroyed since binding is skipped.
void AnimatorPose::Apply() {
  // Gather per node, so each node's placement is written once.
  for (const int ch : written_list_) {
    written_[ch] = 0;
    const Channel& c = channels_[ch];
    Target& t = targets_[c.target];
    const float v = values_[ch];
    const int axis = Axis(c.property);
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << axis);
    switch (c.property) {
      case ClipProperty::PositionX:
      case ClipProperty::PositionY:
      case ClipProperty::PositionZ:
        t.position[axis] = v;
        t.position_mask |= bit;
        break;
      case ClipProperty::RotationX:
      case ClipProperty::RotationY:
      case ClipProperty::RotationZ:
        t.rotation[axis] = v;
        t.rotation_mask |= bit;
        break;
      case ClipProperty::ScaleX:
      case ClipProperty::ScaleY:
      case ClipProperty::ScaleZ:
        t.scale[axis] = v;
        t.scale_mask |= bit;
        break;
      case ClipProperty::Active:
        // Activation cannot be blended, so it switches at one half: fading from 0 to 1 turns the
        // node on once the weight reaches 0.5.
        t.active = v >= 0.5f ? 1 : 0;
        break;
      case ClipProperty::ColorR:
      case ClipProperty::ColorG:
      case ClipProperty::ColorB:
      case ClipProperty::ColorA:
        t.color[axis] = v;
        t.color_mask |= bit;
        break;
      case ClipProperty::Float:
        // Parameters are not gathered; each is set on its component at once.
        if (ResolveObject(c.params_owner)) c.params->SetFloatParameter(c.param, v);
        break;
    }
  }
  written_list_.clear();
  // Replaces only the posed components and keeps the node's own values for the rest: mask 5,
  // binary 101, takes x and z from the clip and leaves y.
  auto merge = [](auto current, const float* values, std::uint8_t mask, int n) {
    for (int i = 0; i < n; ++i) {
      if (mask & (1u << i)) current[i] = values[i];
    }
    return current;
  };
  for (Target& t : targets_) {
    Node* node = t.node.get();
    if (node) {
      if (t.position_mask)
        node->set_local_position(merge(node->local_position(), t.position, t.position_mask, 3));
      if (t.rotation_mask) {
        // With all three axes posed, mask 7, the node's present angles are not needed; otherwise
        // they fill in the missing axes.
        const Vec3 euler = t.rotation_mask == 7 ? Vec3(t.rotation[0], t.rotation[1], t.rotation[2])
                                                : node->local_euler_angles();
        node->set_local_euler_angles(merge(euler, t.rotation, t.rotation_mask, 3));
      }
      if (t.scale_mask) node->set_local_scale(merge(node->local_scale(), t.scale, t.scale_mask, 3));
      if (t.color_mask && ResolveObject(t.tint_owner))
        t.tint->set_tint(merge(t.tint->tint(), t.color, t.color_mask, 4));
    }
    // Cleared for a missing node too, so that every step starts gathering from nothing.
    t.position_mask = t.rotation_mask = t.scale_mask = t.color_mask = 0;
  }
  // Activation last: it runs other components' handlers.
  for (Target& t : targets_) {
    if (t.active < 0) continue;
    const bool active = t.active == 1;
    // Reset to "not posed" before the call, so the request is already spent while handlers run.
    // The node is looked up afresh for each target, since an earlier handler may have destroyed
    // it.
    t.active = -1;
    if (Node* node = t.node.get()) node->SetActive(active);
  }
}

}  // namespace engine
