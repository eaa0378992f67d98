#pragma once
// The local reminders set at every start: two at the next 12:01 and 18:01, and four more that
// fall in the day's waking hours or, failing that, at 8:00 the next morning.
#include <string_view>
#include <vector>

namespace GameProject {

struct Reminder {
  int id = 0;
  int day = 0;  // delay from now
  int hour = 0;
  int minute = 0;
  std::string_view textId;  // language text of the reminder
};

inline constexpr std::string_view kReminderTitle = "Orebright";

// The six reminders for the local hour (0 to 23) and minute now, in the order they are set.
std::vector<Reminder> ReminderSchedule(int hour, int minute);

}  // namespace GameProject
