/*
 * Init empties the track map and switches the service off before any Update.
 */
#include "framework/time_task_manager.h"

namespace Timer {

bool TimeTaskManager::Init() {
  mTrackList.clear();
  mIsNormalRun = false;
  return true;
}

void TimeTaskManager::Update(float SecTime) {
  if (!mIsNormalRun) return;
}

}  // namespace Timer
