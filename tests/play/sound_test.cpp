// The game's music and sounds as the loading screen leaves them: every clip it asks for is baked
// and found, each sound starts at once, each loop wraps without a click, and the music with both
// of the island's capped sound groups full cannot clip the mixer. Prints the measured table
// (docs/sound.md holds a copy).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/harness.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/user_file_data.h"
#include "merge/state/game_def.h"
#include "support/play_game.h"

namespace {

using GameFrameWork::ABAudioManagerDepend;
namespace GameDef = GameProject::GameDef;

constexpr double kClock = 1700000000;
using testing_support::kTutorialDone;
constexpr std::size_t kMusicTracks = 2;
constexpr std::size_t kSounds = 28;
constexpr double kFull = 32767.0;
constexpr double kOnsetLimitMs = 10;
// An onset is the first sample within 20 dB of the sound's peak.
constexpr double kOnsetShare = 0.1;
constexpr double kWindowSeconds = 0.1;

double Db(double level) { return level > 0 ? 20 * std::log10(level) : -200; }

struct Measure {
  double seconds = 0;
  double peak = 0;      // of full scale
  double loudness = 0;  // RMS of the loudest 100 ms window, of full scale
  double rms = 0;       // RMS of the whole clip, of full scale
  double onset_ms = 0;
  double seam = 0;  // loops: the step from the last frame to the first, of full scale
  double step = 0;  // loops: the 99.9th percentile of the steps between frames within the loop
};

Measure MeasureClip(const engine::AudioClip& clip, bool loop) {
  Measure m;
  const int channels = clip.channels;
  const std::size_t frames = clip.pcm.size() / std::size_t(channels);
  m.seconds = clip.length();
  auto at = [&](std::size_t frame, int c) {
    return double(clip.pcm[frame * std::size_t(channels) + std::size_t(c)]) / kFull;
  };
  double squares = 0;
  for (std::int16_t s : clip.pcm) {
    m.peak = std::max(m.peak, std::abs(double(s)) / kFull);
    squares += double(s) * double(s) / (kFull * kFull);
  }
  m.rms = std::sqrt(squares / double(clip.pcm.size()));
  for (std::size_t i = 0; i < frames; ++i) {
    bool loud = false;
    for (int c = 0; c < channels; ++c) loud = loud || std::abs(at(i, c)) >= m.peak * kOnsetShare;
    if (loud) {
      m.onset_ms = 1000.0 * double(i) / clip.rate;
      break;
    }
  }
  // Sliding window of squares; a loop's window wraps round its seam.
  const std::size_t window = std::min(frames, std::size_t(std::lround(kWindowSeconds * clip.rate)));
  const std::size_t ends = loop ? frames : frames - window + 1;
  double sum = 0;
  for (std::size_t i = 0; i < window; ++i) {
    for (int c = 0; c < channels; ++c) sum += at(i, c) * at(i, c);
  }
  double loudest = sum;
  for (std::size_t i = 1; i < ends; ++i) {
    for (int c = 0; c < channels; ++c) {
      const double out = at(i - 1, c), in = at((i + window - 1) % frames, c);
      sum += in * in - out * out;
    }
    loudest = std::max(loudest, sum);
  }
  m.loudness = std::sqrt(std::max(loudest, 0.0) / double(window * std::size_t(channels)));
  if (loop) {
    std::vector<double> steps;
    steps.reserve(frames * std::size_t(channels));
    for (std::size_t i = 0; i + 1 < frames; ++i) {
      for (int c = 0; c < channels; ++c) steps.push_back(std::abs(at(i + 1, c) - at(i, c)));
    }
    for (int c = 0; c < channels; ++c)
      m.seam = std::max(m.seam, std::abs(at(0, c) - at(frames - 1, c)));
    const auto rank = std::ptrdiff_t(double(steps.size()) * 0.999);
    std::nth_element(steps.begin(), steps.begin() + rank, steps.end());
    m.step = steps[std::size_t(rank)];
  }
  return m;
}

std::string NameOf(const std::string& key, std::string_view prefix) {
  return key.substr(prefix.size());
}

class Sounds : public ::testing::Test {
 protected:
  // A returning player's game, in front of the island, with every line of its log kept.
  void SetUp() override {
    engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
      log_.emplace_back(text);
      if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
    testing_support::StartOverSave(
        game_, testing_support::PlayOptions(folder_.path(), kClock),
        [](GameFrameWork::UserFileData& save) { save.SetIntForKey("id_14", kTutorialDone); }, 1.0);
  }
  void TearDown() override {
    game_.reset();
    engine::SetLogSink({});
    for (const std::string& e : errors_) ADD_FAILURE() << "unexpected error: " << e;
  }

