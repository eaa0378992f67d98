// Voices on SDL_mixer channels, on SDL's dummy sound driver (no device needed).
#include "desktop/mixer_feed.h"
#include "desktop/pcm_convert.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/temp_folder.h"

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
  SDL_Delay(100);      // its fade plays out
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

// What the device hears when the game changes its music, as the boost does when it starts and
// ends: the playing loop stops and the next one starts. Recorded through SDL's disk driver, six
// changes at whatever point of its wave the loop has reached. A loop cut off mid-wave would step
// the output by up to its full height in one sample, which is heard as a click.
TEST(MixerFeedOnDisk, StoppingALoopStepsTheOutputNoMoreThanTheLoopItself) {
  engine::test_support::TempFolder folder;
  const std::string file = folder.File("out.raw");
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  engine::AudioClip loop;  // the music's loops peak at 0.42 of full scale
  loop.rate = 44100;
  loop.channels = 2;
  for (int i = 0; i < 44100; ++i) {
    const auto v = std::int16_t(0.42 * 32767 * std::sin(2 * M_PI * 220 * i / 44100.0));
    loop.pcm.insert(loop.pcm.end(), {v, v});
  }
  constexpr float kMusicVolume = 0.7f;
  constexpr int kChanges = 6;
  {
    std::string error;
    std::unique_ptr<MixerFeed> feed = MixerFeed::Open(error);
    ASSERT_TRUE(feed) << error;
    engine::VoiceStart start;
    start.clip = &loop;
    start.loop = true;
    start.volume = kMusicVolume;
    feed->StartVoice(1, start);
    for (engine::VoiceId id = 2; id <= kChanges + 1; ++id) {
      SDL_Delay(137);
      feed->StopVoice(id - 1);
      feed->StartVoice(id, start);
    }
    SDL_Delay(150);
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);

  std::vector<std::int16_t> left;
  std::ifstream in(file, std::ios::binary);
  for (std::int16_t frame[2]; in.read(reinterpret_cast<char*>(frame), sizeof frame);)
    left.push_back(frame[0]);
  ASSERT_GT(left.size(), 44100u / 2) << "half a second or more recorded";
  int largest = 0;
  std::size_t at = 0;
  for (std::size_t i = 1; i < left.size(); ++i) {
    const int step = std::abs(left[i] - left[i - 1]);
    if (step > largest) largest = step, at = i;
  }
  // The loop's own largest step between two samples.
  const double own = 0.42 * 32767 * kMusicVolume * 2 * M_PI * 220 / 44100;
  std::printf("%zu frames recorded; largest step %d at %.3f s, the loop's own %.0f\n", left.size(),
              largest, double(at) / 44100, own);
  EXPECT_LT(largest, 1.5 * own);
}

// A long clip in another format is converted as it plays: recorded through SDL's disk driver, a
// loop started near its end is heard as the whole conversion turned to begin there would be.
TEST(MixerFeedOnDisk, ALongClipIsHeardAsItsConversion) {
  engine::test_support::TempFolder folder;
  const std::string file = folder.File("out.raw");
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  engine::AudioClip music;  // seven seconds, mono at 22050 Hz, never silent
  music.rate = 22050;
  music.channels = 1;
  for (int i = 0; i < 7 * 22050; ++i) {
    music.pcm.push_back(std::int16_t(9000 + 8000 * std::sin(2 * M_PI * 330 * i / 22050.0)));
  }
  constexpr double kStart = 6.9;
  {
    std::string error;
    std::unique_ptr<MixerFeed> feed = MixerFeed::Open(error);
    ASSERT_TRUE(feed) << error;
    engine::VoiceStart start;
    start.clip = &music;
    start.loop = true;
    start.offset = kStart;
    feed->StartVoice(1, start);
    SDL_Delay(300);
    feed->StopVoice(1);
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);

  std::vector<std::int16_t> heard;
  std::ifstream in(file, std::ios::binary);
  for (std::int16_t frame[2]; in.read(reinterpret_cast<char*>(frame), sizeof frame);) {
    heard.insert(heard.end(), {frame[0], frame[1]});
  }
  const auto first = std::find_if(heard.begin(), heard.end(), [](std::int16_t v) { return v; });
  const std::vector<std::int16_t> wanted = StartPcmAt(ConvertPcm(music.pcm, {22050, 1}, {44100, 2}),
                                                      2, std::size_t(kStart * 44100), true);
  constexpr std::ptrdiff_t kCompared = 2 * 8000;  // past the loop's end at 0.1 s
  ASSERT_GE(heard.end() - first, kCompared);
  EXPECT_TRUE(std::equal(first, first + kCompared, wanted.begin()));
}

}  // namespace
}  // namespace desktop
