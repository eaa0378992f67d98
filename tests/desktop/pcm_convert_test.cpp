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
  // Stereo to mono averages each pair: (10 + 20) / 2 = 15 and (-4 + 8) / 2 = 2. Doubling the rate
  // fills in midpoints but adds nothing after the last frame, so 3 frames become 5, not 6. At
  // speed 2 each second frame is taken.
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
  // Offsets count frames, not samples, so 1 skips two stereo values. Without looping, an offset
  // equal to the length already leaves nothing. Looping wraps it: 6 over 4 frames is 2, so the
  // sound begins with the 3s.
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

// Made a piece at a time, a stream gives the samples of the whole conversion turned to its start,
// whatever the pieces' sizes, and then silence or, looping, the next passes.
TEST(PcmConvert, AStreamGivesTheConvertedSamplesPieceByPiece) {
  Pcm mono;
  // Uneven values between -1000 and 999, so that a sample out of place is unlikely to match its
  // neighbour by chance.
  for (int i = 0; i < 101; ++i) mono.push_back(std::int16_t(i * 317 % 2000 - 1000));
  const PcmFormat from{22050, 1}, to{44100, 2};
  const Pcm whole = ConvertPcm(mono, from, to);
  // The 101 mono frames become 100 * 2 + 1 = 201 at the doubled rate. A start of 37 falls between
  // two source frames, and 250 lies beyond the end and wraps to 49.
  for (const auto& [start, loop] : {std::pair{std::size_t(0), false},
                                    {std::size_t(37), false},
                                    {std::size_t(37), true},
                                    {std::size_t(250), true}}) {
    SCOPED_TRACE(::testing::Message() << "from " << start << (loop ? ", looping" : ""));
    const Pcm turned = StartPcmAt(whole, 2, start, loop);
    PcmStream stream(mono, from, to, start, loop);
    // length() counts frames, hence the 2. Looping it is a whole pass; otherwise it is what
    // remains after the start, 201 - 37 = 164 frames for the second case.
    EXPECT_EQ(stream.length() * 2, turned.size());
    // Room for the first pass, as much again and 7 frames more, so a loop has to wrap twice. The
    // filler 7 shows up where silence is expected if Fill leaves samples unwritten.
    Pcm heard(turned.size() * 2 + 14, 7);
    // Piece sizes run 1, 4, 13, 6, 2 and so on, staying between 1 and 17 frames, so the boundaries
    // fall at odd places, across the end of a pass too. The last piece is cut to the room left.
    for (std::size_t at = 0, piece = 1; at < heard.size() / 2;
         at += piece, piece = piece * 3 % 17 + 1) {
      piece = std::min(piece, heard.size() / 2 - at);
      stream.Fill(heard.data() + at * 2, piece);
    }
    EXPECT_EQ(Pcm(heard.begin(), heard.begin() + std::ptrdiff_t(turned.size())), turned);
    const Pcm after(heard.begin() + std::ptrdiff_t(turned.size()), heard.end());
    Pcm expected(after.size(), 0);
    if (loop) {
      Pcm next = StartPcmAt(whole, 2, start, true);
      next.insert(next.end(), next.begin(), next.end());
      expected.assign(next.begin(), next.begin() + std::ptrdiff_t(after.size()));
    }
    EXPECT_EQ(after, expected);
  }
}

}  // namespace
}  // namespace desktop