  engine::test_support::TempFolder folder_;
  std::unique_ptr<drive::Harness> game_;
  std::vector<std::string> log_;
  std::vector<std::string> errors_;
};

TEST_F(Sounds, EveryClipIsFoundStartsAtOnceLoopsWithoutAClickAndTheFullMixDoesNotClip) {
  ABAudioManagerDepend& audio = ABAudioManagerDepend::m_Instance();
  for (const std::string& line : log_) {
    if (line.find("audio/") != std::string::npos) {
      EXPECT_EQ(line.find("(AssetBundle) Failed"), std::string::npos) << line;
    }
    EXPECT_EQ(line.find("音乐不存在"), std::string::npos) << line;
  }
  ASSERT_EQ(audio.mMusicClips.size(), kMusicTracks);
  ASSERT_EQ(audio.mSoundClips.size(), kSounds);

  // The island's music plays from the loading screen's clip.
  const std::string calm =
      std::string(ABAudioManagerDepend::MusicKeyPath) + std::string(GameDef::Audio_BGM_01);
  ASSERT_TRUE(audio.mMusicClips.contains(calm));
  ASSERT_NE(audio.mMusic.get(), nullptr);
  EXPECT_EQ(audio.mMusic->clip(), audio.mMusicClips.at(calm));
  EXPECT_TRUE(audio.mMusic->is_playing());

  std::printf(
      "| Clip | Seconds | Peak dBFS | Loudness dBFS | RMS dBFS | Onset ms | Seam | "
      "Step |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  std::map<std::string, Measure> measured;
  auto report = [&](const std::map<std::string, const engine::AudioClip*, std::less<>>& clips,
                    std::string_view prefix, bool loop) {
    for (const auto& [key, clip] : clips) {
      const std::string name = NameOf(key, prefix);
      SCOPED_TRACE(name);
      ASSERT_NE(clip, nullptr);
      ASSERT_FALSE(clip->pcm.empty());
      const Measure m = MeasureClip(*clip, loop);
      measured[name] = m;
      std::printf("| %s | %.2f | %.1f | %.1f | %.1f | %.2f |", name.c_str(), m.seconds, Db(m.peak),
                  Db(m.loudness), Db(m.rms), m.onset_ms);
      if (loop) {
        std::printf(" %.4f | %.4f |\n", m.seam, m.step);
      } else {
        std::printf(" | |\n");
      }
      EXPECT_LT(m.peak, 1.0) << "a clip of its own clips";
      EXPECT_GT(Db(m.loudness), -40.0) << "hardly heard";
      if (loop) {
        // The step over the seam is no larger than the loop's own steps between samples.
        EXPECT_LE(m.seam, m.step);
        EXPECT_GE(m.seconds, 20.0);
      } else {
        EXPECT_LT(m.onset_ms, kOnsetLimitMs);
        EXPECT_LT(m.seconds, 3.0) << "effects are short";
      }
    }
  };
  report(audio.mMusicClips, ABAudioManagerDepend::MusicKeyPath, true);
  report(audio.mSoundClips, ABAudioManagerDepend::SoundKeyPath, false);
  // Each is a score of its own, not a copy of another.
  std::map<std::vector<std::int16_t>, std::string> seen;
  for (const auto* clips : {&audio.mMusicClips, &audio.mSoundClips}) {
    for (const auto& [key, clip] : *clips) {
      const auto [it, added] = seen.emplace(clip->pcm, key);
      EXPECT_TRUE(added) << key << " sounds exactly as " << it->second;
    }
  }

  // Worst case: the loudest music at the music volume, and every capped group full of its
  // loudest sound at full volume, all at their peaks at once. The mixer adds them.
  double music = 0;
  for (const auto& [key, clip] : audio.mMusicClips) {
    music = std::max(music, measured[NameOf(key, ABAudioManagerDepend::MusicKeyPath)].peak);
  }
  double sum = music * ABAudioManagerDepend::kMusicVolume;
  const std::map<std::string_view, std::vector<std::string_view>> group_sounds = {
      {GameDef::Limit_Audio_work,
       {GameDef::Audio_Scene_Collecting_ore_01, GameDef::Audio_Scene_Collecting_ore_02,
        GameDef::Audio_Scene_Collecting_ore_03}},
      {GameDef::Limit_Audio_Get_Coins, {GameDef::Audio_Scene_Collecting_gold_coins_01}},
  };
  ASSERT_EQ(audio.mLimitContainerMap.size(), group_sounds.size());
  for (const auto& [key, sounds] : group_sounds) {
    const auto group = audio.mLimitContainerMap.find(key);
    ASSERT_NE(group, audio.mLimitContainerMap.end()) << key;
    double loudest = 0;
    for (std::string_view sound : sounds) {
      loudest = std::max(loudest, measured.at(std::string(sound)).peak);
    }
    sum += group->second.mLimitCount * loudest * ABAudioManagerDepend::kSoundVolume;
    std::printf("group %s: %d at once, loudest peak %.3f\n", group->first.c_str(),
                group->second.mLimitCount, loudest);
  }
  std::printf("music and both groups full, summed peaks: %.3f of full scale\n", sum);
  EXPECT_LE(sum, 1.0);
}

}  // namespace
