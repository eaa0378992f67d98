#pragma once
// Holds a running game to 60 frames a second, with or without vsync: frames start on a fixed
// cadence, and a frame that ran late starts the next one at once rather than a burst to catch up.
#include <chrono>
#include <optional>

namespace desktop {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kPeriod = std::chrono::nanoseconds(1'000'000'000 / 60);

  // When the frame after this one may start, given the time its work ended. The first call
  // starts the cadence.
  Clock::time_point NextStart(Clock::time_point now);
  // After a pause: the cadence starts again from the next frame.
  void Reset() { last_start_.reset(); }

 private:
  std::optional<Clock::time_point> last_start_;
};

}  // namespace desktop
