/*
 * Scales a list of nodes together, with a separate timer and curve for each axis. Begin sets the
 * timers and the starting size; each Update starts the axes whose time has come, works out one
 * size per axis and gives the same scale to every live node. The run ends when all three timers
 * have finished.
 */
#include "mining/grow_up_container.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "mining/curve_mono.h"

namespace CollectLogic {

GrowUpContainer::GrowUpContainer(CurveMono* curveX, CurveMono* curveY, CurveMono* curveZ,
                                 bool isForward)
    : mCurveX(curveX), mCurveY(curveY), mCurveZ(curveZ), mIsForward(isForward) {}

void GrowUpContainer::SetScale(engine::Vec3 scale) {
  for (const auto& ref : mGrowList) {
    if (engine::Node* node = ref.get()) node->set_local_scale(scale);
  }
}

void GrowUpContainer::Begin(float beginScale, float endScale, float dutation, float xBeignNormalize,
                            float yBeginNormalize, float zBeginNormalize) {
  mBeginScale = beginScale;
  mEndScale = endScale;
  mIsRunning = true;
  mX.beginTime = xBeignNormalize;
  mY.beginTime = yBeginNormalize;
  mZ.beginTime = zBeginNormalize;
  mCurProcessTime = 0;
  mTotalProceesTime = dutation;
  for (Axis* axis : {&mX, &mY, &mZ}) {
    // A late axis gets a shorter timer so that it ends with the run: for a duration of 2 and a
    // begin fraction of 0.25 it starts at 0.5 s and runs 1.5 s.
    axis->lerp.resetTime((1 - axis->beginTime) * dutation);
    axis->lerp.reset();
    axis->isPass = false;
  }
  const float start = mIsForward ? beginScale : endScale;
  SetScale(engine::Vec3(start));
}

float GrowUpContainer::AxisValue(Axis& axis, CurveMono* curve, float SecTime) {
  // Not started yet: flat. Ended before the others (a late start ends a frame early): it keeps
  // its end size rather than collapsing.
  if (!axis.lerp.mbIsStarted) return axis.isPass ? axis.value : 0;
  axis.lerp.fRun(SecTime);
  const float rate = axis.lerp.getRate();
  const float at = mIsForward ? rate : 1 - rate;
  // Without a curve the growth is linear. The clamp cuts off curve values outside 0 to 1, so the
  // size stays between the two scales.
  const float c = std::clamp(curve ? curve->GetCurveValueByNormalizeTime(at) : at, 0.0f, 1.0f);
  if (axis.lerp.isFinished()) axis.lerp.mbIsStarted = false;
  axis.value = mBeginScale + (mEndScale - mBeginScale) * c;
  return axis.value;
}

bool GrowUpContainer::Update(float SecTime) {
  if (!mIsRunning) return true;
  mCurProcessTime += SecTime;
  // A duration of zero or less counts as the end of the run, so axes with begin fractions up to 1
  // start at once.
  const float x = mTotalProceesTime > 0 ? mCurProcessTime / mTotalProceesTime : 1;
  for (Axis* axis : {&mX, &mY, &mZ}) {
    if (!axis->isPass && axis->beginTime <= x) {
      axis->isPass = true;
      axis->lerp.mbIsStarted = true;
    }
  }
  const engine::Vec3 scale{AxisValue(mX, mCurveX.get(), SecTime),
                           AxisValue(mY, mCurveY.get(), SecTime),
                           AxisValue(mZ, mCurveZ.get(), SecTime)};
  SetScale(scale);
  if (mX.lerp.isFinished() && mY.lerp.isFinished() && mZ.lerp.isFinished()) {
    // The stored callback is emptied before it is called, so one set from inside the call is kept
    // for the next end.
    if (auto cb = std::exchange(mCallBack, nullptr)) cb();
    mIsRunning = false;
    return true;
  }
  return false;
}

}  // namespace CollectLogic
