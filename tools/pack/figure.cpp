/*
 * Reads figures, which are joints with rounded solid parts attached, and turns them into meshes
 * and posed matrices. ReadFigure checks the source and expands mirrored joints and parts; the
 * other code relies on what it ensures, such as parents before children and sizes above 0.
 * BuildLod joins the meshes BuildPart makes from Surface points, at the density SegmentsFor picks.
 * Vertices stay in the space of their joint, and JointMatrices gives the matrices that carry them
 * into the figure's space, at rest or under a clip. InsidePart tests against the solid Surface
 * describes, so the two shape formulas must change together.
 */
#include "pack/figure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "pack/yaml_source.h"

namespace pack {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;

// InsidePart divides 2 by the exponents, so they must stay above 0; at 0.05 the powers there reach
// 40.
constexpr float kMinRound = 0.05f;
// Surface raises to 2 - e for the normals; above 2 that power turns negative and blows up where a
// sine or cosine is 0.
constexpr float kMaxRound = 2.0f;

// pow gives NaN for a negative base with a fractional exponent, so the magnitude is raised and the
// sign put back: -0.25 to the power 0.5 gives -0.5.
float SignedPow(float v, float e) { return std::copysign(std::pow(std::abs(v), e), v); }

// "arm_l" -> "arm_r"; empty when the name has no left side.
std::string MirrorName(const std::string& name) {
  if (name.size() > 2 && name.compare(name.size() - 2, 2, "_l") == 0) {
    return name.substr(0, name.size() - 2) + "_r";
  }
  return {};
}

// Reflection in the plane x = 0 keeps a turn about x and reverses turns about y and z: (10, 20,
// 30) becomes (10, -20, -30).
Vec3 MirrorRotation(Vec3 r) { return {r.x, -r.y, -r.z}; }

Mat4 Trs(Vec3 position, Vec3 rotation, Vec3 scale) {
  return glm::translate(Mat4(1), position) * glm::mat4_cast(engine::QuatFromEuler(rotation)) *
         glm::scale(Mat4(1), scale);
}

struct ShapePoint {
  Vec3 position;
  Vec3 normal;
};

// The surface point at angle u around y and v from the equator (radians).
ShapePoint Surface(const FigurePart& part, float u, float v) {
  // round.x shapes the profile along y, round.y the outline around it; with both at 1 the
  // untapered solid is an ellipsoid.
  const float e1 = part.round.x, e2 = part.round.y;
  const float cv = std::cos(v), sv = std::sin(v), cu = std::cos(u), su = std::sin(u);
  const Vec3 s = part.size;
  Vec3 p{s.x * SignedPow(cv, e1) * SignedPow(cu, e2), s.y * SignedPow(sv, e1),
         s.z * SignedPow(cv, e1) * SignedPow(su, e2)};
  Vec3 n{SignedPow(cv, 2 - e1) * SignedPow(cu, 2 - e2) / s.x, SignedPow(sv, 2 - e1) / s.y,
         SignedPow(cv, 2 - e1) * SignedPow(su, 2 - e2) / s.z};
  // The taper scales x and z by k(y); normals follow through the cofactor of its Jacobian,
  // which stays finite where k reaches 0 at a cone's tip.
  const float k = 1 - part.taper * (p.y / s.y + 1) / 2;
  // dk is the slope of k along y, and c0, c1 and c2 are the columns of the Jacobian. c1 needs p.x
  // and p.z as they were before the taper, so they are scaled only after the normal is worked out.
  const float dk = -part.taper / (2 * s.y);
  const Vec3 c0{k, 0, 0}, c1{p.x * dk, 1, p.z * dk}, c2{0, 0, k};
  Vec3 tn = n.x * glm::cross(c1, c2) + n.y * glm::cross(c2, c0) + n.z * glm::cross(c0, c1);
  p.x *= k;
  p.z *= k;
  const float len = glm::length(tn);
  // Where the transformed normal shrinks to nothing it points straight up or down, by the sign of
  // y, rather than being divided by 0.
  tn = len > 1e-8f ? tn / len : Vec3(0, p.y >= 0 ? 1 : -1, 0);
  return {p, tn};
}

}  // namespace

int Figure::JointIndex(const std::string& n) const {
  for (std::size_t i = 0; i < joints.size(); ++i) {
    if (joints[i].name == n) return int(i);
  }
  return -1;
}

int Figure::PartIndex(const std::string& n) const {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].name == n) return int(i);
  }
  return -1;
}

std::string Figure::JointPath(int joint) const {
  std::string path = joints[joint].name;
  for (int p = joints[joint].parent; p >= 0; p = joints[p].parent)
    path = joints[p].name + "/" + path;
  return path;
}

