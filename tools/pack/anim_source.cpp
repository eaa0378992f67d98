// Anim sources become Clip, Controller and Curve assets.

#include "pack/anim.h"
#include "pack/pack_context.h"
#include "pack/yaml_source.h"

namespace pack {

namespace {

// Keys are written as bare arrays, so a reader depends on the order time, value, in tangent, out
// tangent, step: a stepped key at 0.5 with value 2 and flat tangents becomes [0.5, 2, 0, 0, 1].
// "param" and "argument" appear only when they are set.
json ClipJson(const engine::ClipData& clip) {
  json curves = json::array();
  for (const engine::ClipCurve& c : clip.curves) {
    json keys = json::array();
    for (const engine::ClipKey& k : c.keys) {
      keys.push_back({k.time, k.value, k.in_tangent, k.out_tangent, k.step ? 1 : 0});
    }
    json curve = {
        {"path", c.path}, {"property", engine::ClipPropertyName(c.property)}, {"keys", keys}};
    if (!c.param.empty()) curve["param"] = c.param;
    curves.push_back(std::move(curve));
  }
  json events = json::array();
  for (const engine::ClipEvent& e : clip.events) {
    json event = {{"time", e.time}, {"function", e.function}};
    if (e.has_argument) event["argument"] = e.argument;
    events.push_back(std::move(event));
  }
  return {{"length", clip.length}, {"loop", clip.loop}, {"curves", curves}, {"events", events}};
}

json ControllerJson(const engine::ControllerData& c) {
  json states = json::array();
  for (const engine::ControllerState& s : c.states) {
    states.push_back({{"name", s.name},
                      {"clip", s.clip},
                      {"speed", s.speed},
                      {"next", s.next},
                      {"next_fade", s.next_fade}});
  }
  json triggers = json::array();
  for (const engine::ControllerTrigger& t : c.triggers) {
    triggers.push_back({{"name", t.name}, {"from", t.from}, {"to", t.to}, {"fade", t.fade}});
  }
  return {{"default", c.default_state}, {"states", states}, {"triggers", triggers}};
}

}  // namespace

// Runs the figure checks before the first asset is added, then hands clips, controllers and curves
// to context.out with the line each came from.
void PackAnim(PackContext& context, const SourceFile& file) {
  // Figures are read first when the source names them, so that joints can be named plainly:
  // the first gives the joints' paths and rest poses, and every one is checked against the clips.
  const YAML::Node doc = LoadYamlFile(file.path);
  const YamlReader yaml(file.path);
  std::vector<Figure> figures;
  if (doc.IsMap() && doc["figure"].IsDefined()) {
    const YAML::Node named = doc["figure"];
    const std::vector<std::string> names =
        named.IsSequence() ? yaml.StringList(named, "figure")
                           : std::vector<std::string>{yaml.String(named, "figure")};
    for (const std::string& name : names) {
      const auto found = context.figure_files.find(name);
      if (found == context.figure_files.end())
        yaml.Fail(named, "no figure " + name + " in the content");
      figures.push_back(ReadFigure(found->second, name));
    }
    // An empty list gets here; without this it would pass for a source that names no figure.
    if (figures.empty()) yaml.Fail(named, "figure names at least one figure");
  }
  const Anim anim = ReadAnim(file.path, file.stem, figures.empty() ? nullptr : &figures[0]);
  for (const Figure& figure : figures) {
    for (const auto& [name, clip] : anim.clips) {
      for (const engine::ClipCurve& curve : clip.curves) {
        // For a path without '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is
        // the name: "hips/arm_l" gives "arm_l", "hips" stays "hips".
        const std::string joint = curve.path.substr(curve.path.rfind('/') + 1);
        const int mine = figure.JointIndex(joint), first = figures[0].JointIndex(joint);
        // A curve whose last path segment is not a joint of the first figure is not compared.
        if (first < 0) continue;
        bool same = mine >= 0 && figure.JointPath(mine) == figures[0].JointPath(first);
        if (same) {
          // A clip holds values from the first figure's rest: the part of the rest it moves
          // must be the same in every figure that shares it.
          const engine::MeshJoint& a = figure.joints[mine];
          const engine::MeshJoint& b = figures[0].joints[first];
          // The range tests need ClipProperty to list position, rotation and scale in that order,
          // each X to Z. The whole vector is compared though a curve moves one axis: a PositionY
          // curve is refused even when the rests differ only in position.x. Later properties need
          // only the equal path.
          const int p = int(curve.property);
          using P = engine::ClipProperty;
          if (p <= int(P::PositionZ))
            same = a.position == b.position;
          else if (p <= int(P::RotationZ))
            same = a.rotation == b.rotation;
          else if (p <= int(P::ScaleZ))
            same = a.scale == b.scale;
        }
        if (!same) {
          yaml.Fail(doc["figure"], "the clips move " + joint + ", which " + figure.name +
                                       " does not hold as " + figures[0].name + " does");
        }
      }
    }
    CheckKeepApart(figure, anim);
  }
  // clips and clip_lines are read by the same index, so they must stay equally long. The stem
  // prefix lets two files each hold a clip of the same name; controllers and curves below go by
  // their own name alone.
  for (std::size_t i = 0; i < anim.clips.size(); ++i) {
    context.out.Add(engine::AssetType::Clip, anim.ClipAssetName(anim.clips[i].first),
                    ClipJson(anim.clips[i].second), file.path, anim.clip_lines[i]);
  }
  for (std::size_t i = 0; i < anim.controllers.size(); ++i) {
    context.out.Add(engine::AssetType::Controller, anim.controllers[i].first,
                    ControllerJson(anim.controllers[i].second), file.path,
                    anim.controller_lines[i]);
  }
  for (std::size_t i = 0; i < anim.curves.size(); ++i) {
    json keys = json::array();
    // Four numbers per key, without the step flag that ClipJson writes.
    for (const engine::CurveKey& k : anim.curves[i].second.keys) {
      keys.push_back({k.time, k.value, k.in_tangent, k.out_tangent});
    }
    context.out.Add(engine::AssetType::Curve, anim.curves[i].first, {{"keys", keys}}, file.path,
                    anim.curve_lines[i]);
  }
}

}  // namespace pack
