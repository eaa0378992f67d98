#pragma once
// A point moving once along a cubic Bezier curve over a duration, advanced by its owner with each
// frame's step. Allocates nothing. Main thread only.
#include "engine/core/math.h"

namespace Timer {

class clTimerBezierCurve {
 public:
  clTimerBezierCurve(float duration, engine::Vec3 begin, engine::Vec3 path1, engine::Vec3 path2,
                     engine::Vec3 end);

  // New control points; time 0, not started, not finished. The duration stays.
  void ResetCurve(engine::Vec3 begin, engine::Vec3 path1, engine::Vec3 path2, engine::Vec3 end);
  void ResetTime(float time) { mfAllTime = time; }
  void reset();
  // Advance by `step` seconds and give the point reached; the end point from the end on (at once
  // for a duration of 0 or less).
  engine::Vec3 run(float step);
  bool isFinished() const { return mbIsFinished; }

  engine::Vec3 mvBeginPoint;
  engine::Vec3 mvPathPoint1;
  engine::Vec3 mvPathPoint2;
  engine::Vec3 mvEndPoint;
  float mfCurTime = 0;
  float mfAllTime;
  bool mbIsStarted = false;  // the owner's flag
  bool mbIsFinished = false;
};

}  // namespace Timer
