#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {

double AudioSource::Position() const {
  if (!playing_) return offset_;
  return offset_ + (world().time() - started_at_) * pitch_;
}

void AudioSource::Rebase() {
  offset_ = time();
  started_at_ = world().time();
  ++serial_;
}

bool AudioSource::is_playing() const {
  if (!playing_ || !clip_) return false;
  const double length = ClipLength();
  if (length <= 0) return false;
  return loop_ || Position() < length;
}

float AudioSource::time() const {
  const double length = ClipLength();
  if (length <= 0) return 0;
  const double position = Position();
  return static_cast<float>(loop_ ? std::fmod(position, length) : std::min(position, length));
}

void AudioSource::set_clip(const AudioClip* clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = clip;
}

void AudioSource::set_pitch(float pitch) {
  pitch = std::max(pitch, 0.0f);
  if (pitch == pitch_) return;
  if (is_playing()) Rebase();
  pitch_ = pitch;
}

void AudioSource::set_loop(bool loop) {
  if (loop == loop_) return;
  if (playing_ && !is_playing()) {
    playing_ = false;  // it had run out: looping now does not bring it back
    offset_ = 0;
  } else if (is_playing()) {
    Rebase();
  }
  loop_ = loop;
}

void AudioSource::Play() {
  if (!active_and_enabled()) return;
  playing_ = true;
  paused_ = false;
  offset_ = 0;
  started_at_ = world().time();
  ++serial_;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  offset_ = 0;
}

void AudioSource::Pause() {
  if (!is_playing()) return;
  offset_ = time();
  playing_ = false;
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_ || !active_and_enabled()) return;
  paused_ = false;
  playing_ = true;
  started_at_ = world().time();
  ++serial_;
}

void AudioSource::OnEnable() {
  world().System<AudioSystem>().Add(*this);
  if (play_on_awake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (AudioSystem* system = world().FindSystem<AudioSystem>()) system->Remove(*this);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("play_on_awake", &AudioSource::play_on_awake)
      .Field("spatial", &AudioSource::spatial)
      .Field("min_distance", &AudioSource::min_distance)
      .Field("max_distance", &AudioSource::max_distance);
}

}  // namespace engine
