#include "desktop/wall_clock.h"

#include <ctime>

namespace desktop {

double LocalWallClock() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  ::localtime_r(&now.tv_sec, &local);
  return static_cast<double>(now.tv_sec + local.tm_gmtoff) + now.tv_nsec * 1e-9;
}

}  // namespace desktop
