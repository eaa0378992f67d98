/*
 * Resamples interleaved int16 sound by stepping through the input at a fractional position and
 * blending the two frames around it. ConvertPcm does this for a whole sound at once, PcmStream
 * frame by frame as it is asked, and both share ConvertFrame and ConvertedFrames, so their samples
 * agree at normal speed. StartPcmAt only cuts or turns samples that are already converted.
 */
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
  // The modulo gives mono's one sample to each output channel, and wraps round when the output has
  // more channels than the input.
  return frame[channel % in_channels];
}

// Output frames of `in_frames` input frames read `step` input frames per output frame.
std::size_t ConvertedFrames(std::size_t in_frames, double step) {
  // The last position read must not pass the last input frame: 5 frames at step 0.5 give 4 / 0.5 +
  // 1 = 9, at step 2 they give 3 (frames 0, 2 and 4).
  return in_frames == 0 ? 0 : std::size_t(std::floor(double(in_frames - 1) / step)) + 1;
}

// Output frame i, read linearly between the two input frames about it.
void ConvertFrame(std::span<const std::int16_t> pcm, PcmFormat from, PcmFormat to, double step,
                  std::size_t i, std::int16_t* out) {
  // Needs at least one input frame, or in_frames - 1 wraps round; callers make sure of it through
  // a zero frame count.
  const std::size_t in_frames = pcm.size() / std::size_t(from.channels);
  const double at = double(i) * step;
  const std::size_t a = std::min(std::size_t(at), in_frames - 1);
  // At the last frame there is no next one, so it is blended with itself.
  const std::size_t b = std::min(a + 1, in_frames - 1);
  const float t = float(at - double(a));
  const std::int16_t* fa = pcm.data() + a * std::size_t(from.channels);
  const std::int16_t* fb = pcm.data() + b * std::size_t(from.channels);
  for (int c = 0; c < to.channels; ++c) {
    const float va = ChannelSample(fa, from.channels, to.channels, c);
    const float vb = ChannelSample(fb, from.channels, to.channels, c);
    const float v = std::round(va + (vb - va) * t);
    out[c] = std::int16_t(std::clamp(v, -32768.0f, 32767.0f));
  }
}

bool Usable(PcmFormat from, PcmFormat to) {
  return from.channels > 0 && to.channels > 0 && from.rate > 0 && to.rate > 0;
}

}  // namespace

PcmStream::PcmStream(std::span<const std::int16_t> pcm, PcmFormat from, PcmFormat to,
                     std::size_t start, bool loop)
    : pcm_(pcm), from_(from), to_(to), loop_(loop) {
  // With an unusable format total_ stays 0, so length() is 0 and Fill writes only silence.
  if (!Usable(from, to)) return;
  step_ = double(from.rate) / double(to.rate);
  total_ = ConvertedFrames(pcm.size() / std::size_t(from.channels), step_);
  if (loop && total_ > 0) start %= total_;
  // Held to total_ so that length() cannot wrap below zero when the start lies past the end.
  next_ = std::min(start, total_);
}

std::size_t PcmStream::length() const { return loop_ ? total_ : total_ - next_; }

void PcmStream::Fill(std::int16_t* out, std::size_t frames) {
  for (std::size_t f = 0; f < frames; ++f, out += to_.channels) {
    // An empty looping sound still has next_ equal to total_ after this and falls through to
    // silence.
    if (next_ >= total_ && loop_) next_ = 0;
    if (next_ >= total_) {
      std::fill(out, out + to_.channels, std::int16_t(0));
      continue;
    }
    ConvertFrame(pcm_, from_, to_, step_, next_++, out);
  }
}

std::vector<std::int16_t> ConvertPcm(std::span<const std::int16_t> pcm, PcmFormat from,
                                     PcmFormat to, double speed) {
  std::vector<std::int16_t> out;
  if (!Usable(from, to) || speed <= 0) return out;
  const std::size_t in_frames = pcm.size() / std::size_t(from.channels);
  if (in_frames == 0) return out;
  // Copies whole frames only, dropping a trailing partial one.
  if (from == to && speed == 1.0) return {pcm.begin(), pcm.begin() + in_frames * from.channels};

  // Speed widens the step: 22050 Hz to 44100 Hz at speed 2 gives step 1, one input frame for each
  // output frame.
  const double step = from.rate * speed / to.rate;
  const std::size_t out_frames = ConvertedFrames(in_frames, step);
  out.resize(out_frames * std::size_t(to.channels));
  for (std::size_t i = 0; i < out_frames; ++i) {
    ConvertFrame(pcm, from, to, step, i, out.data() + i * std::size_t(to.channels));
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
  // Frames 0 1 2 3 4 started at 3 become 3 4 0 1 2, so the loop keeps its full length.
  if (loop) out.insert(out.end(), pcm.begin(), split);
  return out;
}

}  // namespace desktop
