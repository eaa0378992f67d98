#pragma once
// The values one animator poses, as channels: one per animated node and property (a position
// axis, a colour channel, a named parameter...), shared by every clip that animates it. Binding
// resolves node paths and targets once; posing a frame then only samples keys into the channels
// and writes each node once, allocating nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset_data.h"
#include "engine/scene/object.h"

namespace engine {

class Node;
class Tintable;
class FloatParameterTarget;

class AnimatorPose {
 public:
  // One clip as bound below the animator's node.
  struct Clip {
    const ClipData* data = nullptr;
    std::vector<const ClipCurve*> curves;  // the curves that bound
    std::vector<int> channels;             // the channel of each of them
    std::vector<const ClipEvent*> events;  // by time
  };

  void Clear();
  // Binds a clip's curves to the nodes below root. Every curve that cannot bind is logged as an
  // error naming `who`, the clip and the path, and left out.
  Clip Bind(Node& root, const ClipData& data, std::string_view clip_name, std::string_view who);
  // Sizes the per-frame buffers once every clip is bound.
  void FinishBinding();

  // One frame: sample the clips that take part, then Apply writes what was sampled.
  void Sample(const Clip& clip, float clip_time);
  // Blends a clip over what was sampled so far by weight 0..1; channels that nothing sampled
  // blend from the snapshot.
  void BlendOver(const Clip& clip, float clip_time, float weight);
  // The present values of a clip's channels, read from the nodes, to blend from.
  void Snapshot(const Clip& clip);
  void Apply();

 private:
  struct Target {
    Ref<Node> node;
    ObjectId tint_owner;
    Tintable* tint = nullptr;
    // Gathered while applying.
    std::uint8_t position_mask = 0, rotation_mask = 0, scale_mask = 0, color_mask = 0;
    std::int8_t active = -1;
    float position[3], rotation[3], scale[3], color[4];
  };
  struct Channel {
    int target = 0;
    ClipProperty property = ClipProperty::PositionX;
    std::string param;  // Float: the parameter's name
    ObjectId params_owner;
    FloatParameterTarget* params = nullptr;
  };

  int FindOrAddTarget(Node& node);
  int FindOrAddChannel(int target, const ClipCurve& curve, std::string_view clip_name,
                       std::string_view who, const std::string& path);
  float Read(const Channel& channel) const;

  std::vector<Target> targets_;
  std::vector<Channel> channels_;
  std::vector<float> values_;
  std::vector<float> snapshot_;
  std::vector<std::uint8_t> written_;
  std::vector<int> written_list_;  // channels written this frame, in order
};

}  // namespace engine
