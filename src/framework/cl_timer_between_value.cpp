/*
 * Moves a value between two ends by turning accumulated time into a fraction, which fRun and vRun
 * apply to the number or the vector ends. Both share one clock and one direction, so a timer
 * should be advanced through one of them, once per frame. A single run stops at its end, while a
 * looping one reverses there.
 */
#include "framework/cl_timer_between_value.h"

#include <algorithm>
#include <cmath>

namespace Timer {

clTimerBetweenValue::clTimerBetweenValue(float duration, float begin, float end, bool loop)
    : meType(TE_TBV_TYPE::eFloat),
      mfAllTime(duration),
      mfBeginValue(begin),
      mfEndValue(end),
      mbIsLoop(loop) {}

clTimerBetweenValue::clTimerBetweenValue(float duration, engine::Vec3 begin, engine::Vec3 end,
                                         bool loop)
    : meType(TE_TBV_TYPE::eVector),
      mfAllTime(duration),
      mvBeginValue(begin),
      mvEndValue(end),
      mbIsLoop(loop) {}

void clTimerBetweenValue::reset() {
  mfCurTime = 0;
  mbIsFinished = false;
  mbIsStarted = false;
  miFinished = 0;
  mbIsForward = true;
}

void clTimerBetweenValue::resetFloat(float begin, float end) {
  mfBeginValue = begin;
  mfEndValue = end;
  reset();
}

void clTimerBetweenValue::resetVector(engine::Vec3 begin, engine::Vec3 end) {
  mvBeginValue = begin;
  mvEndValue = end;
  reset();
}

float clTimerBetweenValue::Advance(float step) {
  if (mfAllTime <= 0) {
    // No pass to fold or to measure: a single run ends here, a looping one stays at its begin.
    mfCurTime = 0;
    if (mbIsLoop) return 0;
    mbIsFinished = true;
    ++miFinished;
    return 1;
  }
  mfCurTime += step;
  if (mfCurTime >= mfAllTime) {
    // With a duration of 2, time 1.5 and step 1 reach 2.5: one pass, time 0.5, direction reversed,
    // fraction 1 - 0.25 = 0.75. A step of 3 reaches 4.5: two passes, so the direction stays and
    // the fraction is 0.25.
    if (mbIsLoop) {
      // Every completed pass reverses the direction; the time beyond the end carries over.
      const float passes = std::floor(mfCurTime / mfAllTime);
      mfCurTime = std::fmod(mfCurTime, mfAllTime);
      if (std::fmod(passes, 2.0f) != 0) mbIsForward = !mbIsForward;
    } else {
      mfCurTime = mfAllTime;
      mbIsFinished = true;
      ++miFinished;
    }
  }
  const float r = mfCurTime / mfAllTime;
  return mbIsForward ? r : 1 - r;
}

float clTimerBetweenValue::fRun(float step) {
  if (mbIsFinished) return mfEndValue;
  const float f = Advance(step);
  return mfBeginValue + f * (mfEndValue - mfBeginValue);
}

engine::Vec3 clTimerBetweenValue::vRun(float step) {
  if (mbIsFinished) return mvEndValue;
  const float f = Advance(step);
  return mvBeginValue + (mvEndValue - mvBeginValue) * f;
}

float clTimerBetweenValue::getRate() const {
  if (mbIsFinished) return 1;
  // Avoids dividing by zero for a looping timer without a duration, or a single one not yet
  // advanced.
  if (mfAllTime <= 0) return 0;
  // resetTime can shorten the duration below the time already reached, so the ratio is capped at 1
  // until the next advance.
  const float r = std::min(mfCurTime / mfAllTime, 1.0f);
  return mbIsForward ? r : 1 - r;
}

}  // namespace Timer
