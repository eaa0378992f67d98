/*
 * Turns score text into timed notes and plays them through FluidSynth into 16-bit PCM. ParseScore
 * puts settings straight into the Score, while note words pile up as tokens until FlushVoice hands
 * them to Play, which places them on the voice's own beat clock. RenderScore then converts beats
 * to frames, sends sorted on and off events, and trims or wraps, levels and fades the result.
 * Parsing has to come first, because RenderScore relies on the ranges checked there. Bad input
 * ends in a SourceError thrown through pack::Fail.
 */
#include "pack/score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <sstream>

#include "pack/source_error.h"

namespace pack {
namespace {

// Channels count from 0 here, so 9 is the tenth one, which General MIDI keeps for percussion.
constexpr int kDrumChannel = 9;
// ParseScore's error message spells this limit out as 0.9, so the two have to change together.
constexpr float kMaxGain = 0.9f;
constexpr float kSilence = 1e-4f;  // about -80 dB
constexpr double kFadeIn = 0.001;  // seconds
constexpr double kFadeOut = 0.04;

// Ties the conversions to one place in the source, so a failure names its file and line. It keeps
// a reference to the file name and must not outlive it.
struct Reader {
  const std::string& file;
  int line;
  [[noreturn]] void Fail(const std::string& reason) const { pack::Fail(file, line, reason); }

  // from_chars has to consume the whole string, so "120x" fails, and so does an empty one.
  double Number(const std::string& s, const char* what) const {
    double v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size()) {
      Fail(std::string(what) + " must be a number, not \"" + s + "\"");
    }
    return v;
  }
  int Whole(const std::string& s, const char* what) const {
    int v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size()) {
      Fail(std::string(what) + " must be a whole number, not \"" + s + "\"");
    }
    return v;
  }
};

// A leading digit means a plain MIDI key; otherwise letter, accidentals and octave are added up.
// For "F#4" the letter gives 5, the sharp 1 and the octave (4 + 1) * 12 = 60, so the key is 66.
// Octaves turn over at C: B3 is 59 and C4 is 60.
int Key(const std::string& s, const Reader& r) {
  if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0]))) {
    const int key = r.Whole(s, "a key");
    if (key < 0 || key > 127) r.Fail("a key is 0 to 127");
    return key;
  }
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.empty() || s[0] < 'A' || s[0] > 'G') r.Fail("no pitch \"" + s + "\"");
  int semitone = steps[s[0] - 'A'];
  std::size_t i = 1;
  for (; i < s.size() && (s[i] == '#' || s[i] == 'b'); ++i) semitone += s[i] == '#' ? 1 : -1;
  const int octave = r.Whole(s.substr(i), "an octave");
  const int key = (octave + 1) * 12 + semitone;
  if (key < 0 || key > 127) r.Fail("the pitch " + s + " is out of range");
  return key;
}

// Returns beats, where a quarter note is 1: "8" gives 4 / 8 = 0.5, "4." gives 1.5 and "8t" about
// 0.333. One suffix is taken off, so "8.t" leaves "8." and fails as a number.
double Length(const std::string& s, const Reader& r) {
  std::string digits = s;
  double factor = 1;
  if (!digits.empty() && digits.back() == 't') {
    factor = 2.0 / 3;
    digits.pop_back();
  } else if (!digits.empty() && digits.back() == '.') {
    factor = 1.5;
    digits.pop_back();
  }
  const int part = r.Whole(digits, "a length");
  if (part != 1 && part != 2 && part != 4 && part != 8 && part != 16 && part != 32) {
    r.Fail("a length is 1, 2, 4, 8, 16 or 32");
  }
  return 4.0 / part * factor;
}

// The line stays with each word because notes are played after their lines have been read, when an
// error still has to name the right one.
struct Token {
  std::string text;
  int line;
};

