#include "desktop/mixer_feed.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms of latency
constexpr int kFirstChannels = 16;
// A clip whose converted sound would take more than this is converted as it plays.
constexpr std::size_t kStreamBytes = 1 << 20;

// Writes a streamed voice's sound over the channel's samples (zeros), before any other effect.
void SDLCALL StreamEffect(int, void* stream, int length, void* data) {
  auto& pcm = *static_cast<PcmStream*>(data);
  pcm.Fill(static_cast<std::int16_t*>(stream),
           std::size_t(length) / sizeof(std::int16_t) / std::size_t(kChannels));
}

// Scales a channel's samples down along its fade, frame by frame, and silences what follows.
void SDLCALL FadeEffect(int, void* stream, int length, void* data) {
  auto& fade = *static_cast<StopFade*>(data);
  auto* samples = static_cast<std::int16_t*>(stream);
  const int frames = length / int(sizeof(std::int16_t)) / fade.channels;
  int left = fade.left.load(std::memory_order_relaxed);
  for (int f = 0; f < frames; ++f) {
    const float gain = float(left) / float(fade.frames);
    if (left > 0) --left;
    for (int c = 0; c < fade.channels; ++c) {
      std::int16_t& sample = samples[f * fade.channels + c];
      sample = std::int16_t(std::lround(float(sample) * gain));
    }
  }
  fade.left.store(left, std::memory_order_release);
}

Mix_Chunk* QuickLoad(const std::vector<std::int16_t>& pcm) {
  if (pcm.empty()) return nullptr;
  // The mixer only reads the samples; it wants them writable by its signature alone.
  auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data()));
  return Mix_QuickLoad_RAW(bytes, Uint32(pcm.size() * sizeof(std::int16_t)));
}

// While the device opens, the ALSA library (where SDL uses it) keeps its complaints to itself:
// a machine without a sound card would print a page of them, and SDL's own error says enough.
class QuietAlsa {
 public:
  QuietAlsa() {
    library_ = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (library_)
      set_handler_ = reinterpret_cast<SetHandler>(::dlsym(library_, "snd_lib_error_set_handler"));
    if (set_handler_) set_handler_(&Nothing);
  }
  ~QuietAlsa() {
    if (set_handler_) set_handler_(nullptr);  // the library's own again
    if (library_) ::dlclose(library_);
  }

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void Nothing(const char*, int, const char*, int, const char*, ...) {}
  void* library_ = nullptr;
  SetHandler set_handler_ = nullptr;
};

}  // namespace

SilentPages::SilentPages(std::size_t bytes) : bytes_(bytes) {
  // Reading untouched anonymous pages maps the system's one page of zeros: nothing resident.
  void* pages = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  data_ = pages == MAP_FAILED ? nullptr : pages;
}

SilentPages::~SilentPages() {
  if (data_) ::munmap(data_, bytes_);
}

std::unique_ptr<MixerFeed> MixerFeed::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const bool opened = [] {
    QuietAlsa quiet;
    return Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) == 0;
  }();
  if (!opened) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  std::unique_ptr<MixerFeed> feed(new MixerFeed(PcmFormat{rate, channels}));
  feed->channel_taken_.assign(std::size_t(Mix_AllocateChannels(kFirstChannels)), false);
  return feed;
}

