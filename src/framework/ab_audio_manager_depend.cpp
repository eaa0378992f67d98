/*
 * Runs the game's music channel and its one-shot and distance sounds. Init builds the nodes and
 * empties the caches, so clips are loaded after it; playback looks them up by key and never loads
 * them itself. The current music and sound volumes double as the mute state: closing saves the
 * value and sets it to 0, opening puts it back. Update has to run regularly, since it advances the
 * fade-in and destroys the nodes of ended sounds, which also frees places in the capped groups.
 */
#include "framework/ab_audio_manager_depend.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/ab_audio_distance_mono.h"
#include "framework/ab_manager_depend.h"
#include "framework/scene_node_helper.h"

namespace GameFrameWork {

ABAudioManagerDepend::ABAudioManagerDepend() { BetaForSoundFlag = false; }

bool ABAudioManagerDepend::Init() {
  // The current world is dereferenced unchecked, so it must exist before Init.
  engine::World& world = *engine::World::Current();
  engine::Node& root = world.NewNode("AudioManager");
  root.KeepAcrossScenes();
  AudioRoot = root;
  auto child = [&](const char* name) -> engine::Node& {
    engine::Node& node = world.NewNode(name);
    SceneNodeHelper::AddChildNodeToParentNode(root, node);
    return node;
  };
  engine::Node& music_root = child("MusicRoot");
  MusicRoot = music_root;
  SoundRoot = child("SoundRoot");
  engine::Node& listener = child("AudioListener");
  listener.AddComponent<engine::AudioListener>();
  AudioListener = listener;

  engine::Node& music = world.NewNode("Music");
  SceneNodeHelper::AddChildNodeToParentNode(music_root, music);
  engine::AudioSource& source = music.AddComponent<engine::AudioSource>();
  source.set_loop(true);
  mMusic = source;

  // A repeated Init starts with empty caches and groups, so clips and limit containers have to be
  // set up again.
  mMusicClips.clear();
  mSoundClips.clear();
  mSounds.clear();
  mLimitContainerMap.clear();
  musicBeginLerp = Timer::clTimerBetweenValue(kDefaultFadeSeconds, 0.0f, 1.0f, false);
  m_IsInit = true;
  return true;
}

void ABAudioManagerDepend::LoadClip(
    std::string_view folder, std::string_view pName,
    std::map<std::string, const engine::AudioClip*, std::less<>>& cache) {
  ABManagerDepend& bundles = ABManagerDepend::GetInstance();
  // The key comes from the bundle manager, while playback builds its own from MusicKeyPath or
  // SoundKeyPath and the name. The two must match exactly, or the clip is never found.
  const std::string key =
      bundles.LoadAssetBundle(std::string(folder) + std::string(pName), false, false);
  const engine::AudioClip* clip = bundles.GetResource<engine::AudioClip>(key, pName);
  // Loading the same clip again keeps the first entry.
  cache.try_emplace(key, clip);
  BetaForSoundFlag = false;
}

void ABAudioManagerDepend::LoadMusicClip(std::string_view pName) {
  LoadClip(abMusicePath, pName, mMusicClips);
}

void ABAudioManagerDepend::LoadSoundClip(std::string_view pName) {
  LoadClip(abSoundePath, pName, mSoundClips);
}

void ABAudioManagerDepend::SetListenerParent(engine::Node& parent, engine::Vec3 relativePos) {
  engine::Node* listener = AudioListener.get();
  if (listener == nullptr) return;
  listener->SetParent(&parent, false);
  // The position is local, so it is set after the listener has its new parent.
  listener->set_local_position(relativePos);
}

void ABAudioManagerDepend::ChangeMusic(std::string_view pMusicName) {
  const std::string key = std::string(MusicKeyPath) + std::string(pMusicName);
  const auto clip = mMusicClips.find(key);
  // The lookup comes before any state changes, so an unknown name leaves the current track and its
  // name alone.
  if (clip == mMusicClips.end()) {
    engine::LogInfo(std::string(pMusicName) + "音乐不存在");
    return;
  }
  if (isPlayingMusic && pMusicName == CurMusicName) return;
  CurMusicName = pMusicName;
  // The track name and playing flag are updated even if the source is gone.
  if (engine::AudioSource* music = mMusic.get()) {
    music->set_clip(clip->second);
    music->volume = mMusicValue;
    music->Play();
  }
  isPlayingMusic = true;
}

void ABAudioManagerDepend::LerpChangeMusic(std::string_view pMusicName, float time) {
  const std::string key = std::string(MusicKeyPath) + std::string(pMusicName);
  const auto clip = mMusicClips.find(key);
  if (clip == mMusicClips.end()) {
    engine::LogInfo(std::string(pMusicName) + "音乐不存在");
    return;
  }
  // While muted, the fade's target would be 0, so the track is switched directly. It plays at
  // volume 0 and becomes audible when OpenMusic restores the value.
  if (mMusicValue <= 0) {
    ChangeMusic(pMusicName);
    return;
  }
  if (isPlayingMusic && pMusicName == CurMusicName) return;
  CurMusicName = pMusicName;
  isPlayingMusic = true;
  musicBeginLerp.resetTime(time);
  // The fade ends at the current music volume, so by default it rises from 0 to 0.7.
  musicBeginLerp.resetFloat(0, mMusicValue);
  musicBeginLerp.reset();
  musicBeginLerp.mbIsStarted = true;
  if (engine::AudioSource* music = mMusic.get()) {
    music->set_clip(clip->second);
    // Silenced before Play so that the track is not heard at its old volume until the first
    // Update.
    music->volume = 0;
    music->Play();
  }
}

void ABAudioManagerDepend::CloseMusic() {
  // A second close would save the muted 0 as the previous volume, and OpenMusic could then no
  // longer restore the real one.
  if (!isMusicBegin) return;
  mPreMusicValue = mMusicValue;
  mMusicValue = 0;
  isMusicBegin = false;
  // A fade that is still rising would make the muted track audible again.
  musicBeginLerp.mbIsStarted = false;
  // The source is only silenced, not stopped, so the track keeps running while muted.
  if (engine::AudioSource* music = mMusic.get()) music->volume = mMusicValue;
}

// The volume returns at once to the saved value, even if closing cut a fade short.
void ABAudioManagerDepend::OpenMusic() {
  if (isMusicBegin) return;
  mMusicValue = mPreMusicValue;
  isMusicBegin = true;
  if (engine::AudioSource* music = mMusic.get()) music->volume = mMusicValue;
}

void ABAudioManagerDepend::CloseSound() {
  // The same guard as for music: the saved volume must not be overwritten with 0.
  if (!isSoundBegin) return;
  mPreSoundValue = mSoundValue;
  mSoundValue = 0;
  isSoundBegin = false;
  ApplySoundVolume();
}

void ABAudioManagerDepend::OpenSound() {
  if (isSoundBegin) return;
  mSoundValue = mPreSoundValue;
  isSoundBegin = true;
  ApplySoundVolume();
}

// Reaches only the one-shots. Distance sounds in the groups read mSoundValue themselves whenever
// they recompute their volume.
void ABAudioManagerDepend::ApplySoundVolume() {
  for (const auto& sound : mSounds) {
    if (engine::AudioSource* source = sound.get()) source->volume = mSoundValue;
  }
}

// The source is returned without being started. The caller must call Play and store a reference in
// a list that FreeEnded visits, because that is how this class destroys the node later.
engine::AudioSource& ABAudioManagerDepend::NewSoundSource(const engine::AudioClip* clip,
                                                          float volume) {
  engine::World& world = *engine::World::Current();
  engine::Node& node = world.NewNode("Sound");
  if (engine::Node* root = SoundRoot.get()) SceneNodeHelper::AddChildNodeToParentNode(*root, node);
  engine::AudioSource& source = node.AddComponent<engine::AudioSource>();
  source.set_clip(clip);
  source.volume = volume;
  return source;
}

void ABAudioManagerDepend::AddSound(std::string_view pSoundName, float volumeRate) {
  if (volumeRate <= 0) return;
  const auto clip = mSoundClips.find(std::string(SoundKeyPath) + std::string(pSoundName));
  if (clip == mSoundClips.end()) return;
  // While sound is muted the product is 0, yet the source is still created and played, so it is
  // freed like any other when it ends.
  engine::AudioSource& source = NewSoundSource(clip->second, mSoundValue * volumeRate);
  source.Play();
  // Stored after Play, since FreeEnded removes any listed source that is not playing.
  mSounds.emplace_back(source);
}

void ABAudioManagerDepend::CreateLimitContainer(std::string_view limitKey, int limitCount) {
  // A limit of 0 or less makes a group that accepts no sound.
  if (mLimitContainerMap.contains(limitKey)) return;
  ABAudioLimitContainer group;
  group.mName = limitKey;
  group.mLimitCount = limitCount;
  mLimitContainerMap.emplace(std::string(limitKey), std::move(group));
}

void ABAudioManagerDepend::AddLimitDistanceSound(std::string_view limitKey,
                                                 std::string_view pSoundName, engine::Vec3 position,
                                                 engine::Node* aimObject, float minDis,
                                                 float maxDis, float volumeRate) {
  const auto group = mLimitContainerMap.find(limitKey);
  if (group == mLimitContainerMap.end()) return;
  ABAudioLimitContainer& container = group->second;
  // Ended sounds count towards the cap until Update frees them. With a limit of 2, a third request
  // is dropped, not queued.
  if (static_cast<int>(container.mSounds.size()) >= container.mLimitCount) return;
  if (volumeRate <= 0) return;
  const auto clip = mSoundClips.find(std::string(SoundKeyPath) + std::string(pSoundName));
  if (clip == mSoundClips.end()) return;
  engine::AudioSource& source = NewSoundSource(clip->second, mSoundValue);
  engine::Node& node = source.node();
  auto& distance = node.AddComponent<ABAudioDistanceMono>();
  distance.audioSource = source;
  distance.cameraObj = aimObject;
  distance.minDis = minDis;
  distance.maxDis = maxDis;
  // The position and the fields above must be set before UpdateVolume, which computes the loudness
  // from them.
  node.set_position(position);
  source.Play();
  // Applies the distance at once; otherwise the sound would keep the full sound volume until the
  // component's first update.
  distance.UpdateVolume();
  container.mSounds.emplace_back(source);
}

// Removes entries whose source is gone or no longer playing, and destroys the whole node of the
// latter. The index stays put after an erase because the next entry moves into its place.
void ABAudioManagerDepend::FreeEnded(std::vector<engine::Ref<engine::AudioSource>>& sounds) {
  for (std::size_t i = 0; i < sounds.size();) {
    engine::AudioSource* source = sounds[i].get();
    if (source != nullptr && source->is_playing()) {
      ++i;
      continue;
    }
    if (source != nullptr) source->world().Destroy(&source->node());
    sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ABAudioManagerDepend::Update(float SecTime) {
  if (musicBeginLerp.mbIsStarted) {
    const float volume = musicBeginLerp.fRun(SecTime);
    if (engine::AudioSource* music = mMusic.get()) music->volume = volume;
    // Tested after the volume is written, so the fade's last value reaches the source before the
    // timer is switched off.
    if (musicBeginLerp.isFinished()) musicBeginLerp.mbIsStarted = false;
  }
  FreeEnded(mSounds);
  for (auto& [key, group] : mLimitContainerMap) FreeEnded(group.mSounds);
}

}  // namespace GameFrameWork
