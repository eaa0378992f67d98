// Music changes and fades, one-shot and distance sounds, capped groups and the two mutes.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "framework/ab_audio_distance_mono.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/ab_manager_depend.h"
#include "package_fixture.h"

namespace framework_test {
namespace {

using GameFrameWork::ABAudioDistanceMono;
using GameFrameWork::ABAudioManagerDepend;

constexpr float kClipSeconds = 0.5f;

class Audio : public PackageTest {
 protected:
  // The package must hold its bundles before it is opened, and the manager needs its clips loaded
  // before the tests play them by name. "audio_ui_missing" gets no bundle on purpose, so that one
  // name is known without having a clip.
  Audio() {
    for (const char* name : {"audio_bgm_01", "audio_scene_video_bgm"}) {
      Bundle(std::string("single/audio/music/") + name, json::array({AudioAsset(name, 30)}));
    }
    for (const char* name : {"audio_ui_button_01", "audio_mining_collecting ore_01"}) {
      Bundle(std::string("single/audio/sound/") + name,
             json::array({AudioAsset(name, kClipSeconds)}));
    }
    OpenPackage();
    audio().Init();
    audio().LoadMusicClip("audio_bgm_01");
    audio().LoadMusicClip("audio_scene_video_bgm");
    audio().LoadSoundClip("audio_ui_button_01");
    audio().LoadSoundClip("audio_mining_collecting ore_01");
    audio().LoadSoundClip("audio_ui_missing");
    camera_ = &world_.NewNode("camera");
  }

  static ABAudioManagerDepend& audio() { return ABAudioManagerDepend::m_Instance(); }
  engine::AudioSource& music() { return *audio().mMusic; }
  // A frame of the game: the world, then the audio manager as the main loop runs it.
  void Frame(float dt = 1.0f / 60) {
    Step(dt);
    audio().Update(dt);
  }
  // Full volume up to 13 from the camera, silent from 35 on.
  void Work(engine::Vec3 at = {0, 0, 0}) {
    audio().AddLimitDistanceSound("workSound", "audio_mining_collecting ore_01", at, camera_, 13,
                                  35, 1);
  }
  // The group must have been created before, since at() throws for an unknown key.
  std::size_t Playing(const char* group) {
    return audio().mLimitContainerMap.at(group).mSounds.size();
  }

