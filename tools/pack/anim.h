#pragma once
// Animation sources: keyframed clips, the animator controllers that play them, and curves.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/asset_data.h"
#include "pack/figure.h"

namespace pack {

struct Anim {
  std::string name;  // the file's stem; clip assets are named "<stem>.<clip>"
  std::string file;
  std::vector<std::pair<std::string, engine::ClipData>> clips;  // by clip name
  std::vector<int> clip_lines;
  std::vector<std::pair<std::string, engine::ControllerData>> controllers;
  std::vector<int> controller_lines;
  std::vector<std::pair<std::string, engine::CurveData>> curves;
  std::vector<int> curve_lines;

  std::string ClipAssetName(const std::string& clip) const { return name + "." + clip; }
  const engine::ClipData* FindClip(const std::string& clip) const;
};

// Reads a .anim.yaml. Joint names become paths through `figure` when the source names one.
Anim ReadAnim(const std::string& path, const std::string& name, const Figure* figure);

// Fails at the anim's line when a pose of any clip pushes one of the figure's keep-apart parts
// into the other.
void CheckKeepApart(const Figure& figure, const Anim& anim);

}  // namespace pack
