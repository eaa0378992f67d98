// Anim sources become Clip, Controller and Curve assets.
#include <optional>

#include "pack/anim.h"
#include "pack/pack_context.h"
#include "pack/yaml_source.h"

namespace pack {

namespace {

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

void PackAnim(PackContext& context, const SourceFile& file) {
  // The figure is read first when the source names one, so that joints can be named plainly.
  const YAML::Node doc = LoadYamlFile(file.path);
  std::optional<Figure> figure;
  if (doc.IsMap() && doc["figure"].IsDefined()) {
    const std::string name = YamlReader(file.path).String(doc["figure"], "figure");
    const auto found = context.figure_files.find(name);
    if (found == context.figure_files.end()) {
      YamlReader(file.path).Fail(doc["figure"], "no figure " + name + " in the content");
    }
    figure = ReadFigure(found->second, name);
  }
  const Anim anim = ReadAnim(file.path, file.stem, figure ? &*figure : nullptr);
  if (figure) CheckKeepApart(*figure, anim);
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
    for (const engine::CurveKey& k : anim.curves[i].second.keys) {
      keys.push_back({k.time, k.value, k.in_tangent, k.out_tangent});
    }
    context.out.Add(engine::AssetType::Curve, anim.curves[i].first, {{"keys", keys}}, file.path,
                    anim.curve_lines[i]);
  }
}

}  // namespace pack
