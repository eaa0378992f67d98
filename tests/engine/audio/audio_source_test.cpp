/*
 * Checks when sounds start, stop and hold their place, and what the mixer is told about them. The
 * Sound fixture steps a World by fixed frames of engine time, so no test depends on the wall clock
 * or a sound device. Tests of the mixer put a RecordingFeed into the world's AudioSystem, step the
 * world, and compare the calls written down since the last Take.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Writes down what the mixer is told, one line a call.
class RecordingFeed : public AudioMixerFeed {
 public:
  void StartVoice(VoiceId voice, const VoiceStart& start) override {
    calls.push_back("start " + std::to_string(voice) + " at " + std::to_string(start.offset));
    last = start;
  }
  void SetVoice(VoiceId voice, float volume, float pan) override {
    calls.push_back("set " + std::to_string(voice) + " " + std::to_string(volume));
  }
  void StopVoice(VoiceId voice) override { calls.push_back("stop " + std::to_string(voice)); }
  // Returns the calls so far and leaves the list empty, so each check sees only what came after
  // the one before.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  VoiceStart last;
};

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    half_second.rate = 8000;
    half_second.channels = 2;
    // 8000 samples over 2 channels are 4000 frames, which at a rate of 8000 last half a second.
    half_second.pcm.assign(8000, 0);  // 4000 frames of two channels
  }
  AudioSource& NewSource(const char* name = "sound") {
    AudioSource& source = world.NewNode(name).AddComponent<AudioSource>();
    source.set_clip(&half_second);
    return source;
  }
  // Frames of an eighth of a second, a step that adds up exactly.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  // A power of two, so sums of frames carry no rounding and a clip ends on an exact frame.
  static constexpr float kFrame = 0.125f;
  testing_support::LogGuard log_guard;
  World world;
  AudioClip half_second;
};

TEST_F(Sound, PlayingEndsExactlyAtTheClipsLengthOverPitchOfEngineTime) {
  // The half second is divided by the pitch: at 2 it lasts 0.25 s, or 2 frames, and at 0.5 it
  // lasts 1 s, or 8 frames.
  const struct {
    float pitch;
    int frames;  // of an eighth of a second
  } cases[] = {{1, 4}, {2, 2}, {0.5f, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    AudioSource& source = NewSource();
    source.set_pitch(c.pitch);
    source.Play();
    Run(c.frames - 1);
    EXPECT_TRUE(source.is_playing());
    EXPECT_FLOAT_EQ(source.time(), (c.frames - 1) * kFrame * c.pitch);
    Run(1);
    EXPECT_FALSE(source.is_playing());
    source.Play();  // plays again from the start
    EXPECT_TRUE(source.is_playing());
    EXPECT_FLOAT_EQ(source.time(), 0);
    world.Destroy(&source.node());
  }
}

TEST_F(Sound, LoopingKeepsPlayingUntilStopped) {
  AudioSource& music = NewSource("music");
  music.set_loop(true);
  music.Play();
  // 40 frames are 5 s, exactly ten passes of the clip; the one more leaves the place at 0.125 s.
  Run(4 * 10 + 1);
  EXPECT_TRUE(music.is_playing());
  EXPECT_FLOAT_EQ(music.time(), kFrame);
  // Turning the loop off lets this pass finish.
  music.set_loop(false);
  // From 0.125 s two frames reach 0.375 s, still inside the clip; the third reaches its end at 0.5
  // s.
  Run(2);
  EXPECT_TRUE(music.is_playing());
  Run(1);
  EXPECT_FALSE(music.is_playing());
}

TEST_F(Sound, PausingHoldsThePlaceAndAnInactiveNodeStopsTheSound) {
  AudioSource& source = NewSource();
  source.Play();
  Run(2);
  source.Pause();
  EXPECT_FALSE(source.is_playing());
  // Ten frames would outlast the clip, yet the place stays at the 0.25 s reached before the pause.
  Run(10);
  source.UnPause();
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
  Run(1);
  EXPECT_TRUE(source.is_playing());
  Run(1);
  EXPECT_FALSE(source.is_playing());

  source.Play();
  source.node().SetActive(false);
  EXPECT_FALSE(source.is_playing());
  // Play on an inactive node does nothing, and it is not remembered: activating the node again
  // starts no sound.
  source.Play();
  EXPECT_FALSE(source.is_playing());
  source.node().SetActive(true);
  EXPECT_FALSE(source.is_playing());

  AudioSource& empty = world.NewNode("no clip").AddComponent<AudioSource>();
  empty.Play();
  EXPECT_FALSE(empty.is_playing());
}

TEST_F(Sound, TheMixerHearsWhatChangedEachFrame) {
  RecordingFeed feed;
  world.System<AudioSystem>().set_feed(&feed);
  AudioSource& source = NewSource();
  source.volume = 0.5f;
  source.Play();
  Run(1);
  // The start already carries the volume, so no "set" line goes with it.
  EXPECT_EQ(feed.Take(), std::vector<std::string>{"start 1 at 0.000000"});
  EXPECT_FLOAT_EQ(feed.last.volume, 0.5f);
  source.volume = 0.25f;
  Run(1);
  EXPECT_EQ(feed.Take(), std::vector<std::string>{"set 1 0.250000"});
  // These are the third and fourth frames since Play. The third changes nothing and so adds no
  // line.
  Run(2);  // the clip has ended
  EXPECT_EQ(feed.Take(), std::vector<std::string>{"stop 1"});
  source.Play();
  Run(1);
  source.Play();  // from the start again: a fresh voice
  Run(1);
  // Destroying the node stops the voice without another step of the world.
  world.Destroy(&source.node());
  const std::vector<std::string> expected = {"start 2 at 0.000000", "stop 2", "start 3 at 0.000000",
                                             "stop 3"};
  EXPECT_EQ(feed.Take(), expected);
  EXPECT_EQ(world.System<AudioSystem>().voice_count(), 0u);
  world.System<AudioSystem>().set_feed(nullptr);
}

TEST_F(Sound, SpatialSourcesPanAndFadeFromTheListener) {
  RecordingFeed feed;
  world.System<AudioSystem>().set_feed(&feed);
  world.NewNode("ears").AddComponent<AudioListener>();
  AudioSource& source = NewSource();
  source.spatial = true;
  source.min_distance = 10;
  source.max_distance = 30;
  // The listener stays where its node was made. At 20, between 10 and 30, the volume is (30 - 20)
  // / (30 - 10) = 0.5.
  source.node().set_position({20, 0, 0});  // halfway, to the right
  source.Play();
  Run(1);
  EXPECT_FLOAT_EQ(feed.last.volume, 0.5f);
  EXPECT_FLOAT_EQ(feed.last.pan, 1);
  // The feed is a local and dies before the fixture's world, so it is taken out first.
  world.System<AudioSystem>().set_feed(nullptr);
}

}  // namespace
}  // namespace engine
