#pragma once
// Scores: short pieces of music in a small text format, played offline by FluidSynth.
//
//   tempo 120          beats (quarter notes) a minute
//   gain 0.6           peak level of the result, at most 0.9 (the quieter, the softer)
//   loop               a music loop: the tail is folded back over the start
//   tail 1.5           seconds rendered after the last note ends
//   reverb 0.3         room size 0..1; 0 is dry
//   rate 22050         samples a second (44100 unless given); `mono` for one channel
//   voice NAME PROGRAM [vel V] [pan P] [vol V] [hold H]   a voice of General MIDI program 1..128
//   voice NAME drums ...                                   the General MIDI percussion kit
//     C5/8 E5/8 G5/4.  r/4  C4+E4+G4/2@100  [ A4/16 B4/16 ]x4  |
//
// A note is pitch/length: C4 is middle C, # and b raise and lower, a plain number is a MIDI key;
// lengths are 1, 2, 4, 8, 16 or 32 parts of a whole note, a dot adds half, a t makes a triplet;
// @V sets the velocity of one note; + joins a chord; r is a rest; [ ... ]xN repeats; | is
// only for the eye. Lines after a voice belong to it until the next voice; # starts a comment.
#include <string>
#include <vector>

namespace pack {

struct ScoreNote {
  double start = 0;   // beats
  double length = 0;  // beats
  int key = 60;
  int velocity = 90;
};

struct ScoreVoice {
  std::string name;
  int program = 1;  // General MIDI, 1-based
  bool drums = false;
  int velocity = 90;
  int volume = 100;
  float pan = 0;      // -1 left .. 1 right
  float hold = 0.9f;  // part of each note's length it sounds before its release
  std::vector<ScoreNote> notes;
  double end = 0;  // beats
  int line = 0;
};

struct Score {
  double tempo = 120;
  float gain = 0.6f;
  bool loop = false;
  float tail = 1.0f;
  float reverb = 0;
  int rate = 44100;
  int channels = 2;
  std::vector<ScoreVoice> voices;

  double LengthInBeats() const;
  double SecondsPerBeat() const { return 60.0 / tempo; }
};

Score ParseScore(const std::string& text, const std::string& file);

// Interleaved int16 PCM at the score's rate and channels: begins with its first sound, ends
// without a click; a loop is exactly the score's length and wraps without a seam.
std::vector<std::int16_t> RenderScore(const Score& score, const std::string& soundfont,
                                      const std::string& file);

}  // namespace pack
