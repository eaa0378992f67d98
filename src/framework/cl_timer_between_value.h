#pragma once
// A linear interpolation of a number or a 3-vector over a duration, once or back and forth for
// ever. It reads no clock: its owner advances it with each frame's step, so pausing the owner
// pauses the timer. Allocates nothing. Main thread only.
#include "engine/core/math.h"

namespace Timer {

class clTimerBetweenValue {
 public:
  enum class TE_TBV_TYPE { eFloat = 0, eVector = 1 };

  clTimerBetweenValue(float duration, float begin, float end, bool loop);
  clTimerBetweenValue(float duration, engine::Vec3 begin, engine::Vec3 end, bool loop);

  // Time 0, forward, not finished, not started, finish count 0; duration and ends stay.
  void reset();
  // The duration only; the time reached stays.
  void resetTime(float time) { mfAllTime = time; }
  void resetFloat(float begin, float end);
  void resetVector(engine::Vec3 begin, engine::Vec3 end);

  // Advance by `step` seconds and give the value reached. A finished timer gives its end value.
  // A duration of 0 or less finishes a single run at once and holds a looping one at its begin.
  float fRun(float step);
  engine::Vec3 vRun(float step);
  // begin + (end - begin) * rate, without direction or clamping.
  float fGetValueByRate(float rate) const {
    return mfBeginValue + (mfEndValue - mfBeginValue) * rate;
  }
  bool isFinished() const { return mbIsFinished; }
  // Progress of the current pass, 0 to 1 (falling while running backward); 1 once finished.
  float getRate() const;

  TE_TBV_TYPE meType;
  float mfCurTime = 0;
  float mfAllTime;
  float mfBeginValue = 0;
  float mfEndValue = 0;
  engine::Vec3 mvBeginValue{0};
  engine::Vec3 mvEndValue{0};
  bool mbIsFinished = false;
  // The owner's flag: cleared on construction and reset, otherwise left to the owner.
  bool mbIsStarted = false;
  int miFinished = 0;
  bool mbIsLoop;
  bool mbIsForward = true;

 private:
  // Advances the time; the fraction of the way from begin to end.
  float Advance(float step);
};

}  // namespace Timer
