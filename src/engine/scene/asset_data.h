#pragma once
// What a bundle holds, as the engine reads it. The packer writes these shapes; a bundle file is
// the CBOR of {"assets": [{"name", "type", ...fields}]} and each type's fields are listed here.
// Assets belong to their bundle: pointers to them stay valid while the bundle is loaded.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

enum class AssetType {
  Template,  // a node tree: {"root": NodeData}; scenes are templates too
  Texture,   // {"width", "height", "png": bytes}: one atlas page
  Sprite,    // {"texture", "rect": [x, y, w, h] in pixels, "pivot": [x, y], "border": [l, b, r, t]}
  Mesh,      // a figure: see MeshData
  Clip,      // keyframed animation: see ClipData
  Controller,  // animator states: see ControllerData
  Audio,       // {"rate", "channels", "pcm": bytes of int16}: see AudioData
  Font,        // {"data": bytes of the font file}
  Text,        // {"text": "..."}: a table or other text
  Curve,       // {"keys": [[time, value, in_tangent, out_tangent], ...]}
};

const char* AssetTypeName(AssetType type);
bool AssetTypeFromName(const std::string& name, AssetType& type);

// Node tree of a template. Fields of each component are kept as JSON and applied through the
// component registry when the tree is instantiated.
//   {"name", "active": bool, "tag", "layer": int, "position": [x,y,z], "rotation": [x,y,z]
//    (Euler degrees), "scale": [x,y,z], "components": [{"type": "Image", ...fields}],
//    "children": [NodeData...]}
// A field that refers to a node of the same tree holds {"node": "path/from/root"} ("" is the
// root); asset references hold the asset's name.
using NodeData = nlohmann::json;

struct TextureData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> png;
};

struct SpriteData {
  std::string texture;     // a Texture asset of the same bundle
  Vec4 rect{0};            // x, y, w, h in texture pixels, y down from the top
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle, y up
  Vec4 border{0};          // nine-slice insets in pixels: left, bottom, right, top
  const TextureData* texture_data = nullptr;  // resolved when the bundle loads
};

// One figure joined into one mesh; each vertex carries the index of the joint it hangs on.
// In the file: {"joints": [{"name", "parent", "position", "rotation", "scale"}],
//   "fine"/"coarse": {"vertices": bytes, "indices": bytes}, "bounds": [[min], [max]]}; a vertex is
//   32 little-endian bytes (position and normal as 3 floats each, colour, joint), an index 4.
// Vertex positions are in the space of the vertex's joint at rest. Triangles are wound so that
// cross(b - a, c - a) points outward: clockwise seen from outside, as a left-handed view sees it.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  std::uint32_t color;  // RGBA8, straight alpha: red in the low byte
  std::uint32_t joint;  // index into joints
};
struct MeshJoint {
  std::string name;  // a child node of the same name is made for each joint on instantiation
  int parent = -1;   // -1: the figure's root
  Vec3 position{0};  // rest placement relative to the parent joint
  Vec3 rotation{0};  // Euler degrees
  Vec3 scale{1};
};
struct MeshLod {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};
struct MeshData {
  std::vector<MeshJoint> joints;
  MeshLod fine;    // board and dialogs
  MeshLod coarse;  // the island
  Vec3 bounds_min{0};
  Vec3 bounds_max{0};
};

// A keyframed clip over the nodes below the animator's node.
// In the file: {"length", "loop", "curves": [{"path", "property" (a ClipPropertyName), "param",
//   "keys": [[time, value, in_tangent, out_tangent, step 0/1], ...]}],
//   "events": [{"time", "function", "argument" (optional)}]}.
enum class ClipProperty {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,  // Euler degrees
  ScaleX,
  ScaleY,
  ScaleZ,
  Active,  // 0 or 1
  ColorR,
  ColorG,
  ColorB,
  ColorA,  // of the node's graphic
  Float,   // a named material or component parameter: see ClipCurve.param
};
const char* ClipPropertyName(ClipProperty property);  // "PositionX", "Active", "ColorA", ...
bool ClipPropertyFromName(const std::string& name, ClipProperty& property);

struct ClipKey {
  float time = 0;
  float value = 0;
  float in_tangent = 0;
  float out_tangent = 0;
  bool step = false;  // hold the value until the next key
};
struct ClipCurve {
  std::string path;  // node path below the animator ("" is the animator's node)
  ClipProperty property = ClipProperty::PositionX;
  std::string param;  // for Float: the parameter's name
  std::vector<ClipKey> keys;
};
struct ClipEvent {
  float time = 0;
  std::string function;  // a method of a component on the animator's node
  bool has_argument = false;
  float argument = 0;
};
struct ClipData {
  float length = 1;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;
};

// Animator states. A state plays one clip; a trigger makes another state current; a state with a
// successor hands over to it after reaching normalised time 1 (see Animator).
// In the file: {"default", "states": [{"name", "clip", "speed", "next", "next_fade"}],
//   "triggers": [{"name", "from", "to", "fade"}]}.
struct ControllerState {
  std::string name;
  std::string clip;  // a Clip asset; empty: a state that poses nothing
  float speed = 1;
  std::string next;     // successor, or empty
  float next_fade = 0;  // cross-fade into the successor, normalised to this state's length
};
struct ControllerTrigger {
  std::string name;
  std::string from;  // empty: from any state
  std::string to;
  float fade = 0;
};
struct ControllerData {
  std::string default_state;
  std::vector<ControllerState> states;
  std::vector<ControllerTrigger> triggers;
};

struct AudioData {
  int rate = 44100;
  int channels = 2;
  std::vector<std::int16_t> pcm;  // interleaved
  float length() const {
    return pcm.empty() ? 0.0f : float(pcm.size()) / float(channels) / float(rate);
  }
};

struct FontData {
  std::vector<std::uint8_t> data;
};

struct TextData {
  std::string text;
};

struct CurveKey {
  float time = 0;
  float value = 0;
  float in_tangent = 0;
  float out_tangent = 0;
};
struct CurveData {
  std::vector<CurveKey> keys;
  // Hermite evaluation between keys; clamps outside the first and last key.
  float Evaluate(float time) const;
};

}  // namespace engine