// Red goes in the lowest byte and alpha in the highest: (1, 0.5, 0, 1) gives 0xFF0080FF, with
// 127.5 rounded to 128.
std::uint32_t PackColor(engine::Color c) {
  auto byte = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

Figure ReadFigure(const std::string& path, const std::string& name) {
  const YAML::Node doc = LoadYamlFile(path);
  const YamlReader yaml(path);
  yaml.RequireMap(doc, "a figure");
  yaml.OnlyKeys(doc, {"note", "detail", "joints", "parts", "keep_apart"});
  Figure figure;
  figure.name = name;
  figure.file = path;
  if (const YAML::Node detail = doc["detail"]; detail.IsDefined()) {
    yaml.RequireMap(detail, "detail");
    yaml.OnlyKeys(detail, {"fine", "coarse"});
    figure.fine_segments = yaml.Int(detail, "fine", figure.fine_segments);
    figure.coarse_segments = yaml.Int(detail, "coarse", figure.coarse_segments);
    if (figure.fine_segments < 4 || figure.coarse_segments < 4 || figure.fine_segments > 64) {
      yaml.Fail(detail, "detail takes 4 to 64 segments");
    }
  }

  const YAML::Node joints = doc["joints"];
  yaml.RequireList(joints, "joints");
  auto add_joint = [&](engine::MeshJoint joint, const YAML::Node& at) {
    if (joint.name.empty() || joint.name.find('/') != std::string::npos) {
      yaml.Fail(at, "a joint needs a name without '/'");
    }
    if (figure.JointIndex(joint.name) >= 0) yaml.Fail(at, "a second joint " + joint.name);
    figure.joints.push_back(std::move(joint));
  };
  for (const auto& j : joints) {
    yaml.RequireMap(j, "a joint");
    yaml.OnlyKeys(j, {"name", "parent", "position", "rotation", "scale", "mirror"});
    engine::MeshJoint joint;
    joint.name = yaml.String(j["name"], "name");
    const std::string parent = yaml.String(j, "parent", "");
    if (!parent.empty()) {
      // Only joints read so far are found, so a parent has a lower index than its child.
      // JointMatrices needs that order, and it rules out cycles.
      joint.parent = figure.JointIndex(parent);
      if (joint.parent < 0) yaml.Fail(j["parent"], "no joint " + parent + " above this one");
    }
    joint.position = yaml.Vec3(j, "position", Vec3(0));
    joint.rotation = yaml.Vec3(j, "rotation", Vec3(0));
    joint.scale = yaml.Vec3(j, "scale", Vec3(1));
    const bool mirror = yaml.Bool(j, "mirror", false);
    engine::MeshJoint twin = joint;
    add_joint(std::move(joint), j);
    if (!mirror) continue;
    twin.name = MirrorName(twin.name);
    if (twin.name.empty()) yaml.Fail(j, "a mirrored joint's name ends in _l");
    if (twin.parent >= 0) {
      // The twin hangs on the mirrored parent if that exists already: hand_l under arm_l gives
      // hand_r under arm_r. For a parent such as spine MirrorName is empty, nothing is found and
      // both sides share the parent.
      const int other = figure.JointIndex(MirrorName(figure.joints[twin.parent].name));
      if (other >= 0) twin.parent = other;
    }
    twin.position.x = -twin.position.x;
    twin.rotation = MirrorRotation(twin.rotation);
    add_joint(std::move(twin), j);
  }
  if (figure.joints.empty()) yaml.Fail(joints, "a figure needs a joint");

  const YAML::Node parts = doc["parts"];
  yaml.RequireList(parts, "parts");
  for (const auto& p : parts) {
    yaml.RequireMap(p, "a part");
    yaml.OnlyKeys(p, {"name", "joint", "color", "size", "round", "taper", "position", "rotation",
                      "coarse", "mirror"});
    FigurePart part;
    part.line = LineOf(p);
    part.name = yaml.String(p, "name", "");
    const std::string joint = yaml.String(p["joint"], "joint");
    part.joint = figure.JointIndex(joint);
    if (part.joint < 0) yaml.Fail(p["joint"], "no joint " + joint);
    part.color = yaml.Color(p["color"], "color");
    part.size = yaml.Vec3(p["size"], "size");
    // Surface and InsidePart divide by these sizes.
    if (part.size.x <= 0 || part.size.y <= 0 || part.size.z <= 0) {
      yaml.Fail(p["size"], "half-sizes must be above 0");
    }
    if (p["round"].IsDefined()) part.round = yaml.Vec2(p["round"], "round");
    if (part.round.x < kMinRound || part.round.y < kMinRound || part.round.x > kMaxRound ||
        part.round.y > kMaxRound) {
      yaml.Fail(p["round"], "roundness exponents lie between 0.05 (square) and 2 (pinched)");
    }
    part.taper = yaml.Float(p, "taper", 0);
    // The width at the top is 1 - taper times that at the bottom: 1 closes to a tip, 0.5 halves
    // it, -4 makes it five times as wide. Above 1 it would turn negative.
    if (part.taper > 1 || part.taper < -4) yaml.Fail(p["taper"], "taper lies between -4 and 1");
    part.position = yaml.Vec3(p, "position", Vec3(0));
    part.rotation = yaml.Vec3(p, "rotation", Vec3(0));
    part.coarse = yaml.Bool(p, "coarse", true);
    if (!part.name.empty() && figure.PartIndex(part.name) >= 0) {
      yaml.Fail(p, "a second part " + part.name);
    }
    const bool mirror = yaml.Bool(p, "mirror", false);
    FigurePart twin = part;
    figure.parts.push_back(std::move(part));
    if (!mirror) continue;
    if (!twin.name.empty()) {
      twin.name = MirrorName(twin.name);
      if (twin.name.empty()) yaml.Fail(p, "a mirrored part's name ends in _l");
    }
    // On the mirrored joint, or mirrored across the same joint when it has no twin.
    const int other = figure.JointIndex(MirrorName(figure.joints[twin.joint].name));
    if (other >= 0) twin.joint = other;
    twin.position.x = -twin.position.x;
    twin.rotation = MirrorRotation(twin.rotation);
    figure.parts.push_back(std::move(twin));
  }

  if (const YAML::Node apart = doc["keep_apart"]; apart.IsDefined()) {
    yaml.RequireList(apart, "keep_apart");
    figure.keep_apart_line = LineOf(apart);
    for (const auto& pair : apart) {
      const auto names = yaml.StringList(pair, "a pair of parts");
      if (names.size() != 2) yaml.Fail(pair, "keep_apart takes pairs of part names");
      const int a = figure.PartIndex(names[0]), b = figure.PartIndex(names[1]);
      if (a < 0 || b < 0) yaml.Fail(pair, "no part " + (a < 0 ? names[0] : names[1]));
      figure.keep_apart.push_back({a, b});
    }
  }
  return figure;
}

// There is no scale here, so BuildPart can turn normals with the upper 3x3 alone; Surface has
// already applied the size.
Mat4 PartMatrix(const FigurePart& part) { return Trs(part.position, part.rotation, Vec3(1)); }

// p is in the part's own space, before PartMatrix. The taper is undone first: with half-sizes 1
// and taper 1, k is 0.5 at y = 0, so x = 0.4 is tested as 0.8. With both exponents at 1, f is then
// 0.64 and the point is inside. A point exactly on the surface counts as outside.
bool InsidePart(const FigurePart& part, Vec3 p) {
  const Vec3 s = part.size;
  if (std::abs(p.y) > s.y) return false;
  const float k = 1 - part.taper * (p.y / s.y + 1) / 2;
  // Next to the tip hardly any width is left, and dividing by k would blow up.
  if (k <= 1e-4f) return false;
  const float x = std::abs(p.x / k / s.x), y = std::abs(p.y / s.y), z = std::abs(p.z / k / s.z);
  const float e1 = part.round.x, e2 = part.round.y;
  const float f =
      std::pow(std::pow(x, 2 / e2) + std::pow(z, 2 / e2), e2 / e1) + std::pow(y, 2 / e1);
  return f < 1;
}

int SegmentsFor(const Figure& figure, int part, bool coarse) {
  float largest = 0;
  for (const FigurePart& p : figure.parts) {
    largest = std::max({largest, p.size.x, p.size.y, p.size.z});
  }
  const Vec3 s = figure.parts[part].size;
  // The square root keeps small parts from losing too much detail: with most = 16, a part a
  // quarter as large as the largest gets 16 * 0.5 = 8.
  const float scale = std::sqrt(std::max({s.x, s.y, s.z}) / largest);
  const int most = coarse ? figure.coarse_segments : figure.fine_segments;
  const int n = int(std::lround(most * scale / 2)) * 2;
  return std::clamp(n, coarse ? 4 : 6, most);
}

// Vertices run bottom pole, rings from low to high, top pole. With around = 8 there are 4 bands,
// hence 3 rings and 1 + 3 * 8 + 1 = 26 vertices, the top at index 25.
engine::MeshLod BuildPart(const Figure& figure, int index, int around) {
  const FigurePart& part = figure.parts[index];
  const int rings = std::max(2, around / 2);
  const Mat4 place = PartMatrix(part);
  const glm::mat3 turn(place);
  const std::uint32_t color = PackColor(part.color);
  engine::MeshLod lod;
  auto add = [&](float u, float v) {
    const ShapePoint sp = Surface(part, u, v);
    lod.vertices.push_back({Vec3(place * engine::Vec4(sp.position, 1)),
                            glm::normalize(turn * sp.normal), color, std::uint32_t(part.joint)});
  };
  const float pi = engine::kPi;
  add(0, -pi / 2);  // bottom pole
  for (int r = 1; r < rings; ++r) {
    const float v = -pi / 2 + pi * float(r) / float(rings);
    for (int a = 0; a < around; ++a) add(2 * pi * float(a) / float(around), v);
  }
  add(0, pi / 2);  // top pole
  const std::uint32_t top = std::uint32_t(lod.vertices.size() - 1);
  // r counts from 1, past the pole at index 0, and a wraps so that the last column joins the
  // first: with 8 around, ring(2, 8) is 9, the same as ring(2, 0).
  auto ring = [&](int r, int a) { return std::uint32_t(1 + (r - 1) * around + (a % around)); };
  auto tri = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& va = lod.vertices[a];
    const auto& vb = lod.vertices[b];
    const auto& vc = lod.vertices[c];
    const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::length(face) < 1e-12f) return;  // collapsed at a cone's tip
    // Wound so that cross(b - a, c - a) points outward.
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    lod.indices.insert(lod.indices.end(), {a, b, c});
  };
  for (int a = 0; a < around; ++a) {
    tri(0, ring(1, a), ring(1, a + 1));
    tri(top, ring(rings - 1, a + 1), ring(rings - 1, a));
    for (int r = 1; r + 1 < rings; ++r) {
      tri(ring(r, a), ring(r + 1, a), ring(r + 1, a + 1));
      tri(ring(r, a), ring(r + 1, a + 1), ring(r, a + 1));
    }
  }
  return lod;
}

