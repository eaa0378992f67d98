// Sound made ready for the device: rate, channels, speed, and a start some way in.
#include "desktop/pcm_convert.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using Pcm = std::vector<std::int16_t>;

TEST(PcmConvert, RateChannelsAndSpeed) {
  struct Case {
    const char* name;
    Pcm in;
    PcmFormat from, to;
    double speed;
    Pcm expected;
  };
  const Case cases[] = {
      {"same format", {1, 2, 3, 4}, {44100, 2}, {44100, 2}, 1, {1, 2, 3, 4}},
      {"mono to stereo", {10, 20}, {44100, 1}, {44100, 2}, 1, {10, 10, 20, 20}},
      {"stereo to mono", {10, 20, -4, 8}, {44100, 2}, {44100, 1}, 1, {15, 2}},
      {"half rate doubled", {0, 100, 200}, {22050, 1}, {44100, 1}, 1, {0, 50, 100, 150, 200}},
      {"twice as fast", {0, 1, 2, 3, 4}, {44100, 1}, {44100, 1}, 2, {0, 2, 4}},
      {"a cut-off frame is dropped", {1, 2, 3}, {44100, 2}, {44100, 2}, 1, {1, 2}},
      {"nothing", {}, {44100, 2}, {48000, 2}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConvertPcm(c.in, c.from, c.to, c.speed), c.expected);
  }
}

TEST(PcmConvert, StartingSomeWayIn) {
  const Pcm stereo{1, 1, 2, 2, 3, 3, 4, 4};
  struct Case {
    const char* name;
    std::size_t frames;
    bool loop;
    Pcm expected;
  };
  const Case cases[] = {
      {"from the start", 0, false, stereo},
      {"the rest", 1, false, {2, 2, 3, 3, 4, 4}},
      {"past the end", 4, false, {}},
      {"a loop turned to begin there", 1, true, {2, 2, 3, 3, 4, 4, 1, 1}},
      {"a loop a pass and more in", 6, true, {3, 3, 4, 4, 1, 1, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StartPcmAt(stereo, 2, c.frames, c.loop), c.expected);
  }
}

}  // namespace
}  // namespace desktop
