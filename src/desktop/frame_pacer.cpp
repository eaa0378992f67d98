#include "desktop/frame_pacer.h"

namespace desktop {

FramePacer::Clock::time_point FramePacer::NextStart(Clock::time_point now) {
  Clock::time_point next = last_start_ ? *last_start_ + kPeriod : now;
  // More than a whole frame behind: drop the schedule instead of hurrying.
  if (now - next > kPeriod) next = now;
  last_start_ = next;
  return next;
}

}  // namespace desktop
