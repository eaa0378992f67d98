#pragma once
// Keeps the host's mixer in step with the world's sources: each flush starts a voice for every
// source that has begun playing, updates the volume and pan of the others, and stops the voices
// of sources that ended, stopped, paused or went away. It flushes in the particles phase of every
// frame; a host may also call Flush after World::Step so that sounds started by late start steps
// are not a frame late. Without a feed it runs on the null feed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_mixer_feed.h"
#include "engine/scene/world.h"

namespace engine {

class AudioListener;
class AudioSource;

class AudioSystem : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Particles;
  explicit AudioSystem(World&) {}
  ~AudioSystem() override;

  // The feed must outlive the system or be replaced first; nullptr is the null feed. Voices of
  // the old feed stop, and playing sources start again on the new one at the next flush.
  void set_feed(AudioMixerFeed* feed);
  void Flush();
  void Step(float) override { Flush(); }

  // The first active listener, or nullptr.
  const AudioListener* listener() const;
  // Voices the feed has been told to play and not yet to stop.
  std::size_t voice_count() const;

 private:
  friend class AudioSource;
  friend class AudioListener;
  struct Entry {
    AudioSource* source;
    VoiceId voice = 0;  // 0: none
    std::uint32_t serial = 0;
    float volume = 0;
    float pan = 0;
  };
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  AudioMixerFeed& feed() { return feed_ ? *feed_ : null_feed_; }
  void Mix(const AudioSource& source, float& volume, float& pan) const;

  NullAudioFeed null_feed_;
  AudioMixerFeed* feed_ = nullptr;
  std::vector<Entry> entries_;
  std::vector<AudioListener*> listeners_;
  VoiceId next_voice_ = 1;
};

}  // namespace engine
