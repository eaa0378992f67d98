/*
 * Works out the delays of six reminders from the time of day and hands them to the notification
 * service with their texts in the current language. ReminderSchedule depends only on the hour and
 * minute it is given; CheckPushnotifytion supplies the clock.
 */
#include "merge/state/reminders.h"

#include "framework/lauguage_mgr.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/player_state_sdk.h"

namespace GameProject {
namespace {

constexpr std::string_view kNoonText = "push_notifytion_1";
constexpr std::string_view kLaterText = "push_notifytion_2";
constexpr int kTomorrowMorningId = 1010;
constexpr int kDayAfterMorningId = 1011;
constexpr int kSecondsADay = 86400;

}  // namespace

std::vector<Reminder> ReminderSchedule(int h, int m) {
  std::vector<Reminder> list;
  // Hours and minutes add up to 12:01: at 9:20 the delay is 2 h 41 min, at 13:20 it is 22 h 41
  // min.
  list.push_back({1001, 0, h <= 11 ? 11 - h : 35 - h, 61 - m, kNoonText});
  list.push_back({1002, 0, h <= 17 ? 17 - h : 41 - h, 61 - m, kNoonText});
  // Reaches 8:00 the next morning: at 22:10 the delay is 9 h 50 min.
  const Reminder morning{kTomorrowMorningId, 0, 31 - h, 60 - m, kLaterText};
  if (h >= 7 && h <= 20) {
    list.push_back({1003, 0, 2, 0, kLaterText});
  } else {
    list.push_back({kTomorrowMorningId, 0, h <= 5 ? 8 - h : 31 - h, 60 - m, kLaterText});
  }
  if (h >= 3 && h <= 16) {
    list.push_back({1004, 0, 6, 0, kLaterText});
  } else {
    list.push_back({kTomorrowMorningId, 0, h <= 1 ? 8 - h : 31 - h, 60 - m, kLaterText});
  }
  if (h <= 10) {
    list.push_back({1005, 0, 12, 0, kLaterText});
  } else {
    list.push_back(morning);
  }
  if (h >= 9 && h <= 22) {
    list.push_back({1006, 0, 24, 0, kLaterText});
  } else {
    // The extra day moves the reminder to 8:00 two mornings on: at 23:10 it is 1 day, 8 h and 50
    // min away.
    list.push_back({kDayAfterMorningId, 1, 31 - h, 60 - m, kLaterText});
  }
  return list;
}

void MergeGlobalData::CheckPushnotifytion() {
  const int now = GetCurSec();
  // % keeps the sign of its left side, so the second round brings a negative clock into range: -1
  // becomes 86399.
  const int secondOfDay = ((now % kSecondsADay) + kSecondsADay) % kSecondsADay;
  const auto& texts = GameFrameWork::LauguageMgr::GetInstance();
  for (const Reminder& r : ReminderSchedule(secondOfDay / 3600, secondOfDay % 3600 / 60)) {
    PlayerStateSdk::StartNotification(r.id, r.day, r.hour, r.minute, kReminderTitle,
                                      texts.ShowText(r.textId));
  }
}

}  // namespace GameProject
