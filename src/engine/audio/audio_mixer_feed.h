#pragma once
// What the engine tells the host's mixer: voices that start, change and stop. The engine's audio
// system calls it from the main thread, once a frame at most per voice, with what changed since
// the last time; a host hands it on to its own mixing thread as it likes.
//
// A voice that reaches the end of a clip that does not loop falls silent by itself; the engine
// still sends StopVoice for it later, which the host takes as a no-op. Voice ids are never
// reused within a run.
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = std::uint32_t;

struct VoiceStart {
  const AudioClip* clip = nullptr;  // valid while the voice plays
  double offset = 0;                // seconds into the clip to start at
  bool loop = false;
  float pitch = 1;   // playback speed; 1 is as recorded
  float volume = 1;  // 0..1
  float pan = 0;     // -1 left .. 1 right
};

class AudioMixerFeed {
 public:
  virtual ~AudioMixerFeed() = default;
  virtual void StartVoice(VoiceId voice, const VoiceStart& start) = 0;
  virtual void SetVoice(VoiceId voice, float volume, float pan) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
};

// Hears nothing: tests and the driver run silent with it.
class NullAudioFeed final : public AudioMixerFeed {
 public:
  void StartVoice(VoiceId, const VoiceStart&) override {}
  void SetVoice(VoiceId, float, float) override {}
  void StopVoice(VoiceId) override {}
};

}  // namespace engine
