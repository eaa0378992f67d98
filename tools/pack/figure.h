#pragma once
// Figures: coloured parts hung on named joints. Every part is one shape, a superellipsoid with a
// taper, which gives balls, rounded boxes, cylinders and cones. A figure bakes into one mesh with
// a joint index per vertex, fine for the board and dialogs and coarse for the island.
#include <string>
#include <vector>

#include "engine/scene/asset_data.h"

namespace pack {

struct FigurePart {
  std::string name;
  int joint = 0;
  engine::Color color{1};
  engine::Vec3 size{0.1f};   // half-size per axis
  engine::Vec2 round{1, 1};  // exponents: along y, around y; 1 round, toward 0 square
  float taper = 0;           // 1 shrinks to a point toward +y
  engine::Vec3 position{0};  // in the joint's space
  engine::Vec3 rotation{0};  // Euler degrees
  bool coarse = true;        // kept in the coarse mesh
  int line = 0;
};

struct Figure {
  std::string name;
  std::string file;
  std::vector<engine::MeshJoint> joints;
  std::vector<FigurePart> parts;
  int fine_segments = 20;  // around the largest part; smaller parts get fewer
  int coarse_segments = 8;
  // Pairs of parts that no pose of the figure's clips may bring into each other.
  std::vector<std::pair<int, int>> keep_apart;
  int keep_apart_line = 0;

  int JointIndex(const std::string& name) const;
  int PartIndex(const std::string& name) const;
  // "hips/body/head": the joint's path below the figure's node.
  std::string JointPath(int joint) const;
};

// Reads a .figure.yaml; a SourceError for anything that does not make a figure.
Figure ReadFigure(const std::string& path, const std::string& name);

// Vertices in the space of their joint at rest.
engine::MeshLod BuildLod(const Figure& figure, bool coarse);
// Only one part, in the space of its joint.
engine::MeshLod BuildPart(const Figure& figure, int part, int segments);
int SegmentsFor(const Figure& figure, int part, bool coarse);

// Model-space matrix of every joint, at rest or posed by a clip at a time.
std::vector<engine::Mat4> JointMatrices(const Figure& figure,
                                        const engine::ClipData* clip = nullptr, float time = 0);
float EvaluateClipCurve(const engine::ClipCurve& curve, float time);

engine::Mat4 PartMatrix(const FigurePart& part);
// Whether a point in the part's own space lies inside its shape.
bool InsidePart(const FigurePart& part, engine::Vec3 local);

std::uint32_t PackColor(engine::Color color);

}  // namespace pack
