/*
 * Evaluates a cubic Bezier curve at the share of the duration that has passed, and latches onto
 * the end point once the time is up, until a reset.
 */
#include "framework/cl_timer_bezier_curve.h"

namespace Timer {

clTimerBezierCurve::clTimerBezierCurve(float duration, engine::Vec3 begin, engine::Vec3 path1,
                                       engine::Vec3 path2, engine::Vec3 end)
    : mvBeginPoint(begin),
      mvPathPoint1(path1),
      mvPathPoint2(path2),
      mvEndPoint(end),
      mfAllTime(duration) {}

void clTimerBezierCurve::ResetCurve(engine::Vec3 begin, engine::Vec3 path1, engine::Vec3 path2,
                                    engine::Vec3 end) {
  mvBeginPoint = begin;
  mvPathPoint1 = path1;
  mvPathPoint2 = path2;
  mvEndPoint = end;
  reset();
}

void clTimerBezierCurve::reset() {
  mfCurTime = 0;
  mbIsStarted = false;
  mbIsFinished = false;
}

engine::Vec3 clTimerBezierCurve::run(float step) {
  if (mbIsFinished) return mvEndPoint;
  mfCurTime += step;
  // Returning here also keeps a zero duration out of the division below.
  if (mfCurTime >= mfAllTime) {
    mfCurTime = mfAllTime;
    mbIsFinished = true;
    return mvEndPoint;
  }
  const float t = mfCurTime / mfAllTime;
  const float u = 1 - t;
  // The four weights add up to 1; halfway, at t = 0.5, they are 0.125, 0.375, 0.375 and 0.125.
  return u * u * u * mvBeginPoint + (t * (u * u * 3)) * mvPathPoint1 +
         (u * (t * t * 3)) * mvPathPoint2 + t * t * t * mvEndPoint;
}

}  // namespace Timer
