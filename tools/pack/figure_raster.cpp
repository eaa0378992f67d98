/*
 * Renders a figure's fine mesh into an RGBA image in software. DrawFigure brings each vertex into
 * view space through its joint's pose, colours it with LightVertex or with a flat silhouette fill,
 * fits the result into the image by its bounds and rasterises the triangles against a depth buffer
 * at three times the output size. If an outline is asked for, a distance transform grows it around
 * the covered samples. A last pass averages each block of samples into one pixel with straight
 * alpha.
 */
#include "pack/figure_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pack {
namespace {

using engine::Vec3;
using engine::Vec4;

// Samples per pixel along each axis, so 9 in all: with 4 of them covered, a pixel gets alpha 4 / 9
// * 255, rounded to 113.
constexpr int kSupersample = 3;
const Vec3 kShade{0.52f, 0.50f, 0.68f};
const Vec3 kLight{1.08f, 1.03f, 0.94f};
constexpr float kRim = 0.16f;

struct ScreenVertex {
  float x, y, z;
  Vec3 color;
};

// One dimension of the squared Euclidean distance transform (Felzenszwalb and Huttenlocher).
void Distance1D(const double* f, double* d, int n, std::vector<int>& v, std::vector<double>& z) {
  // v holds the roots of the parabolas on the lower envelope and z the borders between them:
  // parabola k is lowest from z[k] to z[k + 1]. That is why z needs one entry more than v.
  const double inf = std::numeric_limits<double>::infinity();
  int k = 0;
  v[0] = 0;
  z[0] = -inf;
  z[1] = inf;
  // Where the parabolas rooted at q and p meet. For roots 0 and 3, both with f = 0, it is 9 / 6 =
  // 1.5, so cells 0 and 1 go to the first and 2 and 3 to the second.
  auto cross = [&](int q, int p) {
    return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
  };
  for (int q = 1; q < n; ++q) {
    double s = cross(q, v[k]);
    // A parabola that would start at or after the crossing is hidden and dropped. z[0] is minus
    // infinity, so a finite s stops the loop before k goes below 0.
    while (s <= z[k]) {
      --k;
      s = cross(q, v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = inf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = double(q - v[k]) * (q - v[k]) + f[v[k]];
  }
}

// Squared distance of every pixel to the nearest covered one.
std::vector<double> DistanceField(const std::vector<float>& coverage, int w, int h) {
  // It has to be finite: infinity minus infinity in cross would give NaN.
  constexpr double kFar = 1e12;  // beyond any distance inside an image
  std::vector<double> field(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) field[i] = coverage[i] > 0.5f ? 0 : kFar;
  const int n = std::max(w, h);
  std::vector<double> f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  // Columns first, then rows over their results. Squared distances add up per axis, so two
  // one-dimensional passes are enough.
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[y] = field[std::size_t(y) * w + x];
    Distance1D(f.data(), d.data(), h, v, z);
    for (int y = 0; y < h; ++y) field[std::size_t(y) * w + x] = d[y];
  }
  for (int y = 0; y < h; ++y) {
    std::copy(field.begin() + std::size_t(y) * w, field.begin() + std::size_t(y + 1) * w,
              f.begin());
    Distance1D(f.data(), d.data(), w, v, z);
    std::copy(d.begin(), d.begin() + w, field.begin() + std::size_t(y) * w);
  }
  return field;
}

}  // namespace

Vec3 LightVertex(Vec3 base, Vec3 n) {
  const Vec3 to_light = glm::normalize(Vec3(-0.45f, 0.75f, -0.5f));
  // Moves the cosine from -1..1 to 0..1, so a surface side-on to the light still gets 0.5, and the
  // smoothstep below keeps it at 0.5.
  const float wrap = std::clamp(glm::dot(n, to_light) * 0.5f + 0.5f, 0.0f, 1.0f);
  const float lit = wrap * wrap * (3 - 2 * wrap);
  // A normal that points at the camera has negative z. The rim is 0 there and reaches kRim for
  // normals side-on or turned away.
  const float facing = std::clamp(-n.z, 0.0f, 1.0f);
  const float rim = kRim * std::pow(1 - facing, 3.0f);
  return glm::clamp(base * glm::mix(kShade, kLight, lit) + Vec3(rim), Vec3(0), Vec3(1));
}

Image DrawFigure(const Figure& figure, const std::vector<engine::Mat4>& pose,
                 const PortraitView& view) {
  const engine::MeshLod lod = BuildLod(figure, false);
  // Turn the figure so that its front (+z) faces a camera that looks along +z.
  const engine::Mat4 turn = glm::mat4_cast(engine::QuatFromEuler({view.pitch, 180 + view.yaw, 0}));
  std::vector<ScreenVertex> points;
  points.reserve(lod.vertices.size());
  Vec3 low(1e9f), high(-1e9f);
  for (const engine::MeshVertex& v : lod.vertices) {
    const engine::Mat4 m = turn * pose[v.joint];
    const Vec3 p(m * Vec4(v.position, 1));
    // The inverse transpose keeps normals upright on their surface when a joint is scaled
    // unevenly.
    const Vec3 n = glm::normalize(glm::mat3(glm::transpose(glm::inverse(m))) * v.normal);
    const Vec3 base(float(v.color & 255) / 255, float((v.color >> 8) & 255) / 255,
                    float((v.color >> 16) & 255) / 255);
    points.push_back({p.x, p.y, p.z, view.silhouette ? Vec3(view.fill) : LightVertex(base, n)});
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  const int w = view.width * kSupersample, h = view.height * kSupersample;
  // The outline is added to the margin so that it still fits once grown. At 256 x 256 with a
  // margin of 0.04 and no outline, the pad is 30.72 of 768 samples.
  const float pad = view.margin * float(std::min(w, h)) + view.outline * kSupersample;
  const float scale = std::min((w - 2 * pad) / std::max(1e-6f, high.x - low.x),
                               (h - 2 * pad) / std::max(1e-6f, high.y - low.y));
  const float cx = (low.x + high.x) / 2, cy = (low.y + high.y) / 2;
  for (ScreenVertex& p : points) {
    p.x = w / 2.0f + (p.x - cx) * scale;
    p.y = h / 2.0f - (p.y - cy) * scale;  // image rows run down
  }

  std::vector<float> depth(std::size_t(w) * h, std::numeric_limits<float>::infinity());
  std::vector<Vec3> color(std::size_t(w) * h, Vec3(0));
  std::vector<float> coverage(std::size_t(w) * h, 0);
  for (std::size_t t = 0; t + 2 < lod.indices.size(); t += 3) {
    const ScreenVertex& a = points[lod.indices[t]];
    const ScreenVertex& b = points[lod.indices[t + 1]];
    const ScreenVertex& c = points[lod.indices[t + 2]];
    // Twice the signed area, and the divisor of the weights below. Dividing by it makes inside
    // weights positive for either winding, so both sides of a triangle are drawn and depth
    // decides.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-9f) continue;
    const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(w - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(h - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
        const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
        const float wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const float z = wa * a.z + wb * b.z + wc * c.z;
        const std::size_t i = std::size_t(y) * w + x;
        if (z >= depth[i]) continue;
        depth[i] = z;
        color[i] = wa * a.color + wb * b.color + wc * c.color;
        coverage[i] = 1;
      }
    }
  }
  if (view.outline > 0) {
    const std::vector<double> field = DistanceField(coverage, w, h);
    const float reach = view.outline * kSupersample;
    for (std::size_t i = 0; i < field.size(); ++i) {
      // The field was measured before any outline was drawn, so the outline cannot grow from
      // itself. Both sides are squared, which saves the root.
      if (coverage[i] > 0 || field[i] > reach * reach) continue;
      color[i] = Vec3(view.outline_color);
      coverage[i] = 1;
    }
  }
  Image out(view.width, view.height);
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) {
      Vec3 sum(0);
      float alpha = 0;
      for (int sy = 0; sy < kSupersample; ++sy) {
        for (int sx = 0; sx < kSupersample; ++sx) {
          const std::size_t i = std::size_t(y * kSupersample + sy) * w + x * kSupersample + sx;
          sum += color[i] * coverage[i];
          alpha += coverage[i];
        }
      }
      std::uint8_t* p = out.At(x, y);
      if (alpha > 0) {
        // Dividing by the covered samples, not by 9, keeps edges from darkening: 3 red samples
        // give full red with alpha 85.
        const Vec3 c = sum / alpha;
        for (int k = 0; k < 3; ++k)
          p[k] = std::uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
      }
      p[3] = std::uint8_t(std::lround(alpha / (kSupersample * kSupersample) * 255));
    }
  }
  return out;
}

}  // namespace pack