engine::MeshLod BuildLod(const Figure& figure, bool coarse) {
  engine::MeshLod lod;
  for (std::size_t i = 0; i < figure.parts.size(); ++i) {
    if (coarse && !figure.parts[i].coarse) continue;
    const engine::MeshLod part = BuildPart(figure, int(i), SegmentsFor(figure, int(i), coarse));
    // Each part numbers its vertices from 0, so its indices move up by the count already in the
    // lod.
    const auto base = std::uint32_t(lod.vertices.size());
    lod.vertices.insert(lod.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (std::uint32_t index : part.indices) lod.indices.push_back(base + index);
  }
  return lod;
}

// Keys must be in time order. Outside their range the nearest end value holds, and a curve without
// keys gives 0.
float EvaluateClipCurve(const engine::ClipCurve& curve, float time) {
  const auto& keys = curve.keys;
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  std::size_t i = 1;
  while (keys[i].time < time) ++i;
  const engine::ClipKey& a = keys[i - 1];
  const engine::ClipKey& b = keys[i];
  if (a.step) return a.value;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span, s2 = s * s, s3 = s2 * s;
  // Cubic Hermite blend. Tangents are slopes per unit of time, so span scales them to the segment.
  // From 0 to 10 over a span of 1 with flat tangents, s = 0.25 gives 0.15625 * 10 = 1.5625.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.out_tangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.in_tangent;
}

// Without a clip this is the rest pose. Curve values replace the rest values rather than adding to
// them, and paths the figure lacks are passed over.
std::vector<Mat4> JointMatrices(const Figure& figure, const engine::ClipData* clip, float time) {
  std::vector<engine::MeshJoint> pose = figure.joints;
  if (clip) {
    std::map<std::string, int> by_path;
    for (std::size_t j = 0; j < pose.size(); ++j) by_path[figure.JointPath(int(j))] = int(j);
    for (const engine::ClipCurve& curve : clip->curves) {
      const auto it = by_path.find(curve.path);
      if (it == by_path.end()) continue;
      const float v = EvaluateClipCurve(curve, time);
      engine::MeshJoint& j = pose[it->second];
      using P = engine::ClipProperty;
      switch (curve.property) {
        case P::PositionX:
          j.position.x = v;
          break;
        case P::PositionY:
          j.position.y = v;
          break;
        case P::PositionZ:
          j.position.z = v;
          break;
        case P::RotationX:
          j.rotation.x = v;
          break;
        case P::RotationY:
          j.rotation.y = v;
          break;
        case P::RotationZ:
          j.rotation.z = v;
          break;
        case P::ScaleX:
          j.scale.x = v;
          break;
        case P::ScaleY:
          j.scale.y = v;
          break;
        case P::ScaleZ:
          j.scale.z = v;
          break;
        default:
          break;
      }
    }
  }
  std::vector<Mat4> world(pose.size());
  for (std::size_t j = 0; j < pose.size(); ++j) {
    const Mat4 local = Trs(pose[j].position, pose[j].rotation, pose[j].scale);
    // The parent's matrix must be finished by now, which the parent-first order of the joints
    // ensures.
    world[j] = pose[j].parent >= 0 ? world[pose[j].parent] * local : local;
  }
  return world;
}

}  // namespace pack