// Plays tokens into a voice from `begin`, expanding repeats; returns where it stopped.
std::size_t Play(const std::vector<Token>& tokens, std::size_t begin, ScoreVoice& voice,
                 const std::string& file, bool nested) {
  std::size_t i = begin;
  while (i < tokens.size()) {
    const Token& t = tokens[i];
    const Reader r{file, t.line};
    if (t.text == "|") {
      ++i;
      continue;
    }
    if (t.text == "[") {
      // Find where the group ends, then play it as often as it says.
      std::size_t depth = 0, end = i;
      // Counting depth skips nested groups. The scan starts on the opening bracket, so depth is 1
      // before a closing one can lower it. A closing token is known by its first character, as it
      // may carry a count.
      for (; end < tokens.size(); ++end) {
        if (tokens[end].text == "[") ++depth;
        if (tokens[end].text.rfind("]", 0) == 0 && --depth == 0) break;
      }
      if (end == tokens.size()) r.Fail("a [ without its ]");
      const std::string& close = tokens[end].text;
      int times = 2;
      if (close.size() > 1) {
        if (close[1] != 'x') r.Fail("a repeat ends ]xN");
        times = Reader{file, tokens[end].line}.Whole(close.substr(2), "a repeat count");
      }
      if (times < 1 || times > 256) r.Fail("a repeat count is 1 to 256");
      // The inner call stops at this group's own "]", and `end` is already known, so its return
      // value is not needed. "[ A4/16 B4/16 ]x4" adds 8 notes and moves voice.end on by 4 * 0.5 =
      // 2 beats.
      for (int k = 0; k < times; ++k) Play(tokens, i + 1, voice, file, true);
      i = end + 1;
      continue;
    }
    if (t.text.rfind("]", 0) == 0) {
      if (!nested) r.Fail("a ] without its [");
      return i;
    }
    const auto slash = t.text.find('/');
    if (slash == std::string::npos) r.Fail("a note is pitch/length, not \"" + t.text + "\"");
    std::string length = t.text.substr(slash + 1);
    int velocity = voice.velocity;
    if (const auto at = length.find('@'); at != std::string::npos) {
      velocity = r.Whole(length.substr(at + 1), "a velocity");
      if (velocity < 1 || velocity > 127) r.Fail("a velocity is 1 to 127");
      length = length.substr(0, at);
    }
    const double beats = Length(length, r);
    const std::string pitches = t.text.substr(0, slash);
    if (pitches != "r") {
      std::stringstream chord(pitches);
      std::string pitch;
      while (std::getline(chord, pitch, '+')) {
        // voice.end stays put inside this loop, so the keys of a chord share one start; it moves
        // once, after the last key.
        voice.notes.push_back({voice.end, beats, Key(pitch, r), velocity});
      }
    }
    voice.end += beats;
    ++i;
  }
  return i;
}

// Plays the gathered tokens into the last voice, so it must run before the next voice is appended.
// Tokens gather over several lines, so a repeat may open on one line and close on another, but not
// in another voice.
void FlushVoice(std::vector<Token>& tokens, std::vector<ScoreVoice>& voices,
                const std::string& file) {
  if (voices.empty()) {
    if (!tokens.empty()) pack::Fail(file, tokens[0].line, "notes before the first voice");
    return;
  }
  Play(tokens, 0, voices.back(), file, false);
  tokens.clear();
}

}  // namespace

// The longest voice sets the length; shorter ones are followed by silence, not repeated.
double Score::LengthInBeats() const {
  double end = 0;
  for (const ScoreVoice& v : voices) end = std::max(end, v.end);
  return end;
}

