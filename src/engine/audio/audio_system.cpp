/*
 * Turns the state of the registered sources into start, set and stop calls on the feed. Flush
 * compares each source with what its entry last sent, taking the wanted volume and pan from Mix,
 * and calls the feed only where they differ. Sources and listeners are kept as plain pointers, so
 * each must be removed before it is destroyed.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

AudioSystem::~AudioSystem() {
  for (Entry& e : entries_) {
    if (e.voice) feed().StopVoice(e.voice);
  }
}

void AudioSystem::set_feed(AudioMixerFeed* new_feed) {
  if (new_feed == feed_) return;
  // Must run before feed_ changes, so that the stops reach the feed that started the voices. The
  // serials stay, so the next Flush resumes at source.time() instead of offset_.
  for (Entry& e : entries_) {
    if (e.voice) feed().StopVoice(e.voice);
    e.voice = 0;
  }
  feed_ = new_feed;
}

void AudioSystem::Add(AudioSource& source) {
  // A second entry for the same source would give it a second voice.
  for (const Entry& e : entries_) {
    if (e.source == &source) return;
  }
  entries_.push_back(Entry{&source});
}

void AudioSystem::Remove(AudioSource& source) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.source == &source; });
  if (it == entries_.end()) return;
  if (it->voice) feed().StopVoice(it->voice);
  entries_.erase(it);
}

void AudioSystem::AddListener(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
    listeners_.push_back(&listener);
  }
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

const AudioListener* AudioSystem::listener() const {
  // The longest registered listener wins; when it is removed, the next in order takes over.
  return listeners_.empty() ? nullptr : listeners_.front();
}

std::size_t AudioSystem::voice_count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.voice; });
}

void AudioSystem::Mix(const AudioSource& source, float& volume, float& pan) const {
  volume = std::clamp(source.volume, 0.0f, 1.0f);
  pan = 0;
  const AudioListener* ear = listener();
  if (!source.spatial || !ear) return;
  const Vec3 offset = source.node().position() - ear->node().position();
  const float distance = glm::length(offset);
  const float near = source.min_distance;
  const float far = source.max_distance;
  // Testing far first keeps the division below sound: it runs only when near < distance < far,
  // even if the two limits are equal or swapped. With near 1, far 5 and distance 2 the volume is
  // scaled by 1 - 1/4 = 0.75.
  if (distance >= far) {
    volume = 0;
  } else if (distance > near) {
    volume *= 1 - (distance - near) / (far - near);
  }
  // At almost no distance there is no direction to divide out, so the pan stays in the middle.
  if (distance > 1e-4f)
    pan = std::clamp(glm::dot(offset / distance, ear->node().right()), -1.0f, 1.0f);
}

void AudioSystem::Flush() {
  AudioMixerFeed& out = feed();
  for (Entry& e : entries_) {
    const AudioSource& source = *e.source;
    if (!source.is_playing()) {
      if (e.voice) out.StopVoice(e.voice);
      e.voice = 0;
      continue;
    }
    float volume, pan;
    Mix(source, volume, pan);
    if (!e.voice || e.serial != source.serial_) {
      // A sound started since the last flush begins where it was asked to, though engine time
      // has moved on by up to a frame; one that only needs a voice again goes on where it is.
      const bool restarted = e.serial != source.serial_;
      if (e.voice) out.StopVoice(e.voice);
      e.voice = next_voice_++;
      e.serial = source.serial_;
      VoiceStart start;
      start.clip = source.clip();
      start.offset = restarted ? source.offset_ : source.time();
      start.loop = source.loop();
      start.pitch = source.pitch();
      start.volume = volume;
      start.pan = pan;
      out.StartVoice(e.voice, start);
    } else if (volume != e.volume || pan != e.pan) {
      out.SetVoice(e.voice, volume, pan);
    }
    // Kept after a start as well, so the next Flush sends SetVoice only for a real change.
    e.volume = volume;
    e.pan = pan;
  }
}

void AudioListener::OnEnable() { world().System<AudioSystem>().AddListener(*this); }

void AudioListener::OnDisable() {
  if (AudioSystem* system = world().FindSystem<AudioSystem>()) system->RemoveListener(*this);
}

}  // namespace engine
