#pragma once
// A sound playing from a node. Whether it plays, and where in its clip it is, follow from the
// engine's time, the clip's length and the pitch alone: a source that does not loop stops playing
// exactly length / pitch seconds of engine time after Play, with or without a sound device.
//
// A source plays only while its node is active: Play on an inactive node does nothing, and
// deactivating the node stops the sound. With play_on_awake it plays whenever its node becomes
// active. volume is the plain volume the game sets (distance rules are the game's own); a
// spatial source is also panned and faded between min_distance and max_distance from the
// listener.
//
// Content fields: clip (an Audio asset), volume, pitch, loop, play_on_awake, spatial,
// min_distance, max_distance.
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  float volume = 1;
  bool play_on_awake = false;
  bool spatial = false;
  float min_distance = 1;
  float max_distance = 500;

  const AudioClip* clip() const { return clip_; }
  // Changing the clip stops the source.
  void set_clip(const AudioClip* clip);
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);  // 0 or more
  bool loop() const { return loop_; }
  // Turning looping off lets the current pass through the clip finish.
  void set_loop(bool loop);

  // From the start of the clip, also when already playing.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

  bool is_playing() const;
  bool is_paused() const { return paused_; }
  // Seconds into the clip.
  float time() const;

  static void Describe(TypeBuilder<AudioSource>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  double Position() const;  // seconds of the clip since Play, not wrapped
  double ClipLength() const { return clip_ ? clip_->length() : 0.0; }
  void Rebase();  // restarts the reckoning at the current place

  const AudioClip* clip_ = nullptr;
  float pitch_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double started_at_ = 0;     // engine time of the last (re)start
  double offset_ = 0;         // clip position at started_at_
  std::uint32_t serial_ = 0;  // changes whenever the host's voice must restart
};

}  // namespace engine