MixerFeed::~MixerFeed() {
  Mix_HaltChannel(-1);
  for (auto& [id, voice] : voices_) Release(voice);
  ReapFades();
  for (auto& [clip, entry] : clips_) {
    if (entry.chunk) Mix_FreeChunk(entry.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerFeed::ClipChunk* MixerFeed::ChunkFor(const engine::AudioClip& clip) {
  const PcmFormat format{clip.rate, clip.channels};
  auto [it, added] = clips_.try_emplace(&clip);
  ClipChunk& entry = it->second;
  // A clip freed and another made at the same address is loaded again.
  if (!added && entry.source == clip.pcm.data() && entry.samples == clip.pcm.size() &&
      entry.format == format) {
    return entry.chunk || entry.streamed ? &entry : nullptr;
  }
  if (entry.chunk) Mix_FreeChunk(entry.chunk);  // also halts it wherever it still plays
  entry = ClipChunk{clip.pcm.data(), clip.pcm.size(), format, {}, nullptr, false};
  const double grows =
      double(device_.rate) * device_.channels / (double(format.rate) * format.channels);
  if (format == device_) {
    entry.chunk = QuickLoad(clip.pcm);
  } else if (device_.channels == kChannels && format.rate > 0 && format.channels > 0 &&
             double(clip.pcm.size() * sizeof(std::int16_t)) * grows > double(kStreamBytes)) {
    entry.streamed = true;
    return &entry;
  } else {
    entry.converted = ConvertPcm(clip.pcm, format, device_);
    entry.chunk = QuickLoad(entry.converted);
  }
  return entry.chunk ? &entry : nullptr;
}

int MixerFeed::TakeChannel() {
  ReapFades();
  auto free = std::find(channel_taken_.begin(), channel_taken_.end(), false);
  if (free == channel_taken_.end()) {
    const std::size_t had = channel_taken_.size();
    channel_taken_.resize(std::size_t(Mix_AllocateChannels(int(had * 2))), false);
    if (channel_taken_.size() <= had) return -1;
    free = channel_taken_.begin() + std::ptrdiff_t(had);
  }
  *free = true;
  return int(free - channel_taken_.begin());
}

void MixerFeed::Release(Voice& voice) {
  Fading fading;
  fading.channel = std::exchange(voice.channel, -1);
  fading.own_chunk = std::exchange(voice.own_chunk, nullptr);
  fading.own_pcm = std::move(voice.own_pcm);
  voice.own_pcm.clear();
  fading.pages = std::move(voice.pages);
  fading.stream = std::move(voice.stream);
  if (fading.channel >= 0 && Mix_Playing(fading.channel) != 0 && !Mix_Paused(fading.channel)) {
    fading.fade = std::make_unique<StopFade>();
    fading.fade->frames = std::max(1, device_.rate / 100);  // 10 ms
    fading.fade->channels = device_.channels;
    fading.fade->left.store(fading.fade->frames);
    if (Mix_RegisterEffect(fading.channel, FadeEffect, nullptr, fading.fade.get()) != 0) {
      fading_.push_back(std::move(fading));
      return;
    }
  }
  Free(fading);
}

void MixerFeed::Free(Fading& fading) {
  if (fading.channel >= 0) {
    Mix_HaltChannel(fading.channel);
    // Halting ends the effects of a channel that still plays; one whose sound ran out by itself
    // may still hold them, and their data go now, before the channel plays anything else.
    Mix_UnregisterEffect(fading.channel, FadeEffect);
    Mix_UnregisterEffect(fading.channel, StreamEffect);
    channel_taken_[std::size_t(fading.channel)] = false;
    fading.channel = -1;
  }
  if (fading.own_chunk) Mix_FreeChunk(std::exchange(fading.own_chunk, nullptr));
  fading.own_pcm.clear();
  fading.stream.reset();
  fading.pages.reset();
}

void MixerFeed::ReapFades() {
  std::erase_if(fading_, [this](Fading& fading) {
    const bool done =
        Mix_Playing(fading.channel) == 0 || fading.fade->left.load(std::memory_order_acquire) == 0;
    if (done) Free(fading);
    return done;
  });
}

void MixerFeed::ApplyMix(int channel, float volume, float pan) const {
  Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  pan = std::clamp(pan, -1.0f, 1.0f);
  const auto left = Uint8(std::lround(255 * std::min(1.0f, 1.0f - pan)));
  const auto right = Uint8(std::lround(255 * std::min(1.0f, 1.0f + pan)));
  Mix_SetPanning(channel, left, right);
}

void MixerFeed::StartVoice(engine::VoiceId id, const engine::VoiceStart& start) {
  StopVoice(id);
  if (!start.clip || start.pitch <= 0) return;
  ClipChunk* clip = ChunkFor(*start.clip);
  if (!clip) return;

  Voice voice;
  Mix_Chunk* chunk = clip->chunk;
  const bool faster = std::abs(start.pitch - 1.0f) > 1e-3f;
  if (clip->streamed && !faster) {
    const auto frames = std::size_t(std::max(0.0, start.offset) * device_.rate / start.pitch);
    voice.stream =
        std::make_unique<PcmStream>(start.clip->pcm, clip->format, device_, frames, start.loop);
    const std::size_t bytes =
        voice.stream->length() * std::size_t(device_.channels) * sizeof(std::int16_t);
    if (bytes == 0) return;  // started past its end: nothing to hear
    voice.pages = std::make_unique<SilentPages>(bytes);
    if (!voice.pages->data()) return;
    voice.own_chunk = Mix_QuickLoad_RAW(static_cast<Uint8*>(voice.pages->data()), Uint32(bytes));
    if (!voice.own_chunk) return;
    chunk = voice.own_chunk;
  } else if (faster || start.offset > 0 || clip->streamed) {
    // A streamed clip played faster is converted whole for the while it plays.
    const std::vector<std::int16_t> whole = clip->streamed
                                                ? ConvertPcm(start.clip->pcm, clip->format, device_)
                                                : std::vector<std::int16_t>();
    const std::vector<std::int16_t>& device_pcm = clip->streamed            ? whole
                                                  : clip->converted.empty() ? start.clip->pcm
                                                                            : clip->converted;
    std::vector<std::int16_t> pcm =
        faster ? ConvertPcm(device_pcm, device_, device_, start.pitch) : device_pcm;
    // The offset is clip time; at a speed it is reached that much sooner.
    const auto frames = std::size_t(std::max(0.0, start.offset) * device_.rate / start.pitch);
    voice.own_pcm = StartPcmAt(pcm, device_.channels, frames, start.loop);
    voice.own_chunk = QuickLoad(voice.own_pcm);
    if (!voice.own_chunk) return;  // started past its end: nothing to hear
    chunk = voice.own_chunk;
  }
  voice.channel = TakeChannel();
  if (voice.channel < 0) {
    Release(voice);
    return;
  }
  // The sound is written first; the panning and any fade work on it.
  if (voice.stream &&
      Mix_RegisterEffect(voice.channel, StreamEffect, nullptr, voice.stream.get()) == 0) {
    engine::LogWarning(std::string("A sound did not play: ") + Mix_GetError());
    Release(voice);
    return;
  }
  ApplyMix(voice.channel, start.volume, start.pan);
  if (Mix_PlayChannel(voice.channel, chunk, start.loop ? -1 : 0) < 0) {
    engine::LogWarning(std::string("A sound did not play: ") + Mix_GetError());
  }
  voices_.emplace(id, std::move(voice));
}

void MixerFeed::SetVoice(engine::VoiceId id, float volume, float pan) {
  const auto it = voices_.find(id);
  if (it != voices_.end() && it->second.channel >= 0) ApplyMix(it->second.channel, volume, pan);
}

void MixerFeed::StopVoice(engine::VoiceId id) {
  const auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Release(it->second);
  voices_.erase(it);
}

void MixerFeed::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

int MixerFeed::ChannelOf(engine::VoiceId id) const {
  const auto it = voices_.find(id);
  return it == voices_.end() ? -1 : it->second.channel;
}

bool MixerFeed::Sounding(engine::VoiceId id) const {
  const int channel = ChannelOf(id);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace desktop
