// Voices on SDL_mixer channels, on SDL's dummy sound driver (no device needed).
#include "desktop/mixer_feed.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace desktop {
namespace {

engine::AudioClip Tone(int rate, int channels, double seconds) {
  engine::AudioClip clip;
  clip.rate = rate;
  clip.channels = channels;
  const int frames = int(rate * seconds);
  for (int i = 0; i < frames; ++i) {
    const auto v = std::int16_t(8000 * std::sin(i * 0.05));
    for (int c = 0; c < channels; ++c) clip.pcm.push_back(v);
  }
  return clip;
}

class MixerFeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    feed = MixerFeed::Open(error);
    ASSERT_TRUE(feed) << error;
  }
  engine::VoiceStart Start(const engine::AudioClip* clip) {
    engine::VoiceStart start;
    start.clip = clip;
    return start;
  }

  // The clips outlive the feed that plays them, as the engine promises.
  engine::AudioClip tone = Tone(44100, 2, 2.0);
  engine::AudioClip other_format = Tone(22050, 1, 2.0);
  std::unique_ptr<MixerFeed> feed;
};

TEST_F(MixerFeedTest, EachVoiceHasAChannelUntilStopped) {
  feed->StartVoice(1, Start(&tone));
  feed->StartVoice(2, Start(&tone));
  EXPECT_TRUE(feed->Sounding(1));
  EXPECT_TRUE(feed->Sounding(2));
  const int first = feed->ChannelOf(1);
  EXPECT_NE(first, feed->ChannelOf(2));

  feed->SetVoice(1, 0.5f, -1);
  feed->StopVoice(1);
  EXPECT_EQ(feed->ChannelOf(1), -1);
  EXPECT_FALSE(feed->Sounding(1));
  feed->StopVoice(1);  // again, as for a voice that ended by itself: nothing
  feed->StartVoice(3, Start(&tone));
  EXPECT_EQ(feed->ChannelOf(3), first) << "a freed channel serves again";
}

TEST_F(MixerFeedTest, VoicesHoldStillWhileTheGameIsAway) {
  feed->StartVoice(1, Start(&tone));
  const int channel = feed->ChannelOf(1);
  // SDL_mixer marks a paused channel with the tick count, which is 0 in SDL's first millisecond.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  feed->SetPaused(true);
  EXPECT_TRUE(Mix_Paused(channel));
  feed->SetPaused(false);
  EXPECT_FALSE(Mix_Paused(channel));
  EXPECT_TRUE(feed->Sounding(1));
}

TEST_F(MixerFeedTest, ChannelsGrowWithTheVoices) {
  std::set<int> channels;
  for (engine::VoiceId id = 1; id <= 40; ++id) {
    feed->StartVoice(id, Start(&tone));
    channels.insert(feed->ChannelOf(id));
  }
  EXPECT_EQ(channels.size(), 40u);
  EXPECT_EQ(channels.count(-1), 0u);
  for (engine::VoiceId id = 1; id <= 40; ++id) EXPECT_TRUE(feed->Sounding(id));
}

TEST_F(MixerFeedTest, StartsThatSoundAndStartsThatDoNot) {
  const engine::AudioClip empty;
  struct Case {
    const char* name;
    const engine::AudioClip* clip;
    double offset;
    bool loop;
    float pitch;
    bool sounds;
  };
  const Case cases[] = {
      {"another rate and channel count", &other_format, 0, false, 1, true},
      {"some way in", &tone, 1.5, false, 1, true},
      {"faster", &tone, 0, false, 1.5f, true},
      {"a loop well past its length", &tone, 7, true, 1, true},
      {"past the end", &tone, 3, false, 1, false},
      {"no clip", nullptr, 0, false, 1, false},
      {"an empty clip", &empty, 0, false, 1, false},
  };
  engine::VoiceId id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::VoiceStart start = Start(c.clip);
    start.offset = c.offset;
    start.loop = c.loop;
    start.pitch = c.pitch;
    feed->StartVoice(id, start);
    EXPECT_EQ(feed->Sounding(id), c.sounds);
    feed->StopVoice(id);
    ++id;
  }
}

}  // namespace
}  // namespace desktop
