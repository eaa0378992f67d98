/*
 * Runs a reading function over inputs made by damaging seeds, and keeps on disk an input that
 * crashed, threw or hung. RunRound draws mutants from Mutator and passes them one by one to
 * HangWatch::Run, which publishes the input's address and start time in atomics. The fault
 * handlers and the watching thread use these to write the input to a path fixed beforehand.
 * RunInputs takes the same way with given inputs, unmutated, and serves the replay too. Handlers,
 * path and log sink belong to the whole process, so one round must end before another starts.
 */
#include "fuzz/fuzz_round.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

// The sanitizers call this before they end the process on a fault.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace fuzz {
namespace {

using Clock = std::chrono::steady_clock;

// An unset or empty variable gives the fallback; a set "0" counts as zero and does not.
std::size_t EnvCount(const char* name, std::size_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return static_cast<std::size_t>(std::strtoull(text, nullptr, 10));
}

std::string KeepFolder() {
  const char* folder = std::getenv("OREBRIGHT_FUZZ_KEEP");
  return folder && *folder ? folder : ".";
}

// The input being run, for the fault handlers; written before each input.
std::atomic<const std::string*> g_current{nullptr};
// A plain array, because a signal handler must not allocate. It is filled before the handlers are
// installed, and while it is empty nothing is kept.
char g_keep_path[4096] = {};

// Async-signal-safe: open, write, close.
void KeepCurrentInput() {
  const std::string* input = g_current.load();
  if (input == nullptr || g_keep_path[0] == '\0') return;
  const int fd = ::open(g_keep_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const char* at = input->data();
  std::size_t left = input->size();
  // write may take fewer bytes than asked, so the loop goes on from where it stopped.
  while (left > 0) {
    const ssize_t wrote = ::write(fd, at, left);
    if (wrote <= 0) break;
    at += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
  ::close(fd);
  static const char kNote[] = "\nThe input that failed is kept in ";
  (void)!::write(2, kNote, sizeof kNote - 1);
  (void)!::write(2, g_keep_path, std::strlen(g_keep_path));
  (void)!::write(2, "\n", 1);
}

// Installed with SA_RESETHAND: raising again ends the process as the fault would have.
void OnFatalSignal(int signal) {
  KeepCurrentInput();
  // The signal is blocked while its handler runs, so this one arrives when the handler returns and
  // meets the default action.
  std::raise(signal);
}

// Watches one input at a time; ends the process, keeping the input, when one runs too long.
class HangWatch {
 public:
  explicit HangWatch(std::string name)
      : name_(std::move(name)),
        limit_(std::chrono::seconds(EnvCount("OREBRIGHT_FUZZ_HANG_SECONDS", 20))) {
    // The round "answers" with no folder set keeps its input in "./fuzz-answers.input".
    const std::string path = KeepFolder() + "/fuzz-" + name_ + ".input";
    std::snprintf(g_keep_path, sizeof g_keep_path, "%s", path.c_str());
    // The symbol is weak: in a build without a sanitizer its address is null and there is nothing
    // to register.
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(KeepCurrentInput);
    // A stack overflow is a fault worth keeping too: the handler runs on a stack of its own.
    static std::vector<char> handler_stack(1 << 16);
    stack_t alternate{};
    alternate.ss_sp = handler_stack.data();
    alternate.ss_size = handler_stack.size();
    sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
      sigaction(signal, &action, nullptr);
    // Started last, when the path, the handlers and the members that Loop reads are all in place.
    thread_ = std::thread([this] { Loop(); });
  }
  ~HangWatch() {
    {
      // Changing stop_ under the mutex means Loop cannot miss the wake-up between testing stop_
      // and starting to wait.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    // The sanitizer callback stays registered after this object is gone; a null pointer makes it
    // return without touching an input that no longer exists.
    g_current = nullptr;
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, SIG_DFL);
  }

  // Returns the milliseconds the input took.
  double Run(const std::string& input, const std::function<void(const std::string&)>& target) {
    g_current = &input;
    const Clock::time_point start = Clock::now();
    // A start time other than 0 tells Loop that an input is running. It goes back to 0 after the
    // call, so time spent between inputs is not measured.
    started_.store(start.time_since_epoch().count());
    try {
      target(input);
    } catch (const std::exception& e) {
      // An exception does not end the process, so the input is written here, while g_current still
      // points to it. The failure then stops the round in RunRound.
      KeepCurrentInput();
      ADD_FAILURE() << name_ << ": the reader threw: " << e.what();
    }
    started_.store(0);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      // Looks about five times a second, so with the default limit of 20 s a hang is noticed after
      // some 20.2 s.
      wake_.wait_for(lock, std::chrono::milliseconds(200));
      const auto started = started_.load();
      if (started == 0) continue;
      const Clock::time_point since{Clock::duration(started)};
      if (Clock::now() - since > limit_) {
        std::fprintf(stderr, "fuzz %s: one input ran for more than %lld s: a hang\n", name_.c_str(),
                     static_cast<long long>(limit_.count()));
        KeepCurrentInput();
        // The hung thread cannot be joined, so the process ends at once, without destructors or
        // exit handlers.
        std::_Exit(3);
      }
    }
  }

  std::string name_;
  std::chrono::seconds limit_;
  // Ticks of the steady clock when the current input began, or 0 between inputs. Atomic because
  // Run writes it without the mutex while Loop reads it.
  std::atomic<Clock::rep> started_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

// Silences the log for the length of a round; the readers log every damaged input.
class QuietLog {
 public:
  QuietLog() {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  }
  // Sets an empty sink and does not bring back one that was installed before the round.
  ~QuietLog() { engine::SetLogSink({}); }
};

void Keep(const std::string& path, const std::string& input) {
  std::ofstream(path, std::ios::binary)
      .write(input.data(), static_cast<std::streamsize>(input.size()));
}

}  // namespace

// Values at and just past the limits of the integer widths, numbers too large or too small for
// float or double, and spellings that parsers disagree on, such as "+1", " 7 ", "0x10" and "1,5".
// Mutator puts them where an input has a number.
const std::vector<std::string>& BoundaryNumbers() {
  static const std::vector<std::string> numbers = {"0",
                                                   "-0",
                                                   "1",
                                                   "-1",
                                                   "+1",
                                                   " 7 ",
                                                   "127",
                                                   "128",
                                                   "255",
                                                   "256",
                                                   "-129",
                                                   "65535",
                                                   "65536",
                                                   "2147483647",
                                                   "2147483648",
                                                   "-2147483648",
                                                   "-2147483649",
                                                   "4294967295",
                                                   "4294967296",
                                                   "9223372036854775807",
                                                   "9223372036854775808",
                                                   "-9223372036854775809",
                                                   "18446744073709551616",
                                                   "99999999999999999999999999",
                                                   "1e38",
                                                   "3.5e38",
                                                   "1e308",
                                                   "1e309",
                                                   "-1e309",
                                                   "1e-320",
                                                   "1e-400",
                                                   "nan",
                                                   "-nan",
                                                   "inf",
                                                   "-inf",
                                                   "0x10",
                                                   "1.5",
                                                   "-1.5",
                                                   "1,5",
                                                   "",
                                                   "00000000000000000000001",
                                                   "20",
                                                   "21",
                                                   "100",
                                                   "101",
                                                   "10000"};
  return numbers;
}

// Applies one to five changes to a random seed, or to an empty text when there are no seeds. The
// size limit is applied once at the end, so the text may be longer between changes.
std::string Mutator::Mutate(const std::vector<std::string>& seeds) {
  std::string data = seeds.empty() ? std::string() : seeds[Below(seeds.size())];
  const std::size_t changes = 1 + Below(5);
  for (std::size_t i = 0; i < changes; ++i) MutateOnce(data, seeds);
  if (data.size() > grammar_.max_size) data.resize(grammar_.max_size);
  return data;
}

void Mutator::MutateOnce(std::string& data, const std::vector<std::string>& seeds) {
  static const char kBytes[] = {0,   1,   '\x7f', '\x80', '\xff', '\xfe', '#', '\r', '\n', ',',
                                '*', '-', ':',    '"',    '\\',   '{',    '[', ']',  '}',  ' '};
  // Ranges from 0 to the size inclusive, so an insertion can also append, and cutting short can
  // leave nothing or everything.
  const std::size_t at = Below(data.size() + 1);
  switch (Below(11)) {
    case 0:  // a bit
      if (!data.empty()) data[Below(data.size())] ^= static_cast<char>(1u << Below(8));
      break;
    case 1:  // a byte
      if (!data.empty()) {
        data[Below(data.size())] =
            Below(2) ? kBytes[Below(sizeof kBytes)] : static_cast<char>(random_());
      }
      break;
    case 2: {  // a cut out of the middle
      // Takes 0 to 64 bytes and never reaches past the end.
      const std::size_t length =
          Below(std::min<std::size_t>(data.size() - std::min(at, data.size()), 64) + 1);
      data.erase(std::min(at, data.size()), length);
      break;
    }
    case 3: {  // random bytes
      std::string bytes(1 + Below(16), '\0');
      for (char& c : bytes) c = static_cast<char>(random_());
      data.insert(at, bytes);
      break;
    }
    case 4: {  // a piece of the input copied elsewhere
      if (data.empty()) break;
      const std::size_t from = Below(data.size());
      // from is below the size, so at least one byte is left to copy. substr makes the copy before
      // insert moves the data.
      const std::size_t length = 1 + Below(std::min<std::size_t>(data.size() - from, 256));
      data.insert(Below(data.size() + 1), data.substr(from, length));
      break;
    }
    case 5:  // cut short
      data.resize(at);
      break;
    case 6: {  // spliced with another seed
      const std::string& other = seeds[Below(seeds.size())];
      // The head of this text joined to a tail of the other: "abcdef" cut at 2 and "123456" from 4
      // give "ab56".
      data = data.substr(0, at) + other.substr(Below(other.size() + 1));
      break;
    }
    case 7: {  // a number replaced by a boundary number
      const std::size_t digit = data.find_first_of("0123456789", at);
      const std::string& number = BoundaryNumbers()[Below(BoundaryNumbers().size())];
      if (digit == std::string::npos) {
        data.insert(at, number);
        break;
      }
      // The number runs over signs, points and exponents: in "x1.5e3,2" searched from 0, all of
      // "1.5e3" is replaced. The search starts at a digit, so a minus in front stays and "-5" can
      // become "--1".
      std::size_t end = data.find_first_not_of("0123456789.-+e", digit);
      if (end == std::string::npos) end = data.size();
      data.replace(digit, end - digit, number);
      break;
    }
    case 8: {  // deep nesting
      if (grammar_.nesting.empty()) break;
      const std::string& opener = grammar_.nesting[Below(grammar_.nesting.size())];
      const std::size_t depth = std::size_t{1} << (4 + Below(14));  // 16 to 128 Ki levels
      std::string deep;
      deep.reserve(opener.size() * depth);
      // Openers are repeated and never closed. Stopping at half of max_size matters for long ones:
      // 7 bytes times 128 Ki levels would be 917504 bytes, but a limit of 1 MiB stops them at
      // about 512 KiB.
      for (std::size_t i = 0; i < depth && deep.size() < grammar_.max_size / 2; ++i) deep += opener;
      data.insert(at, deep);
      break;
    }
    case 9: {  // a huge length or a long run
      if (grammar_.binary && Below(2)) {
        // A CBOR head of a byte string, text, list or map with a length of 2^31 to 2^64 - 1.
        static const unsigned char kHeads[] = {0x5b, 0x7b, 0x9b, 0xbb, 0x5a, 0x7a, 0x9a, 0xba};
        const unsigned char head = kHeads[Below(sizeof kHeads)];
        std::string bytes(1, static_cast<char>(head));
        // The low five bits of a CBOR head tell how the length is stored: 0x1b means 8 bytes
        // follow, 0x1a means 4.
        const int width = (head & 0x1f) == 0x1b ? 8 : 4;
        // Setting the top bit makes the length huge whatever the random bits are, at least 2^31
        // for 4 bytes. The loop writes it high byte first, as CBOR wants, and drops the bits above
        // the width.
        const std::uint64_t length = random_() | (std::uint64_t{1} << (width * 8 - 1));
        for (int i = width - 1; i >= 0; --i) bytes += static_cast<char>(length >> (8 * i));
        data.insert(at, bytes);
      } else if (!data.empty()) {
        const std::size_t from = Below(data.size());
        const std::string piece =
            data.substr(from, 1 + Below(std::min<std::size_t>(data.size() - from, 8)));
        // Whole copies of a piece of 1 to 8 bytes, so the run can pass the target a little: 3
        // bytes for 256 take 86 copies, 258 bytes.
        std::string run;
        const std::size_t length = std::size_t{1} << (8 + Below(13));  // 256 B to 1 MiB
        while (run.size() < length) run += piece;
        data.insert(at, run);
      }
      break;
    }
    case 10: {  // a token of the format
      if (grammar_.tokens.empty()) break;
      const std::string& token = grammar_.tokens[Below(grammar_.tokens.size())];
      // Half the time a token that fits overwrites in place, which keeps the size and so leaves
      // the offsets of the later bytes as they were.
      if (Below(2) && at + token.size() <= data.size()) {
        data.replace(at, token.size(), token);
      } else {
        data.insert(at, token);
      }
      break;
    }
  }
}

RoundFigures RunRound(std::string_view name, const std::vector<std::string>& seeds,
                      const Grammar& grammar, std::size_t inputs,
                      const std::function<void(const std::string&)>& target,
                      const char* inputs_variable) {
  // A fixed default, so that a run can be repeated; the seed is printed with the figures at the
  // end.
  const std::uint64_t seed = EnvCount("OREBRIGHT_FUZZ_SEED", 1);
  inputs = EnvCount(inputs_variable, inputs);
  RoundFigures figures;
  const Clock::time_point start = Clock::now();
  if (const char* replay = std::getenv("OREBRIGHT_FUZZ_REPLAY"); replay && *replay) {
    // Runs just the one file and skips the round. It comes before the block below because
    // RunInputs makes its own QuietLog and HangWatch.
    RunInputs(name, {ReadFileBytes(replay)}, target);
    return figures;
  }
  {
    // Made before the watch and so destroyed after it: the log stays silent until the watching
    // thread has been joined.
    QuietLog quiet;
    HangWatch watch{std::string(name)};
    Mutator mutator(seed, grammar);
    // The seeds run unchanged only when the grammar asks for it. They count for the slowest time
    // but not for the number of inputs.
    for (const std::string& input : grammar.seeds_first ? seeds : std::vector<std::string>{}) {
      figures.slowest_ms = std::max(figures.slowest_ms, watch.Run(input, target));
    }
    // A failure already recorded in this test, also one from a seed or from reading the seed
    // files, stops the mutants.
    for (std::size_t i = 0; i < inputs && !::testing::Test::HasFailure(); ++i) {
      const std::string input = mutator.Mutate(seeds);
      const double ms = watch.Run(input, target);
      if (ms > figures.slowest_ms) {
        figures.slowest_ms = ms;
        // The slowest mutant so far is kept, to see what makes a reader slow.
        if (ms > 1000) Keep(KeepFolder() + "/fuzz-" + std::string(name) + ".slowest", input);
      }
      figures.inputs++;
    }
  }
  figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("fuzz %.*s: %zu mutants of %zu seeds in %.1f s, slowest %.1f ms, seed %llu\n",
              static_cast<int>(name.size()), name.data(), figures.inputs, seeds.size(),
              figures.seconds, figures.slowest_ms, static_cast<unsigned long long>(seed));
  return figures;
}

void RunInputs(std::string_view name, const std::vector<std::string>& inputs,
               const std::function<void(const std::string&)>& target) {
  QuietLog quiet;
  // The suffix gives these inputs a file of their own, so replaying "fuzz-answers.input" does not
  // overwrite it when it fails again.
  HangWatch watch{std::string(name) + "-regression"};
  // Goes on after a failed input, unlike the mutants of a round; the trace names the index of the
  // one that failed.
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE("regression input " + std::to_string(i));
    watch.Run(inputs[i], target);
  }
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Records the failure but does not stop: the caller receives an empty text.
  if (!in) ADD_FAILURE() << "cannot read " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fuzz