  engine::Node* camera_ = nullptr;
};

TEST_F(Audio, ChangingToThePlayingTrackOrAnUnknownOneKeepsTheMusic) {
  audio().ChangeMusic("audio_bgm_01");
  EXPECT_TRUE(music().is_playing());
  EXPECT_FLOAT_EQ(music().volume, 0.7f);
  // Moves playback on from the start, so that a restart would show as a smaller time.
  StepFor(1);
  const float at = music().time();
  audio().ChangeMusic("audio_bgm_01");
  EXPECT_FLOAT_EQ(music().time(), at) << "not restarted";
  audio().ChangeMusic("audio_never_loaded");
  EXPECT_EQ(audio().CurMusicName, "audio_bgm_01");
  EXPECT_TRUE(music().is_playing());
}

TEST_F(Audio, FadeInRisesLinearlyToTheMusicVolume) {
  audio().ChangeMusic("audio_bgm_01");
  // The new track takes over at volume 0 within the call. Half of the 0.5 s fade gives 0.7 / 2 =
  // 0.35, and the third frame runs past the end to show that the volume does not overshoot.
  audio().LerpChangeMusic("audio_scene_video_bgm", 0.5f);
  EXPECT_EQ(audio().CurMusicName, "audio_scene_video_bgm");
  EXPECT_FLOAT_EQ(music().volume, 0);
  Frame(0.25f);
  EXPECT_NEAR(music().volume, 0.35f, 1e-4f);
  Frame(0.25f);
  EXPECT_NEAR(music().volume, 0.7f, 1e-4f);
  Frame(0.25f);
  EXPECT_NEAR(music().volume, 0.7f, 1e-4f);
}

TEST_F(Audio, MutingWinsOverAFadeIn) {
  audio().LerpChangeMusic("audio_scene_video_bgm", 0.5f);
  Frame(0.1f);
  audio().CloseMusic();
  // With the first frame this makes 0.6 s, past the end of the 0.5 s fade. Unmuting then gives the
  // full 0.7, not the 0.14 the fade had reached when the music was muted.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_FLOAT_EQ(music().volume, 0) << "the fade must not make muted music audible";
  audio().OpenMusic();
  EXPECT_FLOAT_EQ(music().volume, 0.7f);
}

TEST_F(Audio, FadeWhileMutedSwitchesAtOnceAndPlaysOnceUnmuted) {
  audio().ChangeMusic("audio_bgm_01");
  audio().CloseMusic();
  // No frame runs in this test, so both the switch and the full volume after unmuting come from
  // the calls themselves.
  audio().LerpChangeMusic("audio_scene_video_bgm", 0.5f);
  EXPECT_EQ(audio().CurMusicName, "audio_scene_video_bgm");
  EXPECT_FLOAT_EQ(music().volume, 0);
  audio().OpenMusic();
  EXPECT_FLOAT_EQ(music().volume, 0.7f);
}

TEST_F(Audio, MuteSwitchesRememberTheVolumeOnce) {
  audio().CloseSound();
  // A second mute must not store the current 0 as the volume to return to, or OpenSound would
  // restore silence.
  audio().CloseSound();
  EXPECT_FLOAT_EQ(audio().mSoundValue, 0);
  audio().OpenSound();
  EXPECT_FLOAT_EQ(audio().mSoundValue, 1);
  audio().OpenSound();
  EXPECT_FLOAT_EQ(audio().mSoundValue, 1);
}

TEST_F(Audio, OneShotsPlayAtTheirFactorAndGoWhenTheyEnd) {
  const std::size_t nodes = world_.live_node_count();
  audio().AddSound("audio_ui_button_01", 0);
  audio().AddSound("audio_not_loaded", 1);
  EXPECT_EQ(world_.live_node_count(), nodes) << "nothing to play makes no node";
  audio().AddSound("audio_ui_missing", 1);  // loaded, but its bundle was not in the package
  Frame();
  EXPECT_TRUE(audio().mSounds.empty()) << "a sound without a clip goes at the next update";
  audio().AddSound("audio_ui_button_01", 0.5f);
  ASSERT_EQ(audio().mSounds.size(), 1u);
  EXPECT_FLOAT_EQ(audio().mSounds[0]->volume, 0.5f);
  audio().CloseSound();
  audio().AddSound("audio_ui_button_01", 1);
  // The first sound is still playing at index 0, so the new one is at index 1.
  EXPECT_FLOAT_EQ(audio().mSounds[1]->volume, 0) << "a sound started while muted is silent";
  for (float t = 0; t < kClipSeconds + 0.1f; t += 1.0f / 60) Frame();
  EXPECT_TRUE(audio().mSounds.empty());
  Step();
  EXPECT_EQ(world_.live_node_count(), nodes);
}

TEST_F(Audio, FullGroupDropsSoundsUntilOneEnds) {
  audio().CreateLimitContainer("workSound", 4);
  // Creating a group that exists changes nothing: the limit stays 4.
  audio().CreateLimitContainer("workSound", 8);
  EXPECT_EQ(audio().mLimitContainerMap.at("workSound").mLimitCount, 4);
  // The starts are staggered by 0.0625 s, so the sounds end one at a time. After the loop 0.25 s
  // have passed; another 0.25 s brings the first to its full 0.5 s while the second is only at
  // 0.4375 s.
  for (int i = 0; i < 4; ++i) {
    Work();
    Frame(kClipSeconds / 8);
  }
  Work();
  EXPECT_EQ(Playing("workSound"), 4u) << "the fifth is dropped";
  Frame(kClipSeconds / 2);  // the first has ended
  EXPECT_EQ(Playing("workSound"), 3u);
  Work();
  EXPECT_EQ(Playing("workSound"), 4u);
  audio().AddLimitDistanceSound("noSuchGroup", "audio_mining_collecting ore_01", {}, camera_, 1, 2,
                                1);
}

TEST_F(Audio, DistanceSoundsFallOffAndFollowTheSoundMute) {
  audio().CreateLimitContainer("workSound", 4);
  Work({24, 0, 0});
  // The group holds the sound only while it plays. The four frames below take about 0.07 s of its
  // 0.5 s, so the reference stays valid.
  engine::AudioSource& sound = *audio().mLimitContainerMap.at("workSound").mSounds[0];
  // At distance 24 the factor is (35 - 24) / (35 - 13) = 0.5, and it applies before the first
  // frame.
  EXPECT_NEAR(sound.volume, 0.5f, 1e-5f);
  audio().CloseSound();
  Frame();
  EXPECT_FLOAT_EQ(sound.volume, 0);
  audio().OpenSound();
  Frame();
  EXPECT_NEAR(sound.volume, 0.5f, 1e-5f);
  camera_->set_position({11, 0, 0});
  Frame();
  EXPECT_FLOAT_EQ(sound.volume, 1) << "13 away";
  world_.Destroy(camera_);
  Frame();
  EXPECT_FLOAT_EQ(sound.volume, 1) << "the last volume stays once the camera is gone";
}

TEST(DistanceFactor, FallsLinearlyBetweenTheTwoDistances) {
  struct Case {
    float distance, min, max, factor;
  };
  // The last two rows have equal distances, where the linear formula would divide by zero. The
  // factor becomes a step there: 1 at the distance itself and 0 beyond it.
  const Case cases[] = {
      {0, 13, 35, 1},  {13, 13, 35, 1}, {24, 13, 35, 0.5f}, {35, 13, 35, 0},
      {50, 13, 35, 0}, {10, 10, 10, 1}, {10.5f, 10, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_FLOAT_EQ(ABAudioDistanceMono::DistanceFactor(c.distance, c.min, c.max), c.factor);
  }
}

}  // namespace
}  // namespace framework_test
