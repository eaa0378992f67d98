#pragma once
// Sound data made ready for the mixer: int16 PCM in the device's rate and channel count, played
// at a speed, and started some way in.
#include <cstdint>
#include <span>
#include <vector>

namespace desktop {

struct PcmFormat {
  int rate = 44100;
  int channels = 2;
  bool operator==(const PcmFormat&) const = default;
};

// Interleaved PCM resampled (linearly) to `to`, `speed` times as fast as recorded (pitch and
// tempo together, as the engine's pitch is).
std::vector<std::int16_t> ConvertPcm(std::span<const std::int16_t> pcm, PcmFormat from,
                                     PcmFormat to, double speed = 1.0);

// What is left to hear when a sound starts `frames` in: the rest of it, or for a looping sound
// the whole of it turned so that each pass begins there.
std::vector<std::int16_t> StartPcmAt(std::span<const std::int16_t> pcm, int channels,
                                     std::size_t frames, bool loop);

}  // namespace desktop
