#pragma once
// A seeded mutation fuzzer for the readers of what the game loads: real seeds (a save, tables,
// bundles, plug-in answers) are mutated by byte flips, cuts, insertions, splices, boundary
// numbers, deep nesting and huge lengths, and each mutant is handed to a target. A crash is the
// sanitizers' to report; a mutant that runs longer than the hang limit, or a target that throws,
// fails the round. Either way the input is kept in a file named in the message.
//
// The round is short by default, for the suite. Environment variables make it long:
//   OREBRIGHT_FUZZ_INPUTS        mutants per round of a reader (default: the round's own)
//   OREBRIGHT_FUZZ_GAMES         games per round of the whole game (default: the round's own)
//   OREBRIGHT_FUZZ_SEED          the random seed (default 1)
//   OREBRIGHT_FUZZ_HANG_SECONDS  the hang limit of one input (default 20)
//   OREBRIGHT_FUZZ_KEEP          the folder for kept inputs (default: the working folder)
//   OREBRIGHT_FUZZ_REPLAY        a kept input: each round runs only it
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/package_folder.h"

namespace fuzz {

// How a round mutates its seeds.
struct Grammar {
  // Short texts the readers care about ("#", "\r\n", ",", "\"", a CBOR head), inserted or
  // overwritten at random places.
  std::vector<std::string> tokens;
  // Openers repeated thousands of times in a row, for deep nesting ("[", "{\"a\":", CBOR 0x81).
  std::vector<std::string> nesting;
  // Binary formats also get length heads of huge sizes (CBOR's 8-byte lengths).
  bool binary = false;
  // Mutants are cut at this size.
  std::size_t max_size = 8u << 20;
  // Whether the seeds run unchanged before the mutants.
  bool seeds_first = true;
};

class Mutator {
 public:
  Mutator(std::uint64_t seed, Grammar grammar) : random_(seed), grammar_(std::move(grammar)) {}

  // One mutant: a seed chosen at random, changed one to five times.
  std::string Mutate(const std::vector<std::string>& seeds);
  std::mt19937_64& random() { return random_; }

 private:
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : random_() % n; }
  void MutateOnce(std::string& data, const std::vector<std::string>& seeds);

  std::mt19937_64 random_;
  Grammar grammar_;
};

// Numbers at the edges of what readers hold: replacing a run of digits with one of these.
const std::vector<std::string>& BoundaryNumbers();

struct RoundFigures {
  std::size_t inputs = 0;
  double seconds = 0;
  double slowest_ms = 0;
};

// Runs `target` on each seed unchanged, then on mutants until `inputs` (or the number in the
// environment variable `inputs_variable`) have run. Logging is silenced meanwhile. Prints one
// line of figures.
RoundFigures RunRound(std::string_view name, const std::vector<std::string>& seeds,
                      const Grammar& grammar, std::size_t inputs,
                      const std::function<void(const std::string&)>& target,
                      const char* inputs_variable = "OREBRIGHT_FUZZ_INPUTS");

// Runs `target` on each input of a regression table, under the same hang limit.
void RunInputs(std::string_view name, const std::vector<std::string>& inputs,
               const std::function<void(const std::string&)>& target);

// A file's bytes; fails the test when it cannot be read.
std::string ReadFileBytes(const std::string& path);
using testing_support::PackageFolder;

}  // namespace fuzz
