#pragma once
// The game's one audio manager: a looping music channel whose track changes at once or with a
// fade-in, one-shot sounds, distance sounds whose loudness follows their distance to an aim
// object (the scene camera), capped sound groups that drop what does not fit, and a mute switch
// for music and one for sound. Every clip comes from a single-asset bundle of its own and is
// loaded once, during the loading screen. Main thread only.
//
// Muting wins over a running fade-in: closing the music ends the fade, so a muted track stays
// silent.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "framework/cl_timer_between_value.h"
#include "framework/single.h"

namespace engine {
class AudioSource;
class Node;
}  // namespace engine

namespace GameFrameWork {

class ABAudioManagerDepend : public BaseManager<ABAudioManagerDepend> {
 public:
  // One capped group of distance sounds.
  class ABAudioLimitContainer {
   public:
    std::string mName;
    std::vector<engine::Ref<engine::AudioSource>> mSounds;
    int mLimitCount = 0;
  };

  static constexpr float kMusicVolume = 0.7f;
  static constexpr float kSoundVolume = 1.0f;
  static constexpr float kDefaultFadeSeconds = 0.5f;

  ABAudioManagerDepend();

  // Builds "AudioManager" with "MusicRoot", "SoundRoot" and "AudioListener" (kept across
  // scenes) and the looping music source on "Music".
  bool Init() override;
  // The fade-in, then frees the sounds that have ended (one-shots, then each group).
  void Update(float SecTime) override;

  // Load the clip's bundle ("audio/music/" or "audio/sound/" and the name) and cache the clip
  // under the bundle's key; usable when the call returns. Clears BetaForSoundFlag.
  void LoadMusicClip(std::string_view pName);
  void LoadSoundClip(std::string_view pName);
  // Raised by the loading screen before each clip load; every load lowers it.
  static void BeginLocalLoad() { BetaForSoundFlag = true; }

  void SetListenerParent(engine::Node& parent, engine::Vec3 relativePos);

  // Switches the track at once; the playing track is not restarted, and a track never loaded is
  // logged and leaves the current one playing.
  void ChangeMusic(std::string_view pMusicName);
  // Switches the track and raises its volume from 0 linearly over `time` seconds; at once while
  // music is muted.
  void LerpChangeMusic(std::string_view pMusicName, float time);

  void CloseMusic();
  void OpenMusic();
  void CloseSound();
  void OpenSound();

  // A one-shot sound at the sound volume times volumeRate; nothing for a factor of 0 or less or
  // a clip never loaded.
  void AddSound(std::string_view pSoundName, float volumeRate);
  // A new capped group; a key that exists keeps its group and cap.
  void CreateLimitContainer(std::string_view limitKey, int limitCount);
  // A distance sound at a world position inside a capped group; dropped when the group is full.
  // volumeRate only gates the call: the loudness is the sound volume times the distance factor.
  void AddLimitDistanceSound(std::string_view limitKey, std::string_view pSoundName,
                             engine::Vec3 position, engine::Node* aimObject, float minDis,
                             float maxDis, float volumeRate);

  engine::Ref<engine::Node> AudioRoot;
  engine::Ref<engine::Node> MusicRoot;
  engine::Ref<engine::Node> SoundRoot;
  engine::Ref<engine::Node> AudioListener;
  engine::Ref<engine::AudioSource> mMusic;
  std::vector<engine::Ref<engine::AudioSource>> mSounds;
  std::map<std::string, const engine::AudioClip*, std::less<>> mMusicClips;
  std::map<std::string, const engine::AudioClip*, std::less<>> mSoundClips;
  std::map<std::string, ABAudioLimitContainer, std::less<>> mLimitContainerMap;

  float mMusicValue = kMusicVolume;
  float mSoundValue = kSoundVolume;
  float mPreMusicValue = kMusicVolume;
  float mPreSoundValue = kSoundVolume;
  bool isMusicBegin = true;
  bool isSoundBegin = true;
  bool isPlayingMusic = false;
  std::string CurMusicName;
  Timer::clTimerBetweenValue musicBeginLerp{kDefaultFadeSeconds, 0.0f, 1.0f, false};

  static constexpr std::string_view abMusicePath = "audio/music/";
  static constexpr std::string_view abSoundePath = "audio/sound/";
  static constexpr std::string_view MusicKeyPath = "single/audio/music/";
  static constexpr std::string_view SoundKeyPath = "single/audio/sound/";
  static inline bool BetaForSoundFlag = false;

  bool m_IsInit = false;

 private:
  void LoadClip(std::string_view folder, std::string_view pName,
                std::map<std::string, const engine::AudioClip*, std::less<>>& cache);
  // A node under SoundRoot with a source playing the clip.
  engine::AudioSource& NewSoundSource(const engine::AudioClip* clip, float volume);
  void ApplySoundVolume();
  static void FreeEnded(std::vector<engine::Ref<engine::AudioSource>>& sounds);
};

}  // namespace GameFrameWork
