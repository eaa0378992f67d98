#pragma once
// The local wall clock the game reads: the local date and time now, counted in seconds from
// 1970-01-01 00:00 local time (the system clock plus the zone's offset, summer time included).
namespace desktop {

double LocalWallClock();

}  // namespace desktop