Score ParseScore(const std::string& text, const std::string& file) {
  Score score;
  std::istringstream lines(text);
  std::string line;
  std::vector<Token> tokens;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) {
      // '#' after a letter is a sharp; a comment starts at the line or after a blank.
      std::size_t c = hash;
      // In "C#4/4 # theme" the first # follows a C and is passed over; the second follows a blank
      // and cuts the line there.
      while (c != std::string::npos && c > 0 &&
             !std::isspace(static_cast<unsigned char>(line[c - 1]))) {
        c = line.find('#', c + 1);
      }
      if (c != std::string::npos) line = line.substr(0, c);
    }
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const Reader r{file, number};
    const std::string& cmd = w[0];
    auto arg = [&](std::size_t i) -> const std::string& {
      if (w.size() <= i) r.Fail(cmd + " needs a value");
      return w[i];
    };
    // The first word alone decides what a line is. A setting may stand between two lines of notes
    // without parting them, and it holds for the whole score.
    if (cmd == "tempo") {
      score.tempo = r.Number(arg(1), "tempo");
      if (score.tempo < 20 || score.tempo > 400) r.Fail("tempo is 20 to 400 beats a minute");
    } else if (cmd == "gain") {
      score.gain = float(r.Number(arg(1), "gain"));
      if (score.gain <= 0 || score.gain > kMaxGain) r.Fail("gain is above 0 and at most 0.9");
    } else if (cmd == "loop") {
      score.loop = true;
    } else if (cmd == "tail") {
      score.tail = float(r.Number(arg(1), "tail"));
      if (score.tail < 0 || score.tail > 10) r.Fail("tail is 0 to 10 seconds");
    } else if (cmd == "reverb") {
      score.reverb = float(r.Number(arg(1), "reverb"));
      if (score.reverb < 0 || score.reverb > 1) r.Fail("reverb is 0 to 1");
    } else if (cmd == "rate") {
      score.rate = r.Whole(arg(1), "rate");
      if (score.rate != 22050 && score.rate != 44100) r.Fail("rate is 22050 or 44100");
    } else if (cmd == "mono") {
      score.channels = 1;
    } else if (cmd == "voice") {
      FlushVoice(tokens, score.voices, file);
      ScoreVoice voice;
      voice.line = number;
      voice.name = arg(1);
      if (arg(2) == "drums") {
        voice.drums = true;
      } else {
        voice.program = r.Whole(arg(2), "a program");
        if (voice.program < 1 || voice.program > 128) r.Fail("a program is 1 to 128");
      }
      for (std::size_t i = 3; i < w.size(); i += 2) {
        const std::string& key = w[i];
        const std::string& value = arg(i + 1);
        if (key == "vel") {
          voice.velocity = r.Whole(value, "vel");
          if (voice.velocity < 1 || voice.velocity > 127) r.Fail("vel is 1 to 127");
        } else if (key == "vol") {
          voice.volume = r.Whole(value, "vol");
          if (voice.volume < 0 || voice.volume > 127) r.Fail("vol is 0 to 127");
        } else if (key == "pan") {
          voice.pan = float(r.Number(value, "pan"));
          if (voice.pan < -1 || voice.pan > 1) r.Fail("pan is -1 to 1");
        } else if (key == "hold") {
          voice.hold = float(r.Number(value, "hold"));
          if (voice.hold <= 0 || voice.hold > 1) r.Fail("hold is above 0 and at most 1");
        } else {
          r.Fail("a voice takes vel, vol, pan and hold, not " + key);
        }
      }
      score.voices.push_back(std::move(voice));
    } else {
      for (const std::string& word : w) tokens.push_back({word, number});
    }
  }
  FlushVoice(tokens, score.voices, file);
  if (score.voices.empty()) pack::Fail(file, 0, "a score needs a voice");
  // Sixteen channels less the percussion one leave 15 for melodic voices.
  if (score.voices.size() > 15) pack::Fail(file, 0, "a score has at most 15 voices");
  bool any = false;
  for (const ScoreVoice& v : score.voices) any = any || !v.notes.empty();
  if (!any) pack::Fail(file, 0, "a score needs a note");
  return score;
}

