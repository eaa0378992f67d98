#include "desktop/pcm_convert.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// One output channel from an input frame: copied, duplicated from mono, or mixed down.
float ChannelSample(const std::int16_t* frame, int in_channels, int out_channels, int channel) {
  if (in_channels == out_channels) return frame[channel];
  if (out_channels == 1) {
    float sum = 0;
    for (int c = 0; c < in_channels; ++c) sum += frame[c];
    return sum / float(in_channels);
  }
  return frame[channel % in_channels];
}

}  // namespace

std::vector<std::int16_t> ConvertPcm(std::span<const std::int16_t> pcm, PcmFormat from,
                                     PcmFormat to, double speed) {
  std::vector<std::int16_t> out;
  if (from.channels <= 0 || to.channels <= 0 || from.rate <= 0 || to.rate <= 0 || speed <= 0) {
    return out;
  }
  const std::size_t in_frames = pcm.size() / std::size_t(from.channels);
  if (in_frames == 0) return out;
  if (from == to && speed == 1.0) return {pcm.begin(), pcm.begin() + in_frames * from.channels};

  // Input frames advanced per output frame.
  const double step = from.rate * speed / to.rate;
  const auto out_frames = std::size_t(std::floor(double(in_frames - 1) / step)) + 1;
  out.resize(out_frames * std::size_t(to.channels));
  for (std::size_t i = 0; i < out_frames; ++i) {
    const double at = double(i) * step;
    const std::size_t a = std::min(std::size_t(at), in_frames - 1);
    const std::size_t b = std::min(a + 1, in_frames - 1);
    const float t = float(at - double(a));
    const std::int16_t* fa = pcm.data() + a * std::size_t(from.channels);
    const std::int16_t* fb = pcm.data() + b * std::size_t(from.channels);
    for (int c = 0; c < to.channels; ++c) {
      const float va = ChannelSample(fa, from.channels, to.channels, c);
      const float vb = ChannelSample(fb, from.channels, to.channels, c);
      const float v = std::round(va + (vb - va) * t);
      out[i * std::size_t(to.channels) + std::size_t(c)] =
          std::int16_t(std::clamp(v, -32768.0f, 32767.0f));
    }
  }
  return out;
}

std::vector<std::int16_t> StartPcmAt(std::span<const std::int16_t> pcm, int channels,
                                     std::size_t frames, bool loop) {
  if (channels <= 0) return {};
  const std::size_t total = pcm.size() / std::size_t(channels);
  if (total == 0) return {};
  if (loop) frames %= total;
  if (frames >= total) return {};
  const auto split = pcm.begin() + std::ptrdiff_t(frames * std::size_t(channels));
  const auto end = pcm.begin() + std::ptrdiff_t(total * std::size_t(channels));
  std::vector<std::int16_t> out(split, end);
  if (loop) out.insert(out.end(), pcm.begin(), split);
  return out;
}

}  // namespace desktop
