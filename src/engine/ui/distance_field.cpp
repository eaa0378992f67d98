#include "engine/ui/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kFar = 1e20f;  // "no such pixel", finite so that sums stay numbers

// Squared distance transform of one row or column (Felzenszwalb and Huttenlocher): d[q] =
// min over p of (q - p)^2 + f[p].
void Transform1d(const float* f, int n, float* d, int* v, float* z) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  auto meet = [f](int q, int p) {
    return ((f[q] + float(q) * q) - (f[p] + float(p) * p)) / (2.0f * float(q - p));
  };
  int k = 0;
  v[0] = 0;
  z[0] = -kInfinity;
  z[1] = kInfinity;
  for (int q = 1; q < n; ++q) {
    float s = meet(q, v[k]);
    while (s <= z[k]) s = meet(q, v[--k]);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kInfinity;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const float dq = float(q - v[k]);
    d[q] = dq * dq + f[v[k]];
  }
}

// Squared distance from each pixel to the nearest pixel where `target` holds.
std::vector<float> SquaredDistances(const std::vector<std::uint8_t>& target, int width,
                                    int height) {
  std::vector<float> grid(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < grid.size(); ++i) grid[i] = target[i] ? 0.0f : kFar;
  const int longest = std::max(width, height);
  std::vector<float> f(longest), d(longest), z(longest + 1);
  std::vector<int> v(longest);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) f[y] = grid[static_cast<std::size_t>(y) * width + x];
    Transform1d(f.data(), height, d.data(), v.data(), z.data());
    for (int y = 0; y < height; ++y) grid[static_cast<std::size_t>(y) * width + x] = d[y];
  }
  for (int y = 0; y < height; ++y) {
    float* row = &grid[static_cast<std::size_t>(y) * width];
    std::copy(row, row + width, f.begin());
    Transform1d(f.data(), width, d.data(), v.data(), z.data());
    std::copy(d.begin(), d.begin() + width, row);
  }
  return grid;
}

}  // namespace

std::vector<std::uint8_t> DownsampledDistanceField(const std::vector<std::uint8_t>& fine, int width,
                                                   int height, int factor, float spread) {
  const std::size_t count = static_cast<std::size_t>(width) * height;
  std::vector<std::uint8_t> inside(count), outside(count);
  for (std::size_t i = 0; i < count; ++i) {
    inside[i] = fine[i] >= 128;
    outside[i] = !inside[i];
  }
  const std::vector<float> to_inside = SquaredDistances(inside, width, height);
  const std::vector<float> to_outside = SquaredDistances(outside, width, height);
  // Signed distance of one fine pixel's centre, in fine pixels; the outline runs half a pixel
  // from the centres on either side of it.
  auto signed_at = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * width + x;
    return inside[i] ? std::sqrt(to_outside[i]) - 0.5f : 0.5f - std::sqrt(to_inside[i]);
  };
  const int cw = width / factor, ch = height / factor;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(cw) * ch);
  const int mid = factor / 2;  // the fine pixels around a coarse pixel's centre
  for (int y = 0; y < ch; ++y) {
    for (int x = 0; x < cw; ++x) {
      const int fx = x * factor + mid, fy = y * factor + mid;
      float d;
      if (factor % 2 == 0) {
        d = (signed_at(fx - 1, fy - 1) + signed_at(fx, fy - 1) + signed_at(fx - 1, fy) +
             signed_at(fx, fy)) /
            4;
      } else {
        d = signed_at(fx, fy);
      }
      d /= static_cast<float>(factor);
      const float value = 127.5f + d * 255.0f / (2 * spread);
      out[static_cast<std::size_t>(y) * cw + x] =
          static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
    }
  }
  return out;
}

}  // namespace engine