std::vector<std::int16_t> RenderScore(const Score& score, const std::string& soundfont,
                                      const std::string& file) {
  struct Event {
    long long frame;
    bool on;
    int channel, key, velocity;
  };
  const double rate = score.rate;
  const double spb = score.SecondsPerBeat();
  std::vector<Event> events;
  // The synthesiser's sample cache is shared by every synthesiser of the process: the bundles
  // baked side by side take turns at it.
  static std::mutex synthesiser;
  const std::lock_guard turn(synthesiser);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "synth.reverb.active", score.reverb > 0);
  fluid_settings_setnum(settings, "synth.reverb.room-size", score.reverb);
  fluid_settings_setnum(settings, "synth.reverb.level", 0.5);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "synth.polyphony", 256);
  fluid_synth_t* synth = new_fluid_synth(settings);
  // The synthesiser goes first because it uses the settings. Fail throws, so this has to be called
  // before it.
  auto cleanup = [&] {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  };
  if (!synth || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
    cleanup();
    Fail(file, 0, "the soundfont " + soundfont + " cannot be loaded");
  }
  int next_channel = 0;
  for (const ScoreVoice& v : score.voices) {
    int channel = kDrumChannel;
    if (!v.drums) {
      channel = next_channel++;
      // Melodic voices step over the percussion channel: the tenth one gets channel 10. Drum
      // voices share channel 9, so the volume and pan of the last one hold for all of them.
      if (channel == kDrumChannel) channel = next_channel++;
      fluid_synth_program_change(synth, channel, v.program - 1);
    } else {
      fluid_synth_bank_select(synth, channel, 128);
      fluid_synth_program_change(synth, channel, 0);
    }
    fluid_synth_cc(synth, channel, 7, v.volume);
    // Pans of -1, 0 and 1 become 1, 64 and 127.
    fluid_synth_cc(synth, channel, 10, std::clamp(int(std::lround(64 + v.pan * 63)), 0, 127));
    for (const ScoreNote& n : v.notes) {
      // At tempo 120 a beat is 0.5 seconds, so at rate 44100 a quarter note on beat 2 starts at
      // frame 44100 and, with hold 0.9, is released 19845 frames later.
      const long long on = std::llround(n.start * spb * rate);
      const long long off = std::llround((n.start + n.length * v.hold) * spb * rate);
      events.push_back({on, true, channel, n.key, n.velocity});
      // A release comes at least one frame after its attack. On the same frame the sort would put
      // it first, and the note would be left sounding.
      events.push_back({std::max(on + 1, off), false, channel, n.key, 0});
    }
  }
  // Releases before attacks at the same moment, so that a repeated key sounds again.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });
  const long long length = std::llround(score.LengthInBeats() * spb * rate);
  const long long total = length + std::llround(score.tail * rate);
  std::vector<float> left(std::size_t(total), 0), right(std::size_t(total), 0);
  long long at = 0;
  // Renders up to `frame` and no further, so an event sent next affects what follows it. `at`
  // never moves back, which is why the events must be sorted.
  auto render_to = [&](long long frame) {
    while (at < frame) {
      const int n = int(std::min<long long>(frame - at, 4096));
      fluid_synth_write_float(synth, n, left.data() + at, 0, 1, right.data() + at, 0, 1);
      at += n;
    }
  };
  for (const Event& e : events) {
    render_to(std::min(e.frame, total));
    if (e.on) {
      fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
    } else {
      fluid_synth_noteoff(synth, e.channel, e.key);
    }
  }
  render_to(total);
  cleanup();

  long long first = 0, last = total;
  if (score.loop) {
    // The tail wraps round to the start, so the end flows into the beginning.
    for (long long i = length; i < total; ++i) {
      // With a length of 44100 frames and a tail of 88200, frame 100000 is added to (100000 -
      // 44100) % 44100 = 11800. The remainder lets a tail longer than the piece wrap more than
      // once.
      left[std::size_t((i - length) % std::max(1LL, length))] += left[std::size_t(i)];
      right[std::size_t((i - length) % std::max(1LL, length))] += right[std::size_t(i)];
    }
    last = length;
  } else {
    auto loud = [&](long long i) {
      return std::max(std::abs(left[std::size_t(i)]), std::abs(right[std::size_t(i)])) > kSilence;
    };
    while (first < total && !loud(first)) ++first;
    while (last > first && !loud(last - 1)) --last;
    if (first == last) Fail(file, 0, "the score renders to silence");
  }
  float peak = 0;
  for (long long i = first; i < last; ++i) {
    peak = std::max({peak, std::abs(left[std::size_t(i)]), std::abs(right[std::size_t(i)])});
  }
  // One scale for both sides keeps the panning: gain 0.6 over a peak of 0.2 gives 3. A silent loop
  // gets 0 instead of a division by zero.
  const float scale = peak > 0 ? score.gain / peak : 0;
  const long long frames = last - first;
  // At rate 44100 the fades last 44 and 1764 frames. The cap at a quarter keeps them from
  // overlapping in a short result. A loop gets none, since a fade would be heard at the wrap.
  const long long fade_in = score.loop ? 0 : std::min(frames / 4, std::llround(kFadeIn * rate));
  const long long fade_out = score.loop ? 0 : std::min(frames / 4, std::llround(kFadeOut * rate));
  std::vector<std::int16_t> pcm;
  pcm.reserve(std::size_t(frames * score.channels));
  for (long long i = 0; i < frames; ++i) {
    float g = scale;
    if (i < fade_in) g *= float(i + 1) / float(fade_in + 1);
    if (frames - i <= fade_out) {
      const float t = float(frames - i) / float(fade_out + 1);
      g *= t * t;
    }
    const float l = left[std::size_t(first + i)] * g, r = right[std::size_t(first + i)] * g;
    auto sample = [](float v) {
      return std::int16_t(std::clamp(std::lround(v * 32767.0f), -32767L, 32767L));
    };
    if (score.channels == 1) {
      pcm.push_back(sample((l + r) / 2));
    } else {
      pcm.push_back(sample(l));
      pcm.push_back(sample(r));
    }
  }
  return pcm;
}

}  // namespace pack
