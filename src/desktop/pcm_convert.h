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

// The samples ConvertPcm gives at the sound's own speed, made a piece at a time as they are
// played, from `start` frames in (of the converted sound) as StartPcmAt turns them: a long sound
// in another format is heard without its whole converted copy held. Past its end it gives
// silence, or a looping sound begins again. Keeps a view of `pcm`, which must outlive it.
class PcmStream {
 public:
  PcmStream(std::span<const std::int16_t> pcm, PcmFormat from, PcmFormat to, std::size_t start,
            bool loop);
  // Frames from the start to the end, or of a whole pass for a looping sound.
  std::size_t length() const;
  // The next `frames` frames of `to`'s channels.
  void Fill(std::int16_t* out, std::size_t frames);

 private:
  std::span<const std::int16_t> pcm_;
  PcmFormat from_, to_;
  double step_ = 1;
  std::size_t total_ = 0;  // frames of the whole converted sound
  std::size_t next_ = 0;
  bool loop_ = false;
};

// What is left to hear when a sound starts `frames` in: the rest of it, or for a looping sound
// the whole of it turned so that each pass begins there.
std::vector<std::int16_t> StartPcmAt(std::span<const std::int16_t> pcm, int channels,
                                     std::size_t frames, bool loop);

}  // namespace desktop
