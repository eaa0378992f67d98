/*
 * Turns a YAML animation source into clips, controllers and plain curves, and checks that chosen
 * parts of a figure do not poke into each other. ReadAnim reads the clips first, because
 * ReadController looks up the clips its states name in the same Anim. Within a clip, a property's
 * keys are read, given tangents, copied for each component and then moved onto the joint's rest
 * pose. CheckKeepApart takes the finished clips and poses the figure along them. Checks count on
 * Fail not returning, since the lines after them use the value just checked.
 */
#include "pack/anim.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "pack/yaml_source.h"

namespace pack {
namespace {

using engine::ClipProperty;

// How a key leads on to the next one. Step only sets the key's flag; its tangents are worked out
// as for Smooth.
enum class Ease { Smooth, Linear, Step };

bool EaseFrom(const std::string& s, Ease& ease) {
  if (s == "smooth")
    ease = Ease::Smooth;
  else if (s == "linear")
    ease = Ease::Linear;
  else if (s == "step")
    ease = Ease::Step;
  else
    return false;
  return true;
}

// "position.x", "rotation.z", "scale.y", "scale" (all three), "active", "color.a",
// "float.<parameter>".
bool Properties(const std::string& s, std::vector<ClipProperty>& out, std::string& param) {
  static const std::map<std::string, ClipProperty> named = {
      {"position.x", ClipProperty::PositionX}, {"position.y", ClipProperty::PositionY},
      {"position.z", ClipProperty::PositionZ}, {"rotation.x", ClipProperty::RotationX},
      {"rotation.y", ClipProperty::RotationY}, {"rotation.z", ClipProperty::RotationZ},
      {"scale.x", ClipProperty::ScaleX},       {"scale.y", ClipProperty::ScaleY},
      {"scale.z", ClipProperty::ScaleZ},       {"active", ClipProperty::Active},
      {"color.r", ClipProperty::ColorR},       {"color.g", ClipProperty::ColorG},
      {"color.b", ClipProperty::ColorB},       {"color.a", ClipProperty::ColorA},
  };
  // Kept out of the table because it stands for three properties at once.
  if (s == "scale") {
    out = {ClipProperty::ScaleX, ClipProperty::ScaleY, ClipProperty::ScaleZ};
    return true;
  }
  // The size test refuses "float." with no name after it; "float.Glow" gives the parameter "Glow".
  // The other properties leave param alone.
  if (s.rfind("float.", 0) == 0 && s.size() > 6) {
    out = {ClipProperty::Float};
    param = s.substr(6);
    return true;
  }
  const auto it = named.find(s);
  if (it == named.end()) return false;
  out = {it->second};
  return true;
}

// Tangents as slopes per second: flat at the ends and at turning points, so that smooth
// curves never overshoot their keys.
void SetTangents(std::vector<engine::ClipKey>& keys, const std::vector<Ease>& eases) {
  // The two lists run side by side: eases[i] belongs to keys[i].
  const std::size_t n = keys.size();
  for (std::size_t i = 0; i < n; ++i) {
    engine::ClipKey& k = keys[i];
    // The slopes of the segments before and after the key, 0 where there is no neighbour. The
    // floor under the time keeps the division finite.
    const float in =
        i > 0 ? (k.value - keys[i - 1].value) / std::max(1e-6f, k.time - keys[i - 1].time) : 0;
    const float out =
        i + 1 < n ? (keys[i + 1].value - k.value) / std::max(1e-6f, keys[i + 1].time - k.time) : 0;
    k.step = eases[i] == Ease::Step;
    if (eases[i] == Ease::Linear) {
      k.in_tangent = in;
      k.out_tangent = out;
    } else if (i == 0 || i + 1 == n || in * out <= 0) {
      // Values 0, 1, 0 give slopes of opposite sign at the middle key, so it is flat there. A
      // level segment on either side makes the product 0 and flattens the key too.
      k.in_tangent = k.out_tangent = 0;
    } else {
      // The slope from neighbour to neighbour: keys (0, 0), (1, 1), (3, 2) give the middle one 2 /
      // 3, between its segments' slopes of 1 and 0.5.
      const float slope =
          (keys[i + 1].value - keys[i - 1].value) / (keys[i + 1].time - keys[i - 1].time);
      k.in_tangent = k.out_tangent = slope;
    }
    // A linear segment is linear from both ends.
    if (i > 0 && eases[i - 1] == Ease::Linear) k.in_tangent = in;
  }
}

// Keys of a joint are written from its rest pose: positions and angles are added to it, scales
// multiply it. The clip stores the values the node takes.
void FromRest(engine::ClipCurve& curve, const engine::MeshJoint& rest) {
  // As a number, the property's distance from its X gives the index into the rest vector:
  // RotationZ is 2. This needs X, Y and Z to stay next to each other in ClipProperty.
  const int p = int(curve.property);
  // These values change nothing, which is what active, colour and float curves get.
  float add = 0, times = 1;
  if (p >= int(ClipProperty::PositionX) && p <= int(ClipProperty::PositionZ)) {
    add = rest.position[p - int(ClipProperty::PositionX)];
  } else if (p >= int(ClipProperty::RotationX) && p <= int(ClipProperty::RotationZ)) {
    add = rest.rotation[p - int(ClipProperty::RotationX)];
  } else if (p >= int(ClipProperty::ScaleX) && p <= int(ClipProperty::ScaleZ)) {
    times = rest.scale[p - int(ClipProperty::ScaleX)];
  }
  for (engine::ClipKey& k : curve.keys) {
    // With a rest scale of 2, a key of 1.5 becomes 3 and its tangents double. With a rest position
    // of 0.4, a key of 0.1 becomes 0.5 and its tangents stay, as adding a constant does not change
    // a slope.
    k.value = k.value * times + add;
    k.in_tangent *= times;
    k.out_tangent *= times;
  }
}

// The figure may be null; node names are then taken as paths and no rest pose is applied.
engine::ClipData ReadClip(const YAML::Node& at, const YamlReader& yaml, const Figure* figure,
                          const std::string& prefix) {
  yaml.RequireMap(at, "a clip");
  yaml.OnlyKeys(at, {"length", "loop", "curves", "events"});
  engine::ClipData clip;
  clip.length = yaml.Float(at["length"], "length");
  if (clip.length <= 0) yaml.Fail(at["length"], "a clip's length must be above 0");
  clip.loop = yaml.Bool(at, "loop", false);
  const YAML::Node curves = at["curves"];
  // A missing "curves" and one with nothing after it both mean that there are none.
  if (curves.IsDefined() && !curves.IsNull()) {
    yaml.RequireMap(curves, "curves");
    for (const auto& target : curves) {
      const std::string name = target.first.Scalar();
      std::string path = name;
      // A joint's name is replaced by its path in the figure. Any other name stays as written, and
      // -1 later keeps the rest pose out of its keys.
      const int joint = figure ? figure->JointIndex(name) : -1;
      if (joint >= 0) path = figure->JointPath(joint);
      // The prefix "Body" turns "Arm/Hand" into "Body/Arm/Hand". An empty path means the prefix
      // node itself, without a trailing slash.
      if (!prefix.empty()) path = path.empty() ? prefix : prefix + "/" + path;
      yaml.RequireMap(target.second, "the curves of a node");
      for (const auto& prop : target.second) {
        std::vector<ClipProperty> properties;
        std::string param;
        if (!Properties(prop.first.Scalar(), properties, param)) {
          yaml.Fail(prop.first, "no property " + prop.first.Scalar() +
                                    " (position.x, rotation.y, scale.z, scale, active, color.r, "
                                    "float.NAME)");
        }
        const YAML::Node written = prop.second;
        // Active is on or off, so it steps unless told otherwise. Looking at the first property is
        // enough, because only "scale" gives more than one. The curve's own ease overrides this
        // default, and a key's ease overrides both.
        Ease ease = properties[0] == ClipProperty::Active ? Ease::Step : Ease::Smooth;
        if (written.IsMap()) {
          yaml.OnlyKeys(written, {"ease", "keys"});
          if (written["ease"].IsDefined() &&
              !EaseFrom(yaml.String(written["ease"], "ease"), ease)) {
            yaml.Fail(written["ease"], "ease is smooth, linear or step");
          }
        }
        // The keys may be written straight under the property, or under "keys" when the curve has
        // an ease.
        const YAML::Node keys = written.IsMap() ? written["keys"] : written;
        yaml.RequireList(keys, "keys");
        engine::ClipCurve curve;
        curve.path = path;
        curve.param = param;
        std::vector<Ease> eases;
        for (const auto& k : keys) {
          if (!k.IsSequence() || k.size() < 2 || k.size() > 3) {
            yaml.Fail(k, "a key is [time, value] or [time, value, ease]");
          }
          engine::ClipKey key;
          key.time = yaml.Float(k[0], "a key's time");
          key.value = yaml.Float(k[1], "a key's value");
          // Each key starts again from the curve's ease, so an ease written on one key does not
          // carry over to the next.
          Ease e = ease;
          if (k.size() == 3 && !EaseFrom(yaml.String(k[2], "ease"), e)) {
            yaml.Fail(k[2], "ease is smooth, linear or step");
          }
          // The small margin forgives rounding: in a clip of length 1, a key at 1.00005 passes.
          if (key.time < 0 || key.time > clip.length + 1e-4f) {
            yaml.Fail(k, "a key outside the clip's length");
          }
          // Equal times are refused as well, so the time differences SetTangents divides by are
          // above 0.
          if (!curve.keys.empty() && key.time <= curve.keys.back().time) {
            yaml.Fail(k, "keys must follow one another in time");
          }
          curve.keys.push_back(key);
          eases.push_back(e);
        }
        if (curve.keys.empty()) yaml.Fail(keys, "a curve needs a key");
        SetTangents(curve.keys, eases);
        for (ClipProperty p : properties) {
          // Each component needs its own copy, because FromRest rewrites the keys: a "scale" key
          // of 1.5 on a rest scale of (1, 2, 1) becomes 1.5, 3 and 1.5.
          engine::ClipCurve one = curve;
          one.property = p;
          if (joint >= 0) FromRest(one, figure->joints[joint]);
          clip.curves.push_back(std::move(one));
        }
      }
    }
  }
  const YAML::Node events = at["events"];
  if (events.IsDefined() && !events.IsNull()) {
    yaml.RequireList(events, "events");
    for (const auto& e : events) {
      yaml.RequireMap(e, "an event");
      yaml.OnlyKeys(e, {"time", "function", "argument"});
      engine::ClipEvent event;
      event.time = yaml.Float(e["time"], "time");
      // Unlike keys, events get no margin past the end; one exactly at the length is allowed.
      if (event.time < 0 || event.time > clip.length) yaml.Fail(e, "an event outside the clip");
      event.function = yaml.String(e["function"], "function");
      if (e["argument"].IsDefined()) {
        // Tells an argument written as 0 from no argument at all.
        event.has_argument = true;
        event.argument = yaml.Float(e["argument"], "argument");
      }
      clip.events.push_back(event);
    }
  }
  return clip;
}

// The clips must already be in anim, since a state may only name a clip of the same file.
engine::ControllerData ReadController(const YAML::Node& at, const YamlReader& yaml,
                                      const Anim& anim) {
  yaml.RequireMap(at, "a controller");
  yaml.OnlyKeys(at, {"default", "states", "triggers"});
  engine::ControllerData c;
  const YAML::Node states = at["states"];
  yaml.RequireMap(states, "states");
  for (const auto& s : states) {
    engine::ControllerState state;
    state.name = s.first.Scalar();
    const YAML::Node v = s.second;
    // A state with nothing after its name is allowed and keeps the default fields, with no clip.
    if (!v.IsNull()) {
      yaml.RequireMap(v, "a state");
      yaml.OnlyKeys(v, {"clip", "speed", "next", "fade"});
      if (v["clip"].IsDefined()) {
        const std::string clip = yaml.String(v["clip"], "clip");
        if (!anim.FindClip(clip)) yaml.Fail(v["clip"], "no clip " + clip + " in this file");
        // The state stores the clip's asset name, not the short name written in the source.
        state.clip = anim.ClipAssetName(clip);
      }
      state.speed = yaml.Float(v, "speed", 1);
      state.next = yaml.String(v, "next", "");
      state.next_fade = yaml.Float(v, "fade", 0);
    }
    c.states.push_back(state);
  }
  auto is_state = [&](const std::string& name) {
    return std::any_of(c.states.begin(), c.states.end(),
                       [&](const engine::ControllerState& s) { return s.name == name; });
  };
  // A second pass, because "next" may name a state that comes later in the file.
  for (const auto& s : states) {
    const std::string next = s.second.IsMap() ? yaml.String(s.second, "next", "") : "";
    if (!next.empty() && !is_state(next)) yaml.Fail(s.second["next"], "no state " + next);
  }
  c.default_state = yaml.String(at["default"], "default");
  if (!is_state(c.default_state)) yaml.Fail(at["default"], "no state " + c.default_state);
  const YAML::Node triggers = at["triggers"];
  if (triggers.IsDefined() && !triggers.IsNull()) {
    yaml.RequireList(triggers, "triggers");
    for (const auto& t : triggers) {
      engine::ControllerTrigger trigger;
      if (t.IsScalar()) {
        // A bare word is both the trigger's name and the state it leads to: "jump" goes to the
        // state "jump".
        trigger.name = trigger.to = t.Scalar();
      } else {
        yaml.RequireMap(t, "a trigger");
        yaml.OnlyKeys(t, {"name", "from", "to", "fade"});
        trigger.name = yaml.String(t["name"], "name");
        trigger.from = yaml.String(t, "from", "");
        // Without "to", the trigger leads to the state of its own name, which must then exist.
        trigger.to = yaml.String(t, "to", trigger.name);
        trigger.fade = yaml.Float(t, "fade", 0);
      }
      if (!is_state(trigger.to)) yaml.Fail(t, "no state " + trigger.to);
      if (!trigger.from.empty() && !is_state(trigger.from))
        yaml.Fail(t, "no state " + trigger.from);
      c.triggers.push_back(trigger);
    }
  }
  return c;
}

}  // namespace

// Null when there is no such clip. The pointer leads into clips, so adding a clip may leave it
// dangling.
const engine::ClipData* Anim::FindClip(const std::string& clip) const {
  for (const auto& [n, data] : clips) {
    if (n == clip) return &data;
  }
  return nullptr;
}

Anim ReadAnim(const std::string& path, const std::string& name, const Figure* figure) {
  const YAML::Node doc = LoadYamlFile(path);
  const YamlReader yaml(path);
  yaml.RequireMap(doc, "an anim source");
  yaml.OnlyKeys(doc, {"note", "figure", "prefix", "clips", "controllers", "curves"});
  Anim anim;
  anim.name = name;
  anim.file = path;
  const std::string prefix = yaml.String(doc, "prefix", "");
  if (const YAML::Node clips = doc["clips"]; clips.IsDefined()) {
    yaml.RequireMap(clips, "clips");
    for (const auto& c : clips) {
      anim.clips.push_back({c.first.Scalar(), ReadClip(c.second, yaml, figure, prefix)});
      // Kept in step with clips, so that CheckKeepApart can report the line of the clip at the
      // same index.
      anim.clip_lines.push_back(LineOf(c.first));
    }
  }
  if (const YAML::Node controllers = doc["controllers"]; controllers.IsDefined()) {
    yaml.RequireMap(controllers, "controllers");
    for (const auto& c : controllers) {
      anim.controllers.push_back({c.first.Scalar(), ReadController(c.second, yaml, anim)});
      anim.controller_lines.push_back(LineOf(c.first));
    }
  }
  // These curves carry their own tangents and are stored as written, with no easing and no rest
  // pose.
  if (const YAML::Node curves = doc["curves"]; curves.IsDefined()) {
    yaml.RequireMap(curves, "curves");
    for (const auto& c : curves) {
      yaml.RequireList(c.second, "a curve");
      engine::CurveData curve;
      for (const auto& k : c.second) {
        if (!k.IsSequence() || k.size() != 4) yaml.Fail(k, "a curve key is [time, value, in, out]");
        curve.keys.push_back({yaml.Float(k[0], "time"), yaml.Float(k[1], "value"),
                              yaml.Float(k[2], "in"), yaml.Float(k[3], "out")});
        // The key is already in the list, so it is compared with the one before it; the first has
        // none.
        if (curve.keys.size() > 1 &&
            curve.keys.back().time <= curve.keys[curve.keys.size() - 2].time) {
          yaml.Fail(k, "keys must follow one another in time");
        }
      }
      anim.curves.push_back({c.first.Scalar(), std::move(curve)});
      anim.curve_lines.push_back(LineOf(c.first));
    }
  }
  return anim;
}

// Each pair is tested one way: the surface points of the first part against the inside of the
// second. The reverse is tested only if the figure lists that pair too.
void CheckKeepApart(const Figure& figure, const Anim& anim) {
  if (figure.keep_apart.empty()) return;
  constexpr float kStep = 1.0f / 60;
  constexpr int kProbeSegments = 12;
  // Indexed by part number. Only the first part of each pair is built; the others stay empty.
  std::vector<engine::MeshLod> probes(figure.parts.size());
  for (const auto& [a, b] : figure.keep_apart) probes[a] = BuildPart(figure, a, kProbeSegments);
  auto check = [&](const engine::ClipData* clip, float time, const std::string& what, int line) {
    const std::vector<engine::Mat4> joints = JointMatrices(figure, clip, time);
    for (const auto& [a, b] : figure.keep_apart) {
      const FigurePart& pa = figure.parts[a];
      const FigurePart& pb = figure.parts[b];
      // Takes a point from the space of a's joint to the figure's, then into b's own space, where
      // InsidePart tests it. It is worked out once for each pair and pose, not for each vertex.
      const engine::Mat4 into_b =
          glm::inverse(joints[pb.joint] * PartMatrix(pb)) * joints[pa.joint];
      for (const engine::MeshVertex& v : probes[a].vertices) {
        if (InsidePart(pb, engine::Vec3(into_b * engine::Vec4(v.position, 1)))) {
          Fail(anim.file, line,
               what + ": the " + pa.name + " of " + figure.name + " pokes its " + pb.name);
        }
      }
    }
  };
  // The rest pose is checked first, with no clip and so no line to point at.
  check(nullptr, 0, "at rest", 0);
  for (std::size_t c = 0; c < anim.clips.size(); ++c) {
    const auto& [name, clip] = anim.clips[c];
    // Adding up float steps can overshoot slightly, so the margin keeps the last pose in: a clip
    // of 0.5 s is checked in 31 poses.
    for (float t = 0; t <= clip.length + 1e-4f; t += kStep) {
      char at[64];
      std::snprintf(at, sizeof at, " at %.2f s", t);
      check(&clip, t, "in " + name + at, anim.clip_lines[c]);
    }
  }
}

}  // namespace pack
