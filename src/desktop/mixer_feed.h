#pragma once
// The engine's voices played through SDL_mixer: one mixer channel per voice, each clip loaded
// once into a chunk (kept by the clip's address, and checked against its data before reuse).
// A long clip in another format than the device's is not converted whole: its voices play a
// chunk of untouched zero pages, over which an effect writes the converted sound as it plays.
// A stopped voice is not cut off mid-wave, which is heard as a click: it fades out over a few
// milliseconds, sample by sample, and its channel serves again once it is silent.
// Main thread only; SDL_mixer mixes on its own thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/pcm_convert.h"
#include "engine/audio/audio_mixer_feed.h"

struct Mix_Chunk;

namespace desktop {

// A stopped voice on its way out: the frames of its fade still to play, counted down by the
// mixer's thread.
struct StopFade {
  std::atomic<int> left{0};
  int frames = 0;
  int channels = 2;
};

// Memory that reads as zeros and takes none until written to, which it never is.
class SilentPages {
 public:
  explicit SilentPages(std::size_t bytes);
  ~SilentPages();
  SilentPages(const SilentPages&) = delete;
  SilentPages& operator=(const SilentPages&) = delete;
  void* data() const { return data_; }

 private:
  void* data_ = nullptr;
  std::size_t bytes_ = 0;
};

class MixerFeed final : public engine::AudioMixerFeed {
 public:
  // Opens the default sound device at 44100 Hz stereo; nullptr and the reason without one.
  static std::unique_ptr<MixerFeed> Open(std::string& error);
  // Halts every voice and closes the device.
  ~MixerFeed() override;
  MixerFeed(const MixerFeed&) = delete;
  MixerFeed& operator=(const MixerFeed&) = delete;

  void StartVoice(engine::VoiceId voice, const engine::VoiceStart& start) override;
  void SetVoice(engine::VoiceId voice, float volume, float pan) override;
  void StopVoice(engine::VoiceId voice) override;

  // While the game is in the background its time stands still, and so do its voices.
  void SetPaused(bool paused);

  PcmFormat device_format() const { return device_; }
  // The mixer channel of a voice the engine has not stopped yet; -1 for none.
  int ChannelOf(engine::VoiceId voice) const;
  // Whether the voice is still sounding (it may have reached its end by itself).
  bool Sounding(engine::VoiceId voice) const;

 private:
  // A clip's sound in the device's format; points into the clip itself where it is already so.
  struct ClipChunk {
    const std::int16_t* source = nullptr;
    std::size_t samples = 0;
    PcmFormat format;
    std::vector<std::int16_t> converted;
    Mix_Chunk* chunk = nullptr;  // none where streamed
    bool streamed = false;
  };
  struct Voice {
    int channel = -1;
    Mix_Chunk* own_chunk = nullptr;  // a voice that starts in or plays faster has its own sound
    std::vector<std::int16_t> own_pcm;
    // A streamed clip's voice: own_chunk reads these pages, the stream writes over them.
    std::unique_ptr<SilentPages> pages;
    std::unique_ptr<PcmStream> stream;
  };

  struct Fading {
    int channel = -1;
    Mix_Chunk* own_chunk = nullptr;
    std::vector<std::int16_t> own_pcm;
    std::unique_ptr<SilentPages> pages;
    std::unique_ptr<PcmStream> stream;
    std::unique_ptr<StopFade> fade;
  };

  explicit MixerFeed(PcmFormat device) : device_(device) {}
  ClipChunk* ChunkFor(const engine::AudioClip& clip);
  int TakeChannel();
  void Release(Voice& voice);
  // Frees the channels whose fade has played out (or whose sound ended meanwhile).
  void ReapFades();
  void Free(Fading& fading);
  void ApplyMix(int channel, float volume, float pan) const;

  PcmFormat device_;
  std::unordered_map<const engine::AudioClip*, ClipChunk> clips_;
  std::unordered_map<engine::VoiceId, Voice> voices_;
  std::vector<bool> channel_taken_;
  std::vector<Fading> fading_;
};

}  // namespace desktop
